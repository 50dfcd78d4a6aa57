#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Screen.h"

namespace sextavo {

// A raster as a canvas shows it with a grid of text over it: every cell of
// the grid that is not blank painted over the raster, opaque (the
// background, then the cell font's glyph in textColour). The grid's cells are
// 8 pixels wide and raster.height / text.rows() high.
Raster ComposeTextOverRaster(const Raster& raster, const Screen& text, std::uint8_t textColour);

}  // namespace sextavo
