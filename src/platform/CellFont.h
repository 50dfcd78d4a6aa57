#pragma once

#include <cstdint>
#include <span>

namespace sextavo {

// The bitmap font of the text cells over the plotting sheet, 8 pixels wide:
// 16 rows high for the 80 x 30 grid of 640 x 480, 8 for the 80 x 25 grid of
// 640 x 200.
inline constexpr int kCellWidth = 8;

// The rows of the glyph of c at cellHeight (16 or 8; any other height gives
// the 8-row font), one byte per row with the most significant bit the
// leftmost pixel. A character the font does not have shows as '?'.
std::span<const std::uint8_t> CellGlyphRows(char32_t c, int cellHeight);

}  // namespace sextavo
