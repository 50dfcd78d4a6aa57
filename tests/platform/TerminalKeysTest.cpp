/*
 * Checks how KeyboardCodeFor turns a single terminal input into the string the program handles as
 * a key. Two tables drive the tests, one of inputs that give a code and one of inputs that must
 * give the empty string. Each row builds its input directly, so no curses screen is started and
 * the rows do not depend on one another.
 */
#include "platform/TerminalKeys.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <gtest/gtest.h>

#include "platform/Keyboard.h"

namespace sextavo {
namespace {

struct KeyCase {
  const char* name;
  // The flag in the input is needed because curses key codes and characters overlap as numbers:
  // KEY_UP is 259, which is also the character U+0103.
  TerminalInput input;
  // A std::string because extended codes begin with a NUL byte. Such rows give the length 2
  // explicitly; built from the bare literal, the string would end at the NUL and be empty, which
  // stands for a dropped key.
  std::string expected;
};

TerminalInput Character(int c) { return {false, c}; }
TerminalInput KeyCode(int key) { return {true, key}; }

TEST(TerminalKeys, GiveTheProgramsKeyCodes) {
  // Several inputs may share one code, as 8, 127 and KEY_BACKSPACE do. The second byte of a
  // function key is 58 plus its number: F1 gives 59, which is ';', and F10 gives 68, which is 'D'.
  const KeyCase cases[] = {
      {"carriage return", Character('\r'), keys::kEnter},
      {"line feed", Character('\n'), keys::kEnter},
      {"keypad Enter", KeyCode(KEY_ENTER), keys::kEnter},
      {"Backspace key", KeyCode(KEY_BACKSPACE), keys::kBackspace},
      {"DEL", Character(127), keys::kBackspace},
      {"Ctrl-H", Character(8), keys::kBackspace},
      {"Escape", Character(27), keys::kEscape},
      {"Tab", Character('\t'), "\t"},
      {"digit", Character('5'), "5"},
      {"capital letter", Character('X'), "X"},
      {"small letter", Character('y'), "y"},
      {"space", Character(' '), " "},
      {"tilde", Character('~'), "~"},
      {"plus sign", Character('+'), "+"},
      {"Up", KeyCode(KEY_UP), keys::kUp},
      {"Down", KeyCode(KEY_DOWN), keys::kDown},
      {"Left", KeyCode(KEY_LEFT), keys::kLeft},
      {"Right", KeyCode(KEY_RIGHT), keys::kRight},
      {"Home", KeyCode(KEY_HOME), keys::kHome},
      {"End", KeyCode(KEY_END), keys::kEnd},
      {"vt220 Find (Home)", KeyCode(KEY_FIND), keys::kHome},
      {"vt220 Select (End)", KeyCode(KEY_SELECT), keys::kEnd},
      {"keypad 7 (Home)", KeyCode(KEY_A1), keys::kHome},
      {"keypad 9 (PgUp)", KeyCode(KEY_A3), keys::kPageUp},
      {"keypad 1 (End)", KeyCode(KEY_C1), keys::kEnd},
      {"keypad 3 (PgDn)", KeyCode(KEY_C3), keys::kPageDown},
      {"Page Up", KeyCode(KEY_PPAGE), std::string("\0I", 2)},
      {"Page Down", KeyCode(KEY_NPAGE), std::string("\0Q", 2)},
      {"Insert", KeyCode(KEY_IC), keys::kInsert},
      {"Delete", KeyCode(KEY_DC), keys::kDelete},
      {"F1", KeyCode(KEY_F(1)), std::string("\0;", 2)},
      {"F5", KeyCode(KEY_F(5)), std::string("\0?", 2)},
      {"F10", KeyCode(KEY_F(10)), std::string("\0D", 2)},
      // Characters outside ASCII, in UTF-8: a line entry keeps them and
      // refuses the number ("50°" is no number).
      {"non-ASCII letter", Character(0xE9), "\u00E9"},
      {"degree sign", Character(0xB0), "\u00B0"},
      {"euro sign", Character(0x20AC), "\u20AC"},
      {"full-width digit five", Character(0xFF15), "\uFF15"},
      {"a character beyond the first plane", Character(0x1D7D3), "\U0001D7D3"},
      // What curses hands over byte by byte in a locale that is not UTF-8.
      {"C1 control or a byte of UTF-8", Character(0x9B), "\u009B"},
  };
  for (const auto& c : cases) {
    // The comparison covers the whole length, so bytes after a leading NUL count too. A mismatch
    // is reported under the row's name and the remaining rows still run.
    EXPECT_EQ(KeyboardCodeFor(c.input), c.expected) << c.name;
  }
}

// A key without a code must not reach the program: "" is what a poll with
// no key gives, so the program simply polls again.
TEST(TerminalKeys, KeysWithoutACodeAreDropped) {
  // F11 marks the upper end of the function keys: the run of codes that ends with F10 must not
  // simply be counted on.
  const KeyCase cases[] = {
      {"NUL (Ctrl-Space), which would start a false extended key", Character(0), ""},
      {"Ctrl-A", Character(1), ""},
      {"Ctrl-D", Character(4), ""},
      {"F11", KeyCode(KEY_F(11)), ""},
      {"Shift-F1", KeyCode(KEY_F(13)), ""},
      {"keypad centre", KeyCode(KEY_B2), ""},
      {"back tab", KeyCode(KEY_BTAB), ""},
      {"window resized", KeyCode(KEY_RESIZE), ""},
      {"mouse event", KeyCode(KEY_MOUSE), ""},
      {"Ctrl-Left (a code curses assigns at run time)", KeyCode(KEY_MAX + 20), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyboardCodeFor(c.input), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace sextavo
