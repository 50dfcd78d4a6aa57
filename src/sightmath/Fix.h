#pragma once

#include <optional>

#include "core/Position.h"
#include "sightmath/SightRegister.h"

namespace sextavo {

// Below this |sin(Z2 - Z1)| the two lines of position are taken as parallel:
// their crossing would lie thousands of miles off and mean nothing.
inline constexpr double kParallelLinesSine = 1e-9;

// How far from the reference position the method of the lines holds,
// nautical miles: no intercept and no fix beyond it. The method lays each
// line straight on a plane at the DR, where it is a circle of position on
// the sphere, so its error grows with the square of the distance from the DR
// to the fix. Worked on the circles of two sights at right angles (at 40 N,
// altitudes of 15 to 75 degrees, the DR all round the true place), the fix
// is off by 0.1 to 0.6 nm at 30 nm, 1.6 to 6.6 nm at 100 nm, 6 to 29 nm at
// 200 nm and 40 to 560 nm at 500 nm. Within 100 nm the fix is a few miles
// off at worst, and each rework of the sights from it as the DR takes off
// nine tenths of what is left: the method converges. Farther out the error
// is tens of miles, and from some hundreds of miles on it passes the
// distance itself: reworking no longer converges, and the fix is no place
// the sights give. An intercept that large is also far likelier a blunder (a
// wrong body, time or date) than a DR that far out.
inline constexpr double kLinesReachNm = 100;

// Whether the lines laid off from the reference give a position the method
// holds: its bound, and the Earth.
enum class FixReach {
  kHolds,
  kInterceptBeyondReach,  // a sight's intercept is beyond kLinesReachNm
  kCrossingBeyondReach,   // the lines meet beyond kLinesReachNm from the reference
  kBeyondAPole,           // they meet beyond 90 degrees of latitude: no place on the Earth
};

// The crossing of two lines of position, both laid off from the DR position
// of the current sight (so an earlier line is carried forward with the run).
struct Fix {
  bool parallel = false;  // no crossing: latitude and longitude are not set
  bool acute = false;     // the lines cross at less than 20 degrees
  // Not kHolds: no position (latitude and longitude are not set).
  FixReach reach = FixReach::kHolds;
  int sightBeyondReach = 0;     // with kInterceptBeyondReach, the sight (slot) named
  double latitudeDegrees = 0;   // north positive
  double longitudeDegrees = 0;  // west positive, -180 to 180
};

// The standard error of one line of position of sights at sea: 1' of
// altitude, one nautical mile.
inline constexpr double kLineSigmaAtSeaNm = 1.0;

// A line of position as every fix of the series lays it off from the
// reference position: the points (northing, easting), nautical miles from the
// reference, with northing cos Z + easting sin Z = towardNm.
struct PositionLine {
  double towardNm = 0;    // the intercept with its sign reversed: positive toward the body
  double azimuthDeg = 0;  // degrees true
  // The standard error assumed for the line, nautical miles: that of sights
  // at sea, or the navigator's own for its kind of sight (PersonalError.h).
  double sigmaNm = kLineSigmaAtSeaNm;
};

// A point of the plane of the lines, nautical miles from the reference position.
struct PlaneOffset {
  double northNm = 0;  // north positive
  double eastNm = 0;   // east positive
};

// The line of position of a stored sight: its intercept reversed, its azimuth.
PositionLine LineOfSight(const SightRecord& sight);

// The last sight of the series (slot sightNumber, at most slot 6): its DR
// position is the reference every line of the series is laid off from, so
// that earlier lines are carried forward with the ship's run.
int LastSightOfSeries(const SightRegister& sights);

// The crossing of two lines, or nothing when |sin(Z2 - Z1)| is below
// kParallelLinesSine.
std::optional<PlaneOffset> CrossLines(const PositionLine& first, const PositionLine& second);

// The position offset.northNm and offset.eastNm from the reference position
// (drLatitudeDegrees, drLongitudeDegrees of `reference`): 60 nautical miles to a degree of
// latitude, the easting turned into longitude at the new latitude (at a pole
// the longitude of the reference stands), reduced into -180 to 180.
Position OffsetPosition(const SightRecord& reference, const PlaneOffset& offset);

// Whether a line's intercept (nautical miles, either sign) lies within kLinesReachNm.
bool InterceptWithinReach(const SightRecord& sight);

// Whether the point offset from the reference is a position the method
// holds: within kLinesReachNm of it, and on the Earth (latitude within 90
// degrees).
FixReach ReachOf(const SightRecord& reference, const PlaneOffset& offset);

// The angle at which two lines of position with azimuths z1 and z2 (degrees)
// cross: 0 to 90 degrees.
double CrossingAngle(double z1, double z2);

// Lines that cross at less than this angle (degrees) fix the position
// poorly along them: their fix is shown with a caution.
inline constexpr double kAcuteCrossingDegrees = 20;

// The crossing is acute below kAcuteCrossingDegrees between the lines, either
// way round.
bool IsAcuteCrossing(double z1, double z2);

// Fix from sights first and second of sights (slot numbers, in either order:
// the smaller is taken as the first line).
//   Given: the intercept (nautical miles, positive away) and azimuth (degrees
//   true) of both sights, and the DR latitude and longitude (degrees, north
//   and west positive) of the last sight of the series (LastSightOfSeries).
//   Returns: the fix, the acute-crossing flag (|Z1 - Z2| reduced below 180 is
//   under 20 or over 160 degrees); parallel when |sin(Z2 - Z1)| is below
//   kParallelLinesSine; a reach other than kHolds when an intercept or the
//   crossing lies beyond kLinesReachNm, or the crossing beyond a pole.
// Each line is northing cos Z + easting sin Z = a, with a the intercept
// toward the body in nautical miles; the two equations are solved for the
// northing, then the easting is turned into longitude at the fixed latitude
// (60 nautical miles to a degree of latitude).
Fix ComputeFix(const SightRegister& sights, int first, int second);

}  // namespace sextavo
