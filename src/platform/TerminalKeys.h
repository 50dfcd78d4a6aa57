#pragma once

#include <string>

namespace sextavo {

// One read from the terminal in keypad mode: either a character (a Unicode
// code point) or one of curses' KEY_* codes for a key the terminal described
// by an escape sequence.
struct TerminalInput {
  bool isKeyCode = false;
  int value = 0;
};

// The program's code for a terminal key (see Keyboard.h): Enter and line feed
// give "\r", Backspace, DEL and Ctrl-H give "\b", the editing and function keys
// F1 to F10 give '\0' and their PC scan code, a printable ASCII character, Tab
// or Escape gives itself, a character outside ASCII its UTF-8 text (two to
// four bytes, never a '\0' first). Keys the program has no code for (other
// control characters, F11 and up, modified keys, resize and mouse events)
// give "", and the caller drops them.
std::string KeyboardCodeFor(TerminalInput input);

}  // namespace sextavo
