#pragma once

#include <string>

#include "core/Position.h"

namespace sextavo {

// An angle as whole degrees (in degreeDigits places) and minutes to 0.1
// with its side, the positive one first: (50.5, 2, 'N', 'S') -> "50 30.0 N",
// (-4, 3, 'W', 'E') -> "  4 00.0 E".
std::string SidedAngleText(double angle, int degreeDigits, char positive, char negative);

// A position as the navigator writes it, latitude then longitude (west
// positive): "50 04.0 N   4 05.9 W", "33 51.6 S 151 12.5 E".
std::string PositionText(const Position& position);

}  // namespace sextavo
