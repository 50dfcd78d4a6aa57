#include "plotting/SheetDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Angles.h"
#include "core/PositionText.h"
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

// The ends of the line of position of a sight as the sheet draws it: the
// points with x sin Z + y' cos Z = -a, x and y' in miles; at right angles to
// the azimuth Z, on the side away from the body when the intercept a is
// positive. From frame to frame in x, or from far above to far below when
// the line runs north and south.
struct SheetSegment {
  double x1, y1, x2, y2;
};

SheetSegment LineOfPositionEnds(const SheetLayout& layout, const SightRecord& sight) {
  const double a = sight.interceptNm;
  const float z = sight.azimuthDegrees;
  const double zr = Radians(z);
  if (z == 90.0f || z == 270.0f) {
    double x = -kUnitsPerMileX * a * std::sin(zr);
    return {x, 1000, x, -1000};
  }
  const double offset = -layout.unitsPerMileY * a / std::cos(zr);
  const double rise = kFrameHalf * std::tan(zr) / layout.slopeDivisor;
  return {kFrameHalf, offset - rise, -kFrameHalf, offset + rise};
}

void DrawLineOfPosition(WorldRaster& raster, const SheetLayout& layout, const SightRecord& sight,
                        LineMask mask) {
  const SheetSegment s = LineOfPositionEnds(layout, sight);
  raster.line(s.x1, s.y1, s.x2, s.y2, mask);
}

// Whether the line drawn between the ends passes through the frame's inner
// rectangle (its edge included). Both ends lie at or beyond the frame's
// sides (x) or above and below it, so it does when its x or y range meets
// the frame's.
bool CrossesFrame(const SheetLayout& layout, const SheetSegment& s) {
  const WorldRectangle& f = layout.frame[0];
  const double left = std::min(f.x1, f.x2);
  const double right = std::max(f.x1, f.x2);
  const double bottom = std::min(f.y1, f.y2);
  const double top = std::max(f.y1, f.y2);
  if (s.x1 == s.x2) return s.x1 >= left && s.x1 <= right;
  return std::min(s.y1, s.y2) <= top && std::max(s.y1, s.y2) >= bottom;
}

// The last sight drawn on the sheet.
int LastSightDrawn(const SheetSights& sights) {
  return std::min({sights.sightNumber, kStyledSights, static_cast<int>(sights.slots.size()) - 1});
}

// How a fix is marked: the best fix with an upright cross and a solid
// ellipse, the fix without the suspect with a diagonal cross and a dashed
// one, the fix allowing for a common error with a square and a dotted one,
// so that they are told apart on the two-colour sheet too.
enum class MarkStyle { kUprightSolid, kDiagonalDashed, kSquareDotted };

// The dashes of a dashed ellipse and the dots of a dotted one: on and off,
// pixels along it.
struct Dashes {
  double on;
  double off;
};
constexpr Dashes kDashed = {8, 8};
constexpr Dashes kDotted = {2, 4};

// The mark of a fix at (x, y), world units: a mile each way.
void DrawMarkSymbol(WorldRaster& raster, double x, double y, double mileY, MarkStyle style) {
  switch (style) {
    case MarkStyle::kUprightSolid:
      raster.line(x - kUnitsPerMileX, y, x + kUnitsPerMileX, y);
      raster.line(x, y - mileY, x, y + mileY);
      break;
    case MarkStyle::kDiagonalDashed:
      raster.line(x - kUnitsPerMileX, y - mileY, x + kUnitsPerMileX, y + mileY);
      raster.line(x - kUnitsPerMileX, y + mileY, x + kUnitsPerMileX, y - mileY);
      break;
    case MarkStyle::kSquareDotted:
      raster.rectangle(x - kUnitsPerMileX, y - mileY, x + kUnitsPerMileX, y + mileY);
      break;
  }
}

void DrawFixMark(WorldRaster& raster, const SheetLayout& layout, const SheetFixMark& mark,
                 MarkStyle style) {
  const double mileY = layout.unitsPerMileY;
  const double x = kUnitsPerMileX * mark.eastNm;
  const double y = mileY * mark.northNm;
  DrawMarkSymbol(raster, x, y, mileY, style);
  if (!mark.hasEllipse) return;
  // The ellipse as a closed line of short chords. The major axis points
  // along the bearing (east sin, north cos), the minor one at right angles.
  // A dashed or dotted one has more chords, so that its dashes, counted in
  // pixels along it, are not cut by their length.
  const bool dashed = style != MarkStyle::kUprightSolid;
  const Dashes dashes = style == MarkStyle::kSquareDotted ? kDotted : kDashed;
  const int chords = dashed ? 720 : 90;
  const double bearing = Radians(mark.majorAxisBearingDeg);
  const double ue = std::sin(bearing);
  const double un = std::cos(bearing);
  auto at = [&](int i, double& px, double& py) {
    double t = kTwoPi * i / chords;
    double along = mark.semiMajorNm * std::cos(t);
    double across = mark.semiMinorNm * std::sin(t);
    px = x + kUnitsPerMileX * (along * ue + across * un);
    py = y + mileY * (along * un - across * ue);
  };
  double px0 = 0;
  double py0 = 0;
  at(0, px0, py0);
  double travelled = 0;  // pixels along the ellipse
  for (int i = 1; i <= chords; ++i) {
    double px1 = 0;
    double py1 = 0;
    at(i, px1, py1);
    const bool on = !dashed || std::fmod(travelled, dashes.on + dashes.off) < dashes.on;
    if (on) raster.line(px0, py0, px1, py1);
    travelled +=
        std::hypot(raster.column(px1) - raster.column(px0), raster.row(py1) - raster.row(py0));
    px0 = px1;
    py0 = py1;
  }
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
  // Dotted meridians: a point every gridDotMinutes of latitude; points
  // beyond the window would not be seen, so the count stops there.
  const int every = layout.gridDotMinutes;
  const int meridianDots = std::min(n1, VisibleSteps(layout, mile));
  for (const auto& [quadrantX, quadrantY] : {std::pair{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}) {
    const int sx = quadrantX;
    const int sy = quadrantY;
    auto x = [&](int a) { return sx * 10 * kUnitsPerMileX * a * c; };
    ForEachColumnShown(raster, n2, x, [&](int a) {
      for (int b = every; b <= meridianDots; b += every) raster.point(x(a), sy * mile * b);
    });
  }
  for (int sign : {1, -1}) {
    for (int a = 1; a <= kSheetReachMiles; ++a)
      raster.line(-2, sign * mile * a, 2, sign * mile * a);
  }
  // Dotted parallels every 10 minutes of latitude, a point every
  // gridDotMinutes of longitude.
  for (const auto& [quadrantX, quadrantY] : {std::pair{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
    // Plain copies: a lambda may not capture the names of a structured binding.
    const int sx = quadrantX;
    const int sy = quadrantY;
    auto x = [&](int b) { return sx * kUnitsPerMileX * every * b * c; };
    for (int a = 1; a <= 3; ++a) {
      ForEachColumnShown(raster, n1 / every, x,
                         [&](int b) { raster.point(x(b), sy * 10 * mile * a); });
    }
  }
}

std::vector<OffSheetLine> LinesOffTheSheet(const SheetLayout& layout, const SheetSights& sights) {
  std::vector<OffSheetLine> off;
  const int last = LastSightDrawn(sights);
  for (int k = 1; k <= last; ++k) {
    const SightRecord& sight = sights.slots[k];
    // A line that is not a number is drawn nowhere and has no distance.
    if (!std::isfinite(sight.interceptNm) || !std::isfinite(sight.azimuthDegrees)) continue;
    if (!CrossesFrame(layout, LineOfPositionEnds(layout, sight))) {
      off.push_back({k, std::fabs(static_cast<double>(sight.interceptNm))});
    }
  }
  return off;
}

std::string OffSheetText(const OffSheetLine& line) {
  char distance[32];
  std::snprintf(distance, sizeof distance, "%.1f", line.distanceNm);
  return "Sight " + std::to_string(line.sight) + " lies off the sheet, " + distance + " nm";
}

WorldRaster NewSheetRaster(const SheetLayout& layout) {
  return WorldRaster(layout.width, layout.height, layout.window);
}

void DrawSheet(WorldRaster& raster, const SheetLayout& layout, const SheetSights& sights) {
  raster.setColour(layout.colour);
  const double c = std::cos(Radians(Reference(sights).drLatitudeDegrees));
  DrawFrameAndAxes(raster, layout);
  DrawScalesAndGrid(raster, layout, c);
  DrawLegendSamples(raster, layout);
  const int last = LastSightDrawn(sights);
  for (int k = 1; k <= last; ++k) {
    DrawLineOfPosition(raster, layout, sights.slots[k], SightLineStyle(k));
  }
}

namespace {

// One entry of the legend of the marks: the mark, its colour, its words a
// row each, and the text row of its first word.
struct MarkLegendEntry {
  MarkStyle style;
  std::uint8_t colour;
  std::vector<std::string> words;
  int row;
};

// The entries of the fixes the overlay has, best fix first.
std::vector<MarkLegendEntry> MarkLegend(const SheetLayout& layout, const SheetOverlay& overlay) {
  std::vector<MarkLegendEntry> entries;
  entries.push_back({MarkStyle::kUprightSolid, layout.overlayColour, {"best fix"}, 0});
  if (overlay.hasOthers) {
    entries.push_back({MarkStyle::kDiagonalDashed,
                       layout.othersColour,
                       {"without", "sight #" + std::to_string(overlay.suspect)},
                       0});
  }
  if (overlay.hasCommonError) {
    entries.push_back({MarkStyle::kSquareDotted,
                       layout.commonErrorColour,
                       {"allowing", "for one", "error in", "all lines"},
                       0});
  }
  int row = layout.markLegendRow;
  for (MarkLegendEntry& e : entries) {
    e.row = row;
    row += static_cast<int>(e.words.size()) + layout.markLegendGap;
  }
  return entries;
}

// The world point at the middle of a text cell (row and column from 1); the
// window's corners are the middles of the corner pixels.
void CellMiddle(const WorldRaster& raster, const SheetLayout& layout, int row, int column,
                double& x, double& y) {
  const WorldWindow& w = raster.window();
  const double px = (column - 1) * kCellWidth + kCellWidth / 2.0;
  const double py = (row - 1) * CellHeight(layout) + CellHeight(layout) / 2.0;
  x = w.left + (w.right - w.left) * px / (layout.width - 1);
  y = w.top - (w.top - w.bottom) * py / (layout.height - 1);
}

}  // namespace

void DrawSheetOverlay(WorldRaster& raster, const SheetLayout& layout, const SheetOverlay& overlay) {
  if (overlay.hasCommonError) {
    raster.setColour(layout.commonErrorColour);
    DrawFixMark(raster, layout, overlay.commonError, MarkStyle::kSquareDotted);
  }
  if (overlay.hasOthers) {
    raster.setColour(layout.othersColour);
    DrawFixMark(raster, layout, overlay.others, MarkStyle::kDiagonalDashed);
  }
  // The best fix last: where the marks meet, it is the one seen.
  raster.setColour(layout.overlayColour);
  DrawFixMark(raster, layout, overlay.best, MarkStyle::kUprightSolid);
}

void DrawMarkLegend(Screen& text, WorldRaster& raster, const SheetLayout& layout,
                    const SheetOverlay& overlay) {
  for (const MarkLegendEntry& e : MarkLegend(layout, overlay)) {
    int row = e.row;
    for (const std::string& word : e.words) {
      WriteOverSheet(text, raster.raster(), row++, layout.markLegendColumn + 2, word);
    }
    double x = 0;
    double y = 0;
    CellMiddle(raster, layout, e.row, layout.markLegendColumn, x, y);
    raster.setColour(e.colour);
    DrawMarkSymbol(raster, x, y, layout.unitsPerMileY, e.style);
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

namespace {

// The sides of the frame, by which a line enters it.
enum class FrameSide { kWest, kEast, kNorth, kSouth };

// A point where a line crosses the frame, world units, and the side it
// lies on.
struct FrameCrossing {
  double x, y;
  FrameSide side;
};

// Where the segment crosses the frame's inner rectangle, from its first end
// to its second. None when it misses the frame.
std::optional<std::pair<FrameCrossing, FrameCrossing>> FrameCrossings(const SheetLayout& layout,
                                                                      const SheetSegment& s) {
  const WorldRectangle& f = layout.frame[0];
  const double left = std::min(f.x1, f.x2);
  const double right = std::max(f.x1, f.x2);
  const double bottom = std::min(f.y1, f.y2);
  const double top = std::max(f.y1, f.y2);
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  // The segment's parameter t from 0 (first end) to 1 at each side it
  // crosses (Liang and Barsky): entering where it comes inside, leaving
  // where it goes out.
  // A line of position runs from x = 240 to x = -240 (or from far north to
  // far south): where it starts and ends on the frame's east and west sides
  // the clipping below leaves these sides as they are.
  double enter = 0;
  double leave = 1;
  FrameSide enterSide = FrameSide::kEast;
  FrameSide leaveSide = FrameSide::kWest;
  const auto clip = [&](double p, double q, FrameSide side) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > leave) return false;
      if (t > enter) {
        enter = t;
        enterSide = side;
      }
    } else {
      if (t < enter) return false;
      if (t < leave) {
        leave = t;
        leaveSide = side;
      }
    }
    return true;
  };
  if (!clip(-dx, s.x1 - left, FrameSide::kWest) || !clip(dx, right - s.x1, FrameSide::kEast) ||
      !clip(-dy, s.y1 - bottom, FrameSide::kSouth) || !clip(dy, top - s.y1, FrameSide::kNorth)) {
    return std::nullopt;
  }
  if (enter > leave) return std::nullopt;
  return std::pair{FrameCrossing{s.x1 + enter * dx, s.y1 + enter * dy, enterSide},
                   FrameCrossing{s.x1 + leave * dx, s.y1 + leave * dy, leaveSide}};
}

// A cell of the text grid, row and column from 1.
struct Cell {
  int row, column;
};

// The cell of the text grid a world point falls in.
Cell CellOf(const WorldRaster& raster, const SheetLayout& layout, double x, double y) {
  const auto row = static_cast<int>(std::floor(raster.row(y) + 0.5)) / CellHeight(layout) + 1;
  const auto column = static_cast<int>(std::floor(raster.column(x) + 0.5)) / kCellWidth + 1;
  return {row, column};
}

// The cells inside the frame: those whose pixels lie wholly within it.
bool InsideFrame(const WorldRaster& raster, const SheetLayout& layout, Cell cell) {
  const WorldRectangle& f = layout.frame[0];
  const Cell low = CellOf(raster, layout, std::min(f.x1, f.x2), std::min(f.y1, f.y2));
  const Cell high = CellOf(raster, layout, std::max(f.x1, f.x2), std::max(f.y1, f.y2));
  return cell.row > high.row && cell.row < low.row && cell.column > low.column &&
         cell.column < high.column;
}

// The cells the number of a line crossing the frame there may stand in, the
// best first: the cell inside beside the crossing, then its neighbours along
// the side up to three cells away, then the same one cell further in.
std::vector<Cell> NumberCells(const WorldRaster& raster, const SheetLayout& layout,
                              const FrameCrossing& crossing) {
  const Cell at = CellOf(raster, layout, crossing.x, crossing.y);
  // One cell inward, and one along the side.
  Cell in{0, 0};
  Cell along{1, 0};
  switch (crossing.side) {
    case FrameSide::kWest:
      in = {0, 1};
      break;
    case FrameSide::kEast:
      in = {0, -1};
      break;
    case FrameSide::kNorth:
      in = {1, 0};
      along = {0, 1};
      break;
    case FrameSide::kSouth:
      in = {-1, 0};
      along = {0, 1};
      break;
  }
  std::vector<Cell> cells;
  for (int depth : {1, 2}) {
    for (int shift : {0, 1, -1, 2, -2, 3, -3}) {
      cells.push_back({at.row + depth * in.row + shift * along.row,
                       at.column + depth * in.column + shift * along.column});
    }
  }
  return cells;
}

// Whether a number may stand in the cell: inside the frame, on a blank
// cell between blank cells, so that it is neither written into a text (the
// blank of "Deg  0 min") nor read as part of one.
bool FreeForNumber(const Screen& text, const WorldRaster& raster, const SheetLayout& layout,
                   Cell cell) {
  if (!InsideFrame(raster, layout, cell)) return false;
  for (int column = cell.column - 1; column <= cell.column + 1; ++column) {
    if (text.cell(cell.row, column) != U' ') return false;
  }
  return true;
}

}  // namespace

void WriteLineNumbers(Screen& text, WorldRaster& world, const SheetLayout& layout,
                      const SheetSights& sights) {
  const int last = LastSightDrawn(sights);
  for (int k = 1; k <= last; ++k) {
    const SightRecord& sight = sights.slots[k];
    if (!std::isfinite(sight.interceptNm) || !std::isfinite(sight.azimuthDegrees)) continue;
    const auto crossings = FrameCrossings(layout, LineOfPositionEnds(layout, sight));
    if (!crossings) continue;
    // The west end first, or the north end of a line running north and south.
    auto [entry, exit] = *crossings;
    if (exit.x < entry.x || (exit.x == entry.x && exit.y > entry.y)) std::swap(entry, exit);
    std::vector<Cell> cells = NumberCells(world, layout, entry);
    for (const Cell& other : NumberCells(world, layout, exit)) cells.push_back(other);
    for (const Cell& cell : cells) {
      if (FreeForNumber(text, world, layout, cell)) {
        WriteOverSheet(text, world.raster(), cell.row, cell.column, std::to_string(k));
        break;
      }
    }
  }
}

void WriteSheetText(Screen& text, WorldRaster& world, const SheetLayout& layout,
                    const SheetSights& sights, const SheetFix* fix) {
  Raster& raster = world.raster();
  const SightRecord reference = Reference(sights);
  // Whole minutes, carried into the degrees when they would read 60.
  const DegreesMinutes longitude = SplitDegreesForDisplay(reference.drLongitudeDegrees, 0);
  const DegreesMinutes latitude = SplitDegreesForDisplay(reference.drLatitudeDegrees, 0);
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
  int row = layout.offSheetRow;
  for (const OffSheetLine& line : LinesOffTheSheet(layout, sights)) {
    put(row++, layout.offSheetColumn, OffSheetText(line));
  }
  if (fix != nullptr) put(layout.fixRow, 27, fix->name + "  " + PositionText(fix->position));
  WriteLineNumbers(text, world, layout, sights);
}

}  // namespace sextavo
