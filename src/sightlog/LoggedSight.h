#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Position.h"
#include "core/SightRecord.h"

namespace sextavo {

// How a sight of the log was worked.
enum class SightMethod {
  kTypedAlmanac,    // GHA and declination typed from a printed almanac (main-menu choice 4)
  kBuiltInAlmanac,  // the built-in almanac (choice 5)
  kNoonLatitude,    // the Sun's meridian altitude (choice 6, latitude)
  kNoonLongitude,   // the times of equal altitudes (choice 6, longitude)
  kRunOfSights,     // several readings of one body worked as one sight
};

// The method as the log and its CSV name it: "typed almanac", "almanac",
// "noon latitude", "noon longitude", "run of sights".
std::string_view SightMethodText(SightMethod method);
// The method of that text, or none.
std::optional<SightMethod> SightMethodOf(std::string_view text);

// One reading of a sight that has several: a reading of a run, or a time of
// equal altitudes of a noon longitude (which has no sextant reading).
struct LoggedReading {
  double utHours = 0;                    // hours of the UT day, as typed
  std::optional<double> sextantDegrees;  // as typed, degrees (corrected for index error)
  bool dropped = false;                  // the one reading the run's fit left out
};

// A known position of the ship (a GPS position, say) at the time of a
// sight, and the sight's error from it.
struct KnownPositionError {
  Position position;       // degrees, north and west positive, at the sight's own time
  double errorArcmin = 0;  // Ho less the altitude computed at the position; + reads high
};

// Everything a stored sight was worked from and everything it gave, as the
// log holds it.
struct LoggedSight {
  std::int64_t id = 0;      // given by the log; rises with every sight logged
  std::int64_t series = 0;  // given by the log: one number for the sights of one series
  int sightNumber = 0;      // its slot in the register, 1 to 6
  SightMethod method = SightMethod::kBuiltInAlmanac;
  // The register's slot as stored: log reading, DR, Julian day (0 for
  // typed almanac data: no time), body number, intercept and azimuth.
  SightRecord record;
  std::string bodyName;
  std::optional<bool> upperLimb;  // the Sun and the Moon only

  // The sextant reading as typed, degrees, before any correction of the
  // navigator's own error; none for a run (its readings hold them) and a noon
  // longitude.
  std::optional<double> sextantDegrees;
  // The conditions it was corrected with: the height of eye (none for a
  // noon longitude, which has no reading), the temperature and pressure
  // only when they were asked (a reading of 15 degrees or less).
  std::optional<float> heightOfEyeFeet;
  std::optional<std::int16_t> airTemperatureCelsius;
  std::optional<std::int16_t> airPressureMillibars;

  std::optional<double> observedAltitudeDegrees;  // Ho, degrees
  std::optional<double> computedAltitudeDegrees;  // Hc, degrees, from the DR
  // The almanac values Hc was worked from at the sight's time: the body's
  // GHA and declination, degrees (none for a noon sight, whose GHA at the
  // meridian is not worked).
  std::optional<double> ghaDegrees;
  std::optional<double> declinationDegrees;

  // The run from the previous sight of the series (none for the first).
  std::optional<double> trueCourseDegrees;
  std::optional<double> speedKnots;

  // The navigator's own mean error offered as a correction at the sextant
  // step (arcminutes, to be added to the reading), and whether it was applied.
  std::optional<double> offeredCorrectionArcmin;
  bool correctionApplied = false;

  std::optional<KnownPositionError> known;
  std::vector<LoggedReading> readings;
};

// The correction of the reading that was applied, arcminutes (0 when none).
inline double AppliedCorrectionArcmin(const LoggedSight& sight) {
  return sight.correctionApplied ? sight.offeredCorrectionArcmin.value_or(0.0) : 0.0;
}

// How a fix of the log was found.
enum class FixMethod {
  kTwoSights,  // two lines crossed
  kBestFix,    // the least-squares fix of all sights of the series
};

// "two sights", "best fix".
std::string_view FixMethodText(FixMethod method);

// A fix shown at the fix or best-fix screen.
struct LoggedFix {
  std::int64_t id = 0;
  std::int64_t series = 0;  // of the sights it was found from
  // Julian day (UT) of the last sight of the series, whose DR the lines are
  // laid off from; none for typed almanac data.
  std::optional<double> julianDay;
  Position position;  // degrees, north and west positive, longitude within +/-180
  FixMethod method = FixMethod::kBestFix;
  std::vector<int> sightNumbers;          // the sights it was found from, in order
  std::optional<Position> knownPosition;  // typed at that fix
};

}  // namespace sextavo
