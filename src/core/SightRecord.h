#pragma once

#include <cstdint>

namespace sextavo {

// A log reading lies within +/- this, nautical miles, not at it: no ship's
// log counts a million miles.
inline constexpr double kLogReadingLimit = 1e6;

// One sight of a series, in the order of the register file's fields.
struct SightRecord {
  float logReading = 0;    // ship's log at the sight, nautical miles as typed; 0 = empty slot
  double drLatitude = 0;   // degrees, north positive
  double drLongitude = 0;  // degrees, west positive, east negative
  double julianDay = 0;    // Julian day (UT) of the sight; 0 for typed almanac data
  std::int16_t bodyNumber = 0;
  float intercept = 0;  // nautical miles, computed minus observed: positive away
  float azimuth = 0;    // degrees true, 0 to 360
};

}  // namespace sextavo
