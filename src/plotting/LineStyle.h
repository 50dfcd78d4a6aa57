#pragma once

#include <cstdint>

namespace sextavo {

// A line style: 16 pixels of on (1) and off (0), the most significant bit
// first, repeated along the line from its first end.
using LineMask = std::uint16_t;

inline constexpr LineMask kSolidLine = 0xFFFF;

// The sights that have a style of their own and a place in the legend: the
// six a series holds at most.
inline constexpr int kStyledSights = 6;

// The dash pattern of the line of position of sight k (1 to kStyledSights):
// solid for sights 1, 3 and 5, dashed for 2, 4 and 6, so that sights in
// turn differ; solid for any other number.
LineMask SightLineStyle(int sight);

}  // namespace sextavo
