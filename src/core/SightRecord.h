#pragma once

#include <cstdint>

namespace sextavo {

// A log reading lies within +/- this, nautical miles, not at it: no ship's
// log counts a million miles.
inline constexpr double kLogReadingLimitNm = 1e6;

// One sight of a series, in the order of the register file's fields.
struct SightRecord {
  float logReadingNm = 0;        // ship's log at the sight, nautical miles as typed; 0 = empty slot
  double drLatitudeDegrees = 0;  // degrees, north positive
  double drLongitudeDegrees = 0;  // degrees, west positive, east negative
  double julianDay = 0;           // Julian day (UT) of the sight; 0 for typed almanac data
  std::int16_t bodyNumber = 0;
  float interceptNm = 0;     // nautical miles, computed minus observed: positive away
  float azimuthDegrees = 0;  // degrees true, 0 to 360
};

}  // namespace sextavo
