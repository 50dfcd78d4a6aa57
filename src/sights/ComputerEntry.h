#pragma once

#include <functional>

#include "sights/Navigator.h"

namespace sextavo {

// What the star identification hands back to a sight in progress when the
// navigator picks "(2) Computer Entry" at the body selection.
struct ComputerEntryOutcome {
  enum class Next {
    kMainMenu,     // "(1) Return to Menu": the sight is dropped
    kManualEntry,  // nothing matched: the body number is typed after all
    kUseBody,      // the chosen body becomes the sight's body
  };
  Next next = Next::kMainMenu;
  BodyNumber body = 0;  // for kUseBody
};

// The identification screens live above the sights (in the star tools); the
// program hands them to the sight reduction as this callable, so the
// reduction needs no include from a layer above it.
using ComputerEntry = std::function<ComputerEntryOutcome(Navigator&)>;

}  // namespace sextavo
