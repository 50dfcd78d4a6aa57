#pragma once

#include <cstdint>

namespace sextavo {

// A line style: 16 pixels of on (1) and off (0), the most significant bit
// first, repeated along the line from its first end.
using LineMask = std::uint16_t;

inline constexpr LineMask kSolidLine = 0xFFFF;

// The dash pattern of the line of position of sight k (1 to 6); solid for
// any other number.
LineMask SightLineStyle(int sight);

}  // namespace sextavo
