/*
 * Checks the grid of characters that text output is written to: 80 columns, 25 rows unless told
 * otherwise, both counted from 1. Writing fills cells from the cursor on, and passing the bottom
 * scrolls only the rows of the viewport. Most tests write to a Screen directly and read its rows
 * or cells back; the last goes through a scripted console run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedConsole.h"
#include "platform/Screen.h"

namespace sextavo {
namespace {

TEST(Screen, WritesAtTheCursorAndEndsLines) {
  Screen s;
  s.locate(4, 26);
  s.write("Sextavo");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(4), std::string(25, ' ') + "Sextavo");
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.column(), 1);
}

// After six letters the cursor is in column 7, so column 3 is already behind it and the tab moves
// to row 2. Column 10 is still ahead and is reached in the same row.
TEST(Screen, TabPastTheColumnGoesToTheNextRow) {
  Screen s;
  s.write("abcdef");
  s.tab(3);
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.column(), 3);
  s.tab(10);
  EXPECT_EQ(s.column(), 10);
}

TEST(Screen, OutputPastTheLastRowScrollsTheViewport) {
  Screen s;
  s.locate(25, 1);
  s.write("last");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(24), "last");
  EXPECT_EQ(s.row(), 25);

  // Rows outside 7 to 24 can still be written by locating there, but scrolling and clearing leave
  // them alone. Clearing also puts the cursor on the viewport's top row.
  s.setViewport(7, 24);
  s.locate(1, 1);
  s.write("header");
  s.locate(24, 1);
  s.write("bottom");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(23), "bottom");
  EXPECT_EQ(s.trimmedRow(1), "header");
  s.clear();
  EXPECT_EQ(s.trimmedRow(23), "");
  EXPECT_EQ(s.trimmedRow(1), "header");
  EXPECT_EQ(s.row(), 7);
}

TEST(Screen, AFullRowFollowedByEndLineTakesOneRow) {
  Screen s;
  // The wrap waits for the next character, so ending a line just filled to column 80 does not
  // leave an empty row. Of the 81 dashes, 80 fill row 2 and the last one goes to row 3.
  s.write(std::string(80, '='));
  s.endLine();
  EXPECT_EQ(s.row(), 2);
  s.write(std::string(81, '-'));
  EXPECT_EQ(s.trimmedRow(3), "-");
}

// Braille pattern dots 1 to 6 (U+283F), a degree sign (U+00B0) and a ship
// (U+1F6A2): three, two and four bytes of UTF-8, one cell each.
TEST(Screen, EachUtf8CharacterTakesOneCell) {
  Screen s;
  s.locate(3, 78);
  s.write("\u283F\u00B0\U0001F6A2x");
  EXPECT_EQ(s.cell(3, 78), U'\u283F');
  EXPECT_EQ(s.cell(3, 79), U'\u00B0');
  EXPECT_EQ(s.cell(3, 80), U'\U0001F6A2');
  EXPECT_EQ(s.cell(4, 1), U'x');
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.column(), 2);
  EXPECT_EQ(s.rowText(3), std::string(77, ' ') + "\u283F\u00B0\U0001F6A2");
  EXPECT_EQ(s.trimmedRow(4), "x");
  // Reading outside the grid gives a blank.
  EXPECT_EQ(s.cell(0, 1), U' ');
  EXPECT_EQ(s.cell(1, 81), U' ');
}

TEST(Screen, BytesThatAreNotUtf8TakeOneReplacementCellEach) {
  // The text is split into pieces because a hex escape would otherwise take in the b or c after it
  // as more digits.
  Screen s;
  // A lone continuation byte, a lead byte with its sequence cut short by a
  // letter, and a byte that never occurs in UTF-8.
  s.write(
      "a\x80"
      "b\xE2\xA0"
      "c\xFF");
  // A sequence cut short counts once: the two bytes E2 A0 give one replacement, so seven bytes
  // fill six cells.
  const char32_t expected[] = {U'a', U'\uFFFD', U'b', U'\uFFFD', U'c', U'\uFFFD'};
  for (int column = 1; column <= 6; ++column) {
    EXPECT_EQ(s.cell(1, column), expected[column - 1]) << "column " << column;
  }
  EXPECT_EQ(s.column(), 7);
}

TEST(Screen, AScreenOfThirtyRowsClampsScrollsAndDumpsAtItsOwnLastRow) {
  Screen s(30);
  EXPECT_EQ(s.rows(), 30);
  EXPECT_EQ(s.viewportBottom(), 30);
  s.locate(40, 1);
  EXPECT_EQ(s.row(), 30);
  s.write("last");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(29), "last");
  EXPECT_EQ(s.trimmedRow(30), "");
  EXPECT_EQ(s.row(), 30);
  // The bottom asked for is cut to the last row, 30, as locate(40, 1) was above.
  s.setViewport(26, 40);
  EXPECT_EQ(s.viewportBottom(), 30);
  s.resetViewport();
  EXPECT_EQ(s.viewportBottom(), 30);
  EXPECT_EQ(s.rowText(31), std::string(80, ' '));
  std::string dump = s.dump();
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 30);
  EXPECT_EQ(Screen().rows(), Screen::kRows);
}

// What an activity writes comes back from the scripted console's grid as the
// same character, in one cell.
TEST(Screen, BrailleSurvivesARoundTripThroughTheScriptedConsole) {
  testing::ScriptedConsole console;
  console.keyboard.key("y");
  ASSERT_TRUE(console.run([](Platform& platform) {
    platform.screen.locate(12, 40);
    platform.screen.write("\u2801\u28FF");
    // Takes the scripted key between the two writes; the second must carry on at column 42, where
    // the first left the cursor.
    platform.keyboard.pollKey();
    platform.screen.write("\u2800");
  }));
  EXPECT_EQ(console.row(12), std::string(39, ' ') + "\u2801\u28FF\u2800");
  EXPECT_EQ(console.screen.cell(12, 40), U'\u2801');
  EXPECT_EQ(console.screen.cell(12, 41), U'\u28FF');
  // U+2800 looks empty but must stay a character of its own, not become a blank.
  EXPECT_EQ(console.screen.cell(12, 42), U'\u2800');
  EXPECT_EQ(console.screen.column(), 43);
  EXPECT_EQ(console.find("\u28FF"), 12);
}

}  // namespace
}  // namespace sextavo
