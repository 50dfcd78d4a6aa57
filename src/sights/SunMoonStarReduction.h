#pragma once

#include <string>

#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activity 5: a Sun, Moon, planet or star sight reduced with the
// built-in almanac, from the heading to the store question and the table.
void RunSunMoonStarReduction(Navigator& navigator);

// The message that refuses a typed body number the almanac of this sight has
// no position for (0, negatives, 197 to 199, above 200, Jupiter and Saturn
// without their planet file); "" when the number can be reduced.
std::string BodyNumberProblem(const Navigator& navigator, int bodyNumber);

}  // namespace sextavo
