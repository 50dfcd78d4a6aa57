#include "platform/TerminalKeys.h"

#include <curses.h>

#include <utility>

#include "platform/Keyboard.h"
#include "platform/Utf8.h"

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
  // Outside ASCII: the character itself, in UTF-8, so that a line entry
  // keeps it ("50°", a full-width digit) and refuses the number. In a locale
  // that is not UTF-8 curses hands over each byte; it is kept as a character
  // all the same.
  if (c >= 0x80) {
    std::string text;
    AppendUtf8(text, static_cast<char32_t>(c));
    return text;
  }
  return "";
}

std::string CodeForKey(int key) {
  // Curses numbers the function keys consecutively from KEY_F0, so KEY_F(3) gives 3. F11 and up
  // find no entry in the table below either.
  if (key >= KEY_F(1) && key <= KEY_F(10)) return keys::functionKey(key - KEY_F0);
  // Besides the named keys: the keypad's corner keys with Num Lock off, and
  // the vt220 names (Find, Select) some terminals give Home and End.
  static const std::pair<int, std::string> kCodes[] = {
      {KEY_ENTER, keys::kEnter},    {KEY_BACKSPACE, keys::kBackspace},
      {KEY_UP, keys::kUp},          {KEY_DOWN, keys::kDown},
      {KEY_LEFT, keys::kLeft},      {KEY_RIGHT, keys::kRight},
      {KEY_HOME, keys::kHome},      {KEY_A1, keys::kHome},
      {KEY_FIND, keys::kHome},      {KEY_END, keys::kEnd},
      {KEY_C1, keys::kEnd},         {KEY_SELECT, keys::kEnd},
      {KEY_PPAGE, keys::kPageUp},   {KEY_A3, keys::kPageUp},
      {KEY_NPAGE, keys::kPageDown}, {KEY_C3, keys::kPageDown},
      {KEY_IC, keys::kInsert},      {KEY_DC, keys::kDelete},
  };
  // Several curses keys may share a code, but each key is listed once, so the order of entries
  // doesn't matter.
  for (const auto& [curses, code] : kCodes) {
    if (curses == key) return code;
  }
  return "";
}

}  // namespace

std::string KeyboardCodeFor(TerminalInput input) {
  return input.isKeyCode ? CodeForKey(input.value) : CodeForCharacter(input.value);
}

}  // namespace sextavo
