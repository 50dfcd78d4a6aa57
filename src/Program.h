#pragma once

#include "platform/Platform.h"

namespace sextavo {

// Runs the program from start-up to "X" at the main menu.
void RunProgram(Platform& platform);

}  // namespace sextavo
