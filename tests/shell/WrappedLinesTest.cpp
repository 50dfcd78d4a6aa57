// A message written in whole words on as many rows as it needs, each within
// 79 columns.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

// The rule alone, at a small width: the last blank within the width breaks
// the line (the blanks after it skipped), a hard cut where there is none or
// it leads the line, blanks in front of the text kept.
TEST(WrappedText, BreaksAtTheLastBlankWithinTheWidthElseCutsThere) {
  using Lines = std::vector<std::string_view>;
  const struct {
    const char* what;
    std::string_view text;
    Lines lines;
  } cases[] = {
      {"empty", "", {}},
      {"fits", "abc de", {"abc de"}},
      {"the blank just past the width", "abcdef ghi", {"abcdef", "ghi"}},
      {"the last blank breaks, those before it stay", "abc   defgh", {"abc  ", "defgh"}},
      {"no blank: cut", "abcdefghij", {"abcdef", "ghij"}},
      {"the only blank leads: cut", " abcdefghi", {" abcde", "fghi"}},
      {"trailing blanks dropped", "abcdef    ", {"abcdef"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrappedText(c.text, 6), c.lines) << c.what;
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
