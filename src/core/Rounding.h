#pragma once

#include <cmath>

namespace sextavo {

// Whole-number conversion: the nearest whole number, a half to the even
// neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }

}  // namespace sextavo
