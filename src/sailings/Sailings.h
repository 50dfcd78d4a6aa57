#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace sextavo {

// Main-menu choices 1 (great circle), 2 (rhumbline) and 3 (dead reckoning):
// the screen, prompts and results, repeated on "y" at the do-another question
// until "n".
void RunSailing(Platform& platform, std::int16_t activityChoice);

}  // namespace sextavo
