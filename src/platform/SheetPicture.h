#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Screen.h"

namespace sextavo {

// The sheet as it is seen: the raster with every cell of the text grid that
// is not blank painted over it, opaque (the background, then the cell font's
// glyph in textColour). The grid's cells are 8 pixels wide and
// raster.height / text.rows() high.
Raster ComposeSheetPicture(const Raster& raster, const Screen& text, std::uint8_t textColour);

}  // namespace sextavo
