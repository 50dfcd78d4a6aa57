#include "platform/TerminalKeys.h"

#include <curses.h>

#include "platform/Keyboard.h"

namespace sextavo {
namespace {

constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr int kCtrlH = 8;
constexpr int kEscape = 27;
constexpr int kDelete = 127;

std::string CodeForCharacter(int c) {
  switch (c) {
    case kCarriageReturn:
    case kLineFeed:
      return keys::kEnter;
    case kCtrlH:
    case kDelete:
      return keys::kBackspace;
    case kTab:
      return "\t";
    case kEscape:
      return keys::kEscape;
    default:
      break;
  }
  if (c >= ' ' && c <= '~') return std::string(1, static_cast<char>(c));
  return "";
}

std::string CodeForKey(int key) {
  if (key >= KEY_F(1) && key <= KEY_F(10)) return keys::functionKey(key - KEY_F0);
  switch (key) {
    case KEY_ENTER:
      return keys::kEnter;
    case KEY_BACKSPACE:
      return keys::kBackspace;
    case KEY_UP:
      return keys::kUp;
    case KEY_DOWN:
      return keys::kDown;
    case KEY_LEFT:
      return keys::kLeft;
    case KEY_RIGHT:
      return keys::kRight;
    // The keypad's corner keys with Num Lock off, and the vt220 names some
    // terminals give the Home and End keys.
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return keys::kHome;
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return keys::kEnd;
    case KEY_PPAGE:
    case KEY_A3:
      return keys::kPageUp;
    case KEY_NPAGE:
    case KEY_C3:
      return keys::kPageDown;
    case KEY_IC:
      return keys::kInsert;
    case KEY_DC:
      return keys::kDelete;
    default:
      return "";
  }
}

}  // namespace

std::string KeyboardCodeFor(TerminalInput input) {
  return input.isKeyCode ? CodeForKey(input.value) : CodeForCharacter(input.value);
}

}  // namespace sextavo
