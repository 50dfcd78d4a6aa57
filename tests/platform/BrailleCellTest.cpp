// The Braille character of a cell of the sheet, worked out by hand from the
// Braille patterns of Unicode (U+2800 plus one bit per dot: dots 1, 2, 3 down
// the left column are bits 0, 1, 2, dots 4, 5, 6 down the right bits 3, 4, 5,
// dot 7 at the bottom left bit 6, dot 8 at the bottom right bit 7). A cell is
// 8 x 8 pixels: each dot stands for a block of 4 columns and 2 rows.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/BrailleCanvas.h"

namespace sextavo {
namespace {

// A 640 x 200 raster with the one pixel (column, row) set.
Raster OnePixel(int column, int row) {
  Raster raster{640, 200, std::vector<std::uint8_t>(640 * 200)};
  raster.pixels[static_cast<std::size_t>(row) * 640 + column] = 15;
  return raster;
}

TEST(BrailleCell, EachSinglePixelGivesTheDotOfItsBlock) {
  const struct {
    int x, y;  // the pixel within its cell
    char32_t cell;
  } cases[] = {
      {0, 0, U'\u2801'},                     // dot 1
      {3, 1, U'\u2801'},                     // the same block
      {0, 2, U'\u2802'},                     // dot 2
      {2, 3, U'\u2802'}, {1, 4, U'\u2804'},  // dot 3
      {3, 5, U'\u2804'}, {0, 6, U'\u2840'},  // dot 7, bottom left
      {3, 7, U'\u2840'}, {4, 0, U'\u2808'},  // dot 4
      {7, 1, U'\u2808'}, {5, 2, U'\u2810'},  // dot 5
      {6, 3, U'\u2810'}, {4, 4, U'\u2820'},  // dot 6
      {7, 5, U'\u2820'}, {4, 6, U'\u2880'},  // dot 8, bottom right
      {7, 7, U'\u2880'},
  };
  // In the first cell and in one further in, so that the cell's own place
  // counts too.
  for (const auto& [cellRow, cellColumn] : {std::pair{0, 0}, {13, 41}, {24, 79}}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "cell " << cellRow << "," << cellColumn << " pixel " << k.x << "," << k.y);
      const Raster raster = OnePixel(cellColumn * 8 + k.x, cellRow * 8 + k.y);
      EXPECT_EQ(static_cast<std::uint32_t>(BrailleCell(raster, cellRow, cellColumn)),
                static_cast<std::uint32_t>(k.cell));
      // The cells around it stay blank: a blank, not the empty pattern U+2800.
      if (cellColumn > 0) {
        EXPECT_EQ(BrailleCell(raster, cellRow, cellColumn - 1), U' ');
      }
      if (cellRow + 1 < 25) {
        EXPECT_EQ(BrailleCell(raster, cellRow + 1, cellColumn), U' ');
      }
    }
  }
}

TEST(BrailleCell, PixelsOfSeveralBlocksAddTheirDots) {
  Raster raster = OnePixel(0, 0);   // dot 1
  raster.pixels[7 * 640 + 7] = 3;   // dot 8, any colour
  raster.pixels[6 * 640 + 1] = 15;  // dot 7
  EXPECT_EQ(static_cast<std::uint32_t>(BrailleCell(raster, 0, 0)), 0x28C1u);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) raster.pixels[y * 640 + x] = 15;
  }
  EXPECT_EQ(static_cast<std::uint32_t>(BrailleCell(raster, 0, 0)), 0x28FFu);
  EXPECT_EQ(BrailleCell(OnePixel(100, 100), 0, 0), U' ');
}

}  // namespace
}  // namespace sextavo
