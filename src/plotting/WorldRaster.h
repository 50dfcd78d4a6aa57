#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "plotting/LineStyle.h"

namespace sextavo {

// The world coordinates that a raster shows: x grows to the right, y upward.
struct WorldWindow {
  double left;
  double bottom;
  double right;
  double top;
};

// A raster drawn in world coordinates. The corners of the window are the
// centres of the corner pixels ((left, top) the top left pixel, (right,
// bottom) the bottom right one); a world point falls on the pixel nearest
// to it. What lies outside the raster is not drawn, however far out: ends of
// lines may be anywhere, even infinite or not a number (such a line is left
// out).
class WorldRaster {
 public:
  WorldRaster(int width, int height, WorldWindow window);

  // Colour index of what is drawn next (1 to 15; 0 is the background).
  void setColour(std::uint8_t colour) { colour_ = colour; }
  // Every pixel back to the background.
  void clear();

  // The line from (x1, y1) to (x2, y2), the mask's pattern running from the
  // first end.
  void line(double x1, double y1, double x2, double y2, LineMask mask = kSolidLine);
  // The outline of the rectangle with opposite corners (x1, y1) and (x2, y2).
  void rectangle(double x1, double y1, double x2, double y2);
  // The single pixel of (x, y).
  void point(double x, double y);

  // Pixel coordinates of a world point, before rounding: column from the
  // left, row from the top.
  double column(double x) const;
  double row(double y) const;
  // The pixel column on which point() draws a world x, and a line from
  // (x, y1) to (x, y2) runs: -1 for every x left of the raster (or not a
  // number), the width for every x right of it. It never decreases as x
  // grows.
  std::int64_t pixelColumn(double x) const;

  const Raster& raster() const { return raster_; }
  Raster& raster() { return raster_; }
  const WorldWindow& window() const { return window_; }

 private:
  void plot(std::int64_t column, std::int64_t row);

  Raster raster_;
  WorldWindow window_;
  std::uint8_t colour_ = 15;
};

}  // namespace sextavo
