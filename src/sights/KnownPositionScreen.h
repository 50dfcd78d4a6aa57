#pragma once

#include "sights/KnownPositions.h"
#include "sights/Navigator.h"

namespace sextavo {

// "K" at the fix and best-fix screens: the known position of the ship at
// the time of the fix (from GPS, say), typed as a DR is typed, with the
// same guards, and each sight's error from it; "K" there types it again,
// "R" removes it, any other key goes back to the fix. A fix without one
// asks for it at once.
void RunKnownPosition(Navigator& navigator, FixOnScreen& fix);

}  // namespace sextavo
