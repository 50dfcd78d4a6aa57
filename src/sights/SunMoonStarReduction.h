#pragma once

#include <string>

#include "sights/ComputerEntry.h"
#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activity 5: a Sun, Moon, planet or star sight reduced with the
// built-in almanac, from the heading to the store question and the table.
// computerEntry runs the star identification for "(2) Computer Entry" at the
// body selection; without one only "(1)" is offered by the keys.
void RunSunMoonStarReduction(Navigator& navigator, const ComputerEntry& computerEntry = {});

// The body of the current sight: "(1) Enter known Body #" and its number
// (with the limb for the Sun and the Moon), or "(2) Computer Entry", which
// runs computerEntry on the sight's time, DR and sextant reading. False when
// the identification went back to the main menu: the sight is dropped.
bool BodyStep(Navigator& navigator, const ComputerEntry& computerEntry);

// The message that refuses a typed body number the almanac of this sight has
// no position for (0, negatives, 197 to 199, above 200, Jupiter and Saturn
// without their planet file); "" when the number can be reduced.
std::string BodyNumberProblem(const Navigator& navigator, int bodyNumber);

}  // namespace sextavo
