#pragma once

#include <optional>

#include "core/Position.h"
#include "sightmath/SightRegister.h"

namespace sextavo {

// Below this |sin(Z2 - Z1)| the two lines of position are taken as parallel:
// their crossing would lie thousands of miles off and mean nothing.
inline constexpr double kParallelLinesSine = 1e-9;

// The crossing of two lines of position, both laid off from the DR position
// of the current sight (so an earlier line is carried forward with the run).
struct Fix {
  bool parallel = false;  // no crossing: latitude and longitude are not set
  bool acute = false;     // the lines cross at less than 20 degrees
  double latitude = 0;    // degrees, north positive
  double longitude = 0;   // degrees, west positive; not reduced into +/-180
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
// (drLatitude, drLongitude of `reference`): 60 nautical miles to a degree of
// latitude, the easting turned into longitude at the new latitude (at a pole
// the longitude of the reference stands), not reduced into +/-180.
Position OffsetPosition(const SightRecord& reference, const PlaneOffset& offset);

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
//   under 20 or over 160 degrees), or parallel when |sin(Z2 - Z1)| is below
//   kParallelLinesSine.
// Each line is northing cos Z + easting sin Z = a, with a the intercept
// toward the body in nautical miles; the two equations are solved for the
// northing, then the easting is turned into longitude at the fixed latitude
// (60 nautical miles to a degree of latitude).
Fix ComputeFix(const SightRegister& sights, int first, int second);

}  // namespace sextavo
