#pragma once

#include <string_view>

namespace sextavo {

// Given the Moon's elongation from the Sun (its ecliptic longitude less the
// Sun's, radians, as the almanac leaves it, not reduced), returns "waxing"
// when the angle, reduced into 0 to 360 degrees, is below 180, otherwise
// "waning": 179.9 degrees is waxing, 180.0 waning.
std::string_view MoonPhaseWord(float elongationRadians);

}  // namespace sextavo
