// A message written in whole words on as many rows as it needs, each within
// 79 columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Screen.h"
#include "shell/Console.h"

namespace sextavo {
namespace {

std::vector<std::string> Rows(const Screen& screen, int count) {
  std::vector<std::string> rows;
  for (int r = 1; r <= count; ++r) rows.push_back(screen.trimmedRow(r));
  return rows;
}

TEST(WrappedLines, BreaksAtTheBlankBeforeTheWordThatWouldPassColumn79) {
  const std::string fortyNine = std::string(49, 'a');
  const std::string longWord(100, 'b');
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {"short", "Sightfil.e cannot be read.", {"     Sightfil.e cannot be read.", ""}},
      {"the planet file's report",
       "Jupiter and Saturn are not available for 2025: planet file yr-2025.dat holds 0 numbers, "
       "not 43",
       {"     Jupiter and Saturn are not available for 2025: planet file yr-2025.dat",
        "     holds 0 numbers, not 43"}},
      {"exactly 79 columns",
       fortyNine + " " + std::string(24, 'c'),
       {"     " + fortyNine + " " + std::string(24, 'c'), ""}},
      {"one column more",
       fortyNine + " " + std::string(25, 'c'),
       {"     " + fortyNine, "     " + std::string(25, 'c')}},
      {"a word longer than a row",
       longWord,
       {"     " + longWord.substr(0, 74), "     " + longWord.substr(74)}},
  };
  for (const auto& c : cases) {
    Screen screen;
    WrappedLines(screen, "     ", c.text);
    EXPECT_EQ(Rows(screen, static_cast<int>(c.rows.size())), c.rows) << c.what;
    EXPECT_EQ(screen.column(), 1) << c.what;
  }
}

// Past column 1 it starts on the next row, as a line at column 1 does.
TEST(WrappedLines, StartsOnTheNextRowWhenTheCursorIsPastColumnOne) {
  Screen screen;
  screen.write("Body# 194");
  WrappedLines(screen, "  ", "words");
  EXPECT_EQ(screen.trimmedRow(1), "Body# 194");
  EXPECT_EQ(screen.trimmedRow(2), "  words");
  EXPECT_EQ(screen.row(), 3);
}

}  // namespace
}  // namespace sextavo
