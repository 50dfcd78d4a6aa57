#include "plotting/SheetDrawing.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Rounding.h"
#include "platform/CellFont.h"
#include "shell/Picture.h"

namespace sextavo {
namespace {

// The sheet reaches 30 nautical miles (minutes of latitude) each way from the
// reference; x has 8 units to the mile on both layouts.
constexpr double kSheetReachMiles = 30;
constexpr double kUnitsPerMileX = 8;
// Half the length of the frame's sides and of the east-west axis, world units.
constexpr double kFrameHalf = 240;
// Counts of ticks and grid lines are 16-bit whole numbers; near a pole
// (where a minute of longitude shrinks to nothing) they stop at the largest.
constexpr double kLargestCount = 32767;

// The reference position: the DR of sight n; (0, 0) if the slots hold no sight n.
SightRecord Reference(const SheetSights& sights) {
  const int n = sights.sightNumber;
  if (n < 1 || n >= static_cast<int>(sights.slots.size())) return {};
  return sights.slots[n];
}

// A count of ticks or grid lines: the value brought into 0 to 32767.
int Count(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, 0.0, kLargestCount));
}

// The count of multiples B of the step worth drawing up to the window's top:
// every B with B * step inside it, and one more, which may still round onto
// the top row of pixels.
int VisibleSteps(const SheetLayout& layout, double step) {
  return static_cast<int>(std::floor(layout.window.top / step)) + 1;
}

// Calls draw(k) for k = 1 to count, but only for the first k of each run
// whose x(k) falls on one pixel column: what is drawn there for the others
// (a dot at the same height, a tick across the axis) would set the same
// pixels again. x(k) must never decrease, or never increase, as k grows, so
// that the k of one column come in one run; a doubling search then steps
// over each run, and the work goes with the columns shown, not with count
// (near a pole thousands of minutes of longitude share a column). Drawing a
// column twice would do no harm: the search only saves work, and where the
// steps are a pixel or more it is not made.
template <typename X, typename Draw>
void ForEachColumnShown(const WorldRaster& raster, int count, X x, Draw draw) {
  if (count < 2 || std::fabs(raster.column(x(2)) - raster.column(x(1))) >= 1) {
    for (int k = 1; k <= count; ++k) draw(k);
    return;
  }
  int k = 1;
  while (k <= count) {
    const std::int64_t column = raster.pixelColumn(x(k));
    draw(k);
    // The run is known to reach `last` and to end before `beyond`.
    int last = k;
    int beyond = count + 1;
    for (int step = 1; step < beyond - last; step *= 2) {
      if (raster.pixelColumn(x(last + step)) != column) {
        beyond = last + step;
        break;
      }
      last += step;
    }
    while (beyond - last > 1) {
      const int middle = last + (beyond - last) / 2;
      if (raster.pixelColumn(x(middle)) == column) {
        last = middle;
      } else {
        beyond = middle;
      }
    }
    k = beyond;
  }
}

void DrawFrameAndAxes(WorldRaster& raster, const SheetLayout& layout) {
  for (const WorldRectangle& r : layout.frame) raster.rectangle(r.x1, r.y1, r.x2, r.y2);
  raster.line(-kFrameHalf, 0, kFrameHalf, 0);
  raster.line(0, layout.verticalAxisEnd, 0, -layout.verticalAxisEnd);
}

void DrawLegendSamples(WorldRaster& raster, const SheetLayout& layout) {
  for (int k = 1; k <= kStyledSights; ++k) {
    double y = layout.legendY[k - 1];
    raster.line(-330, y, -260, y, SightLineStyle(k));
  }
}

// The line of position of a sight: the points with x sin Z + y' cos Z = -a,
// x and y' in miles; at right angles to the azimuth Z, on the side away from
// the body when the intercept a is positive.
void DrawLineOfPosition(WorldRaster& raster, const SheetLayout& layout, const SightRecord& sight,
                        LineMask mask) {
  const double a = sight.intercept;
  const float z = sight.azimuth;
  const double zr = Radians(z);
  if (z == 90.0f || z == 270.0f) {
    double x = -kUnitsPerMileX * a * std::sin(zr);
    raster.line(x, 1000, x, -1000, mask);
    return;
  }
  const double offset = -layout.unitsPerMileY * a / std::cos(zr);
  const double rise = kFrameHalf * std::tan(zr) / layout.slopeDivisor;
  raster.line(kFrameHalf, offset - rise, -kFrameHalf, offset + rise, mask);
}

}  // namespace

void DrawScalesAndGrid(WorldRaster& raster, const SheetLayout& layout, double c) {
  const int n1 = Count(RoundHalfEven(kSheetReachMiles / c));  // minutes of longitude each way
  const int n2 = Count(std::floor(3 / c));                    // 10-minute meridians each way
  const double mile = layout.unitsPerMileY;
  const double tick = layout.longitudeTickHalf;
  for (int sign : {-1, 1}) {
    auto x = [&](int a) { return sign * kUnitsPerMileX * a * c; };
    ForEachColumnShown(raster, n1, x, [&](int a) { raster.line(x(a), tick, x(a), -tick); });
  }
  // Dotted meridians: a point at every minute of latitude; points beyond the
  // window would not be seen, so the count stops there.
  const int meridianDots = std::min(n1, VisibleSteps(layout, mile));
  for (const auto& [quadrantX, quadrantY] : {std::pair{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}) {
    const int sx = quadrantX;
    const int sy = quadrantY;
    auto x = [&](int a) { return sx * 10 * kUnitsPerMileX * a * c; };
    ForEachColumnShown(raster, n2, x, [&](int a) {
      for (int b = 1; b <= meridianDots; ++b) raster.point(x(a), sy * mile * b);
    });
  }
  for (int sign : {1, -1}) {
    for (int a = 1; a <= kSheetReachMiles; ++a)
      raster.line(-2, sign * mile * a, 2, sign * mile * a);
  }
  // Dotted parallels every 10 minutes of latitude, a point at every minute of
  // longitude.
  for (const auto& [quadrantX, quadrantY] : {std::pair{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
    // Plain copies: a lambda may not capture the names of a structured binding.
    const int sx = quadrantX;
    const int sy = quadrantY;
    auto x = [&](int b) { return sx * kUnitsPerMileX * b * c; };
    for (int a = 1; a <= 3; ++a) {
      ForEachColumnShown(raster, n1, x, [&](int b) { raster.point(x(b), sy * 10 * mile * a); });
    }
  }
}

WorldRaster NewSheetRaster(const SheetLayout& layout) {
  return WorldRaster(layout.width, layout.height, layout.window);
}

void DrawSheet(WorldRaster& raster, const SheetLayout& layout, const SheetSights& sights) {
  raster.setColour(layout.colour);
  const double c = std::cos(Radians(Reference(sights).drLatitude));
  DrawFrameAndAxes(raster, layout);
  DrawScalesAndGrid(raster, layout, c);
  DrawLegendSamples(raster, layout);
  const int last =
      std::min({sights.sightNumber, kStyledSights, static_cast<int>(sights.slots.size()) - 1});
  for (int k = 1; k <= last; ++k) {
    DrawLineOfPosition(raster, layout, sights.slots[k], SightLineStyle(k));
  }
}

void DrawSheetOverlay(WorldRaster& raster, const SheetLayout& layout, const SheetOverlay& overlay) {
  raster.setColour(layout.overlayColour);
  const double mileY = layout.unitsPerMileY;
  const double x = kUnitsPerMileX * overlay.eastNm;
  const double y = mileY * overlay.northNm;
  // The cross: a mile each way.
  raster.line(x - kUnitsPerMileX, y, x + kUnitsPerMileX, y);
  raster.line(x, y - mileY, x, y + mileY);
  if (!overlay.hasEllipse) return;
  // The ellipse as a closed line of short chords. The major axis points
  // along the bearing (east sin, north cos), the minor one at right angles.
  constexpr int kChords = 90;
  const double bearing = Radians(overlay.majorAxisBearingDeg);
  const double ue = std::sin(bearing);
  const double un = std::cos(bearing);
  auto at = [&](int i, double& px, double& py) {
    double t = kTwoPi * i / kChords;
    double along = overlay.semiMajorNm * std::cos(t);
    double across = overlay.semiMinorNm * std::sin(t);
    px = x + kUnitsPerMileX * (along * ue + across * un);
    py = y + mileY * (along * un - across * ue);
  };
  double px0 = 0;
  double py0 = 0;
  at(0, px0, py0);
  for (int i = 1; i <= kChords; ++i) {
    double px1 = 0;
    double py1 = 0;
    at(i, px1, py1);
    raster.line(px0, py0, px1, py1);
    px0 = px1;
    py0 = py1;
  }
}

void WriteOverSheet(Screen& text, Raster& raster, int row, int column, std::string_view s) {
  const int cellHeight = raster.height / std::max(1, text.rows());
  const int cells = std::min<int>(static_cast<int>(s.size()), Screen::kColumns - column + 1);
  for (int y = (row - 1) * cellHeight; y < row * cellHeight && y < raster.height; ++y) {
    for (int x = (column - 1) * kCellWidth; x < (column - 1 + cells) * kCellWidth; ++x) {
      if (x >= 0 && x < raster.width)
        raster.pixels[static_cast<std::size_t>(y) * raster.width + x] = 0;
    }
  }
  text.locate(row, column);
  text.write(s);
}

void WriteSheetText(Screen& text, Raster& raster, const SheetLayout& layout,
                    const SheetSights& sights) {
  const SightRecord reference = Reference(sights);
  // Whole minutes, carried into the degrees when they would read 60.
  const DegreesMinutes longitude = SplitDegreesForDisplay(reference.drLongitude, 0);
  const DegreesMinutes latitude = SplitDegreesForDisplay(reference.drLatitude, 0);
  auto put = [&](int row, int column, std::string_view s) {
    WriteOverSheet(text, raster, row, column, s);
  };
  put(2, 27, FormatPicture("DR Long +### Deg ## min", {longitude.degrees, longitude.minutes}));
  put(layout.legendRow, 4, "Legend");
  for (int k = 1; k <= kStyledSights; ++k) {
    put(layout.sightLabelRows[k - 1], 4, " sn #" + std::to_string(k));
  }
  put(layout.drLatitudeRow, 70, "DR Lat");
  put(layout.drLatitudeRow + 1, 69, FormatPicture("+## Deg", {latitude.degrees}));
  put(layout.drLatitudeRow + 2, 69, FormatPicture(" ## min", {latitude.minutes}));
  put(layout.westEastRow, 15, "West");
  put(layout.westEastRow, 63, "East");
  put(layout.gridRow, 4, "10 min");
  put(layout.gridRow + 1, 5, "Grid");
}

}  // namespace sextavo
