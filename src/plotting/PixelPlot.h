#pragma once

#include "plotting/LineStyle.h"
#include "plotting/SheetLayout.h"
#include "plotting/WorldRaster.h"

namespace sextavo {

// What the plots drawn in pixels on the sheet's canvas share (the run of
// sights drawn, the errors drawn): a pen in pixels, the steps of their
// scales, and the text cells over the raster.

// Dotted lines of the scales, a pixel in 16, and dashed ones: sparse
// enough that the terminal's Braille (a dot for every 4 x 2 pixels) shows
// them dotted and dashed too.
inline constexpr LineMask kDottedScaleLine = 0x8000;
inline constexpr LineMask kDashedScaleLine = 0xF000;

// A raster drawn in pixels: world x is the column, world y the row with its
// sign turned, so that y grows upward as the raster's world has it.
class PixelPen {
 public:
  explicit PixelPen(const SheetLayout& layout);
  void colour(std::uint8_t c) { raster_.setColour(c); }
  void line(double c1, double r1, double c2, double r2, LineMask mask = kSolidLine);
  // A filled box, or its outline, of half-width hw and half-height hh about
  // a pixel.
  void box(double c, double r, int hw, int hh, bool filled);
  // The two diagonals, and the upright and level lines, of such a box.
  void cross(double c, double r, int hw, int hh);
  void plus(double c, double r, int hw, int hh);
  // The outline of the frame of a plot from its left, top, right and bottom
  // pixels.
  void frame(int left, int top, int right, int bottom);
  Raster& raster() { return raster_.raster(); }

 private:
  WorldRaster raster_;
};

// The smallest of 1, 2 and 5 times a power of ten with at most `most` steps
// over the span (above 0).
double NiceStep(double span, int most);

// The text cell (row, column from 1) of a pixel.
int TextRowOfPixel(const SheetLayout& layout, double row);
int TextColumnOfPixel(double column);

// The pixel at the middle of a text cell.
double CellMiddleRow(const SheetLayout& layout, int row);
double CellMiddleColumn(int column);

}  // namespace sextavo
