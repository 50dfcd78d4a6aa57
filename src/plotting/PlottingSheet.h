#pragma once

#include "sights/Navigator.h"

namespace sextavo {

// The plotting sheet of the lines of position of the series in the register
// (slots 1 to the current sight); returns when the navigator leaves it.
void ShowPlottingSheet(Navigator& navigator);

}  // namespace sextavo
