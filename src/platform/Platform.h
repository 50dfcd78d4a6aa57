#pragma once

#include <utility>

#include "platform/Calendar.h"
#include "platform/Canvas.h"
#include "platform/FileLocations.h"
#include "platform/Keyboard.h"
#include "platform/Printer.h"
#include "platform/Screen.h"

namespace sextavo {

// What the program needs of the machine: the text screen, the keyboard, the
// computer's calendar, the places of its files, and (where the machine has
// them) the surface of the plotting sheet and the line printer.
struct Platform {
  Platform(Screen& s, Keyboard& k, Calendar& c, FileLocations f = {})
      : screen(s), keyboard(k), calendar(c), files(std::move(f)) {}

  Screen& screen;
  Keyboard& keyboard;
  Calendar& calendar;
  FileLocations files;
  // Null when the machine has none: the sheet then says it cannot be shown,
  // a printout fails as a printer that cannot be reached.
  Canvas* canvas = nullptr;
  Printer* printer = nullptr;
};

}  // namespace sextavo
