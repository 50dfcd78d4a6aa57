#pragma once

namespace sextavo {

// A distance and the course to steer for it.
struct SailingResult {
  double distance = 0;  // nautical miles
  double course = 0;    // degrees true, 0 to 360
};

}  // namespace sextavo
