/*
 * Gives the plots a pen in pixel coordinates, row 0 at the top, over a raster whose y grows
 * upward. Marks and frames go through the pen; the free functions choose scale steps and convert
 * between pixels and 1-based text cells.
 */
#include "plotting/PixelPlot.h"

#include <cmath>

#include "platform/CellFont.h"

namespace sextavo {

PixelPen::PixelPen(const SheetLayout& layout)
    : raster_(layout.width, layout.height, {0, -(layout.height - 1.0), layout.width - 1.0, 0}) {}

void PixelPen::line(double c1, double r1, double c2, double r2, LineMask mask) {
  raster_.line(c1, -r1, c2, -r2, mask);
}

void PixelPen::box(double c, double r, int hw, int hh, bool filled) {
  // Rounding the centre first keeps the mark symmetric: 10.5 becomes 11, and hw 3 covers columns 8
  // to 14.
  c = std::round(c);
  r = std::round(r);
  if (filled) {
    for (int dy = -hh; dy <= hh; ++dy) line(c - hw, r + dy, c + hw, r + dy);
  } else {
    raster_.rectangle(c - hw, -(r - hh), c + hw, -(r + hh));
  }
}

void PixelPen::cross(double c, double r, int hw, int hh) {
  c = std::round(c);
  r = std::round(r);
  line(c - hw, r - hh, c + hw, r + hh);
  line(c - hw, r + hh, c + hw, r - hh);
}

void PixelPen::plus(double c, double r, int hw, int hh) {
  c = std::round(c);
  r = std::round(r);
  line(c - hw, r, c + hw, r);
  line(c, r - hh, c, r + hh);
}

void PixelPen::frame(int left, int top, int right, int bottom) {
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(right, bottom, left, bottom);
  line(left, bottom, left, top);
}

double NiceStep(double span, int most) {
  // Starts a decade low and climbs, so the first step that fits is the smallest: span 7, most 6
  // passes 0.1 to 1 and returns 2. A span of 0 would never end the loop.
  double power = std::pow(10.0, std::floor(std::log10(span / most)) - 1);
  for (;;) {
    for (double factor : {1.0, 2.0, 5.0}) {
      if (span / (factor * power) <= most) return factor * power;
    }
    power *= 10;
  }
}

int TextRowOfPixel(const SheetLayout& layout, double row) {
  // Floor, unlike a bare cast, puts pixels above the sheet in row 0, not row 1.
  return static_cast<int>(std::floor(row / CellHeight(layout))) + 1;
}

int TextColumnOfPixel(double column) {
  return static_cast<int>(std::floor(column / kCellWidth)) + 1;
}

double CellMiddleRow(const SheetLayout& layout, int row) {
  return (row - 1) * CellHeight(layout) + CellHeight(layout) / 2.0;
}

double CellMiddleColumn(int column) { return (column - 1) * kCellWidth + kCellWidth / 2.0; }

}  // namespace sextavo
