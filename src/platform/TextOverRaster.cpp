/*
 * Works on a copy, so the caller's raster keeps its pixels and blank cells let the picture show
 * through.
 */
#include "platform/TextOverRaster.h"

#include <algorithm>

#include "platform/CellFont.h"

namespace sextavo {

Raster ComposeTextOverRaster(const Raster& raster, const Screen& text, std::uint8_t textColour) {
  Raster picture = raster;
  const int cellHeight = raster.height / std::max(1, text.rows());
  // Whole cells only, so px stays inside its row: a raster 100 pixels wide takes 12 columns,
  // ending at pixel 95.
  const int columns = std::min(Screen::kColumns, raster.width / kCellWidth);
  for (int row = 1; row <= text.rows(); ++row) {
    for (int column = 1; column <= columns; ++column) {
      char32_t c = text.cell(row, column);
      if (c == U' ') continue;
      auto glyph = CellGlyphRows(c, cellHeight);
      for (int y = 0; y < cellHeight; ++y) {
        const int py = (row - 1) * cellHeight + y;
        if (py >= raster.height) break;
        std::uint8_t bits = y < static_cast<int>(glyph.size()) ? glyph[y] : 0;
        for (int x = 0; x < kCellWidth; ++x) {
          const int px = (column - 1) * kCellWidth + x;
          // Bit 7 is the leftmost pixel, so 0x80 lights only x = 0.
          bool on = (bits >> (7 - x)) & 1;
          picture.pixels[static_cast<std::size_t>(py) * raster.width + px] = on ? textColour : 0;
        }
      }
    }
  }
  return picture;
}

}  // namespace sextavo
