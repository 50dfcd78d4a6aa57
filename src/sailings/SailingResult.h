#pragma once

namespace sextavo {

// A distance and the course to steer for it.
struct SailingResult {
  double distanceNm = 0;     // nautical miles
  double courseDegrees = 0;  // degrees true, 0 to 360
};

}  // namespace sextavo
