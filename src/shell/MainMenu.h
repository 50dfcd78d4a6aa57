#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Platform.h"

namespace sextavo {

// A line of the main menu: its text from row and column.
struct MenuLine {
  int row = 0;
  int column = 0;
  std::string_view text;
};

// A line of the main menu that starts an activity, and the keys that pick it
// (one character each: "1", or "Tt" for both cases of a letter).
struct MenuEntry {
  std::string_view keys;
  MenuLine line;
};

// Whether key (as the keyboard names it) picks entry.
bool IsKeyOf(const MenuEntry& entry, std::string_view key);

// Clears the whole screen (no viewport), draws the main menu (its title, the
// entries' lines in their order, "(X) Exit" and "Your Choice:") and polls
// keys until "X"/"x" (nothing) or a key of an entry (its index in entries);
// other keys are ignored without redrawing.
std::optional<std::size_t> MainMenuChoice(Platform& platform, std::span<const MenuEntry> entries);

// Asks "Is this a new Series?" and returns true for "y"/"Y", false for "n"/"N".
bool AskNewSeries(Platform& platform);

}  // namespace sextavo
