#pragma once

// What the tests of the drawings on the sheet's canvas check alike: a
// pixel of a raster, and the cells of text clear of the drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/CellFont.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"

namespace sextavo::testing {

// The colour index of the pixel nearest (column, row); 0 off the raster.
inline std::uint8_t Pixel(const Raster& r, double column, double row) {
  const long c = std::lround(column);
  const long w = std::lround(row);
  if (c < 0 || w < 0 || c >= r.width || w >= r.height) return 0;
  return r.pixels[static_cast<std::size_t>(w) * r.width + c];
}

// Every cell of the text grid that holds a character is clear of the
// drawing, and nothing is drawn from the closing rows down (the canvas
// writes them).
inline void ExpectTextClearOfDrawing(const Screen& text, const Raster& r,
                                     const SheetLayout& layout) {
  for (int w = (layout.closingRow - 1) * CellHeight(layout); w < r.height; ++w) {
    for (int c = 0; c < r.width; ++c) ASSERT_EQ(Pixel(r, c, w), 0) << c << "," << w;
  }
  for (int row = 1; row <= layout.textRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      if (text.cell(row, column) == U' ') continue;
      for (int dy = 0; dy < CellHeight(layout); ++dy) {
        for (int dx = 0; dx < kCellWidth; ++dx) {
          ASSERT_EQ(Pixel(r, (column - 1) * kCellWidth + dx, (row - 1) * CellHeight(layout) + dy),
                    0)
              << row << "," << column;
        }
      }
    }
  }
}

}  // namespace sextavo::testing
