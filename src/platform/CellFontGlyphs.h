#pragma once

#include <cstddef>
#include <cstdint>

namespace sextavo {

// One code point of a cell font and the glyph that shows it.
struct CellFontEntry {
  char32_t codePoint;
  std::uint16_t glyph;
};

// The generated tables (generated/CellFontGlyphs.cpp, written by
// tools/make_cell_font.py): the glyphs' rows, each byte a row of 8 pixels
// with the most significant bit leftmost, and the code points in ascending
// order.
extern const std::uint8_t kTallGlyphRows[][16];
extern const CellFontEntry kTallCodePoints[];
extern const std::size_t kTallCodePointCount;
extern const std::uint8_t kFlatGlyphRows[][8];
extern const CellFontEntry kFlatCodePoints[];
extern const std::size_t kFlatCodePointCount;

}  // namespace sextavo
