#pragma once

#include "platform/Calendar.h"
#include "platform/FileLocations.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"

namespace sextavo {

// What the program needs of the machine: the text screen, the keyboard, the
// computer's calendar and the places of its files.
struct Platform {
  Screen& screen;
  Keyboard& keyboard;
  Calendar& calendar;
  FileLocations files;
};

}  // namespace sextavo
