#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace sextavo {

// Clears the whole screen (no viewport), draws the main menu and polls keys
// until "X"/"x" (returns 0) or a digit 1 to 9 (returns it); other keys are
// ignored without redrawing.
std::int16_t MainMenuChoice(Platform& platform);

// Asks "Is this a new Series?" and returns true for "y"/"Y", false for "n"/"N".
bool AskNewSeries(Platform& platform);

}  // namespace sextavo
