#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/CellFont.h"

namespace sextavo {
namespace {

int PixelsOf(std::span<const std::uint8_t> rows) {
  int n = 0;
  for (auto r : rows) n += __builtin_popcount(r);
  return n;
}

std::vector<std::uint8_t> Rows(char32_t c, int height) {
  auto g = CellGlyphRows(c, height);
  return {g.begin(), g.end()};
}

TEST(CellFont, BothHeightsHaveTheSheetsCharacters) {
  for (int height : {16, 8}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(CellGlyphRows(U'A', height).size(), static_cast<std::size_t>(height));
    EXPECT_EQ(PixelsOf(CellGlyphRows(U' ', height)), 0);
    // Every printable ASCII character but the blank has a glyph of its own.
    for (char32_t c = U'!'; c <= U'~'; ++c) {
      EXPECT_GT(PixelsOf(CellGlyphRows(c, height)), 0) << char(c);
      if (c != U'?') {
        EXPECT_NE(Rows(c, height), Rows(U'?', height)) << char(c);
      }
    }
    EXPECT_NE(Rows(U'O', height), Rows(U'0', height));
    EXPECT_NE(Rows(U'l', height), Rows(U'1', height));
  }
}

TEST(CellFont, ACharacterTheFontLacksShowsAsAQuestionMark) {
  EXPECT_EQ(Rows(U'\u2801', 16), Rows(U'?', 16));
  EXPECT_EQ(Rows(U'\U0001F600', 8), Rows(U'?', 8));
  // Latin-1 letters are in the font.
  EXPECT_NE(Rows(U'\u00E9', 16), Rows(U'?', 16));
}

TEST(CellFont, TheLetterHIsTwoUprightsAndABar) {
  // Read from the glyph: the middle row is wider than the rows above it.
  auto h = CellGlyphRows(U'H', 16);
  int widest = 0;
  int uprights = 0;
  for (auto row : h) {
    widest = std::max(widest, __builtin_popcount(row));
    if (__builtin_popcount(row) == 4) ++uprights;
  }
  EXPECT_GE(widest, 6);
  EXPECT_GE(uprights, 4);
}

}  // namespace
}  // namespace sextavo
