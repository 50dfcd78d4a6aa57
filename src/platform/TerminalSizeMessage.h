#pragma once

#include <string>
#include <vector>

#include "platform/Screen.h"

namespace sextavo {

// The notice shown instead of the screen while the terminal is smaller than
// 80 columns by `neededRows` (the rows of the grid shown), broken at spaces
// into lines of at most `columns` characters (a word longer than a line is
// cut). Names the size the terminal has now.
std::vector<std::string> TerminalSizeMessage(int columns, int rows, int neededRows = Screen::kRows);

}  // namespace sextavo
