/*
 * Finds a character's bitmap rows by binary search in one of two code point tables, picked by cell
 * height. The span returned views the static tables, so a caller frees nothing.
 */
#include "platform/CellFont.h"

#include <algorithm>

#include "platform/CellFontGlyphs.h"

namespace sextavo {
namespace {

template <std::size_t H>
std::span<const std::uint8_t> Find(char32_t c, const std::uint8_t (*rows)[H],
                                   const CellFontEntry* entries, std::size_t count) {
  auto less = [](const CellFontEntry& e, char32_t v) { return e.codePoint < v; };
  for (char32_t wanted : {c, U'?'}) {
    const CellFontEntry* end = entries + count;
    const CellFontEntry* hit = std::lower_bound(entries, end, wanted, less);
    // lower_bound gives the first entry not below the wanted one, so equality must still be
    // tested.
    if (hit != end && hit->codePoint == wanted) return {rows[hit->glyph], H};
  }
  // Reached when '?' has no entry either.
  return {rows[0], H};
}

}  // namespace

std::span<const std::uint8_t> CellGlyphRows(char32_t c, int cellHeight) {
  if (cellHeight == 16) return Find(c, kTallGlyphRows, kTallCodePoints, kTallCodePointCount);
  return Find(c, kFlatGlyphRows, kFlatCodePoints, kFlatCodePointCount);
}

}  // namespace sextavo
