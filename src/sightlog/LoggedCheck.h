#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Position.h"

namespace sextavo {

// A compass check as the log keeps it (of kind "compass" in its table of
// checks): the moment, the DR and the body, the body's true azimuth from
// the almanac, the Sun's amplitude where it was given, the compass bearing
// read and what it gave. Angles are degrees; the error, the variation and
// the deviation east positive.
struct LoggedCompassCheck {
  std::int64_t id = 0;   // given by the log; rises with every check logged
  double julianDay = 0;  // UT
  int bodyNumber = 0;
  std::string bodyName;
  Position dr;                    // north and west positive
  double altitudeDegrees = 0;     // the body's computed altitude, no corrections
  double trueAzimuthDegrees = 0;  // 0 to 360
  std::optional<double>
      amplitudeBearingDegrees;             // the Sun's bearing at its visible rising or setting
  double compassBearingDegrees = 0;        // as read, 0 to 360
  double compassErrorDegrees = 0;          // true less compass
  std::optional<double> variationDegrees;  // of the chart; none for a gyro compass
  std::optional<double> deviationDegrees;  // error less variation, with a variation
};

}  // namespace sextavo
