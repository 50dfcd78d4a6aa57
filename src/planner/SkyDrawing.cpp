#include "planner/SkyDrawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "core/PositionText.h"
#include "planner/PlannerText.h"
#include "platform/CellFont.h"
#include "plotting/SheetDrawing.h"
#include "plotting/WorldRaster.h"
#include "shell/Picture.h"

namespace sextavo {

namespace {

// The column of the closing's texts, as the showing writes them.
constexpr int kClosingColumn = 69;

// The sky in world units of horizon radii: x east, y north.
struct SkyPoint {
  double x;
  double y;
};

// Zenith distance over 90 degrees: 0 at the zenith, 1 on the horizon.
double RadiusOf(double altitude) { return (90 - altitude) / 90; }

SkyPoint PointOf(double altitude, double azimuth) {
  const double r = RadiusOf(altitude);
  const double z = Radians(azimuth);
  return {r * std::sin(z), r * std::cos(z)};
}

// A raster whose world window puts the zenith at the geometry's centre and
// the horizon at radius 1.
WorldRaster SkyRaster(const SheetLayout& layout, const SkyGeometry& sky) {
  const double left = -sky.centreColumn / sky.radiusAcross;
  const double right = (layout.width - 1 - sky.centreColumn) / sky.radiusAcross;
  const double top = sky.centreRow / sky.radiusDown;
  const double bottom = -(layout.height - 1 - sky.centreRow) / sky.radiusDown;
  return WorldRaster(layout.width, layout.height, {left, bottom, right, top});
}

// A full circle of radius r about the zenith, as a polygon of short sides.
void Circle(WorldRaster& raster, double r) {
  constexpr int kSides = 720;
  for (int k = 0; k < kSides; ++k) {
    const double a = 2 * std::numbers::pi * k / kSides;
    const double b = 2 * std::numbers::pi * (k + 1) / kSides;
    raster.line(r * std::sin(a), r * std::cos(a), r * std::sin(b), r * std::cos(b));
  }
}

// A dotted circle: single pixels about `spacing` pixels apart across.
void DottedCircle(WorldRaster& raster, const SkyGeometry& sky, double r, double spacing) {
  const auto dots =
      static_cast<int>(std::lround(2 * std::numbers::pi * r * sky.radiusAcross / spacing));
  for (int k = 0; k < dots; ++k) {
    const double a = 2 * std::numbers::pi * k / dots;
    raster.point(r * std::sin(a), r * std::cos(a));
  }
}

// A filled ellipse of radii rx and ry pixels about the pixel nearest p (a
// single pixel for radii of 0).
void Disc(Raster& raster, const SkyPixel& p, double rx, double ry, std::uint8_t colour) {
  const auto cx = static_cast<int>(std::lround(p.column));
  const auto cy = static_cast<int>(std::lround(p.row));
  const auto reachX = static_cast<int>(std::ceil(rx));
  const auto reachY = static_cast<int>(std::ceil(ry));
  for (int dy = -reachY; dy <= reachY; ++dy) {
    for (int dx = -reachX; dx <= reachX; ++dx) {
      const double u = rx > 0 ? dx / rx : (dx == 0 ? 0 : 2);
      const double v = ry > 0 ? dy / ry : (dy == 0 ? 0 : 2);
      if (u * u + v * v > 1.0 + 1e-9) continue;
      const int x = cx + dx, y = cy + dy;
      if (x >= 0 && x < raster.width && y >= 0 && y < raster.height) {
        raster.pixels[static_cast<std::size_t>(y) * raster.width + x] = colour;
      }
    }
  }
}

// The ring of the Moon: an ellipse's outline of radii rx and ry pixels.
void Ring(Raster& raster, const SkyPixel& p, double rx, double ry, std::uint8_t colour) {
  constexpr int kSteps = 96;
  for (int k = 0; k < kSteps; ++k) {
    const double a = 2 * std::numbers::pi * k / kSteps;
    Disc(raster, {p.column + rx * std::cos(a), p.row + ry * std::sin(a)}, 0, 0, colour);
  }
}

// The text cell (row and column from 1) that holds a pixel.
int CellRow(const SheetLayout& layout, double row) {
  return static_cast<int>(std::lround(row)) / CellHeight(layout) + 1;
}
int CellColumn(double column) { return static_cast<int>(std::lround(column)) / kCellWidth + 1; }

// Cells of the text grid already written on: a row and a span of columns.
struct TakenCells {
  int row;
  int first;
  int last;
};

bool Overlaps(const std::vector<TakenCells>& taken, int row, int first, int last) {
  for (const TakenCells& t : taken) {
    if (t.row == row && first <= t.last && last >= t.first) return true;
  }
  return false;
}

// The text of the sky: what it shows at the top left, the legend at the
// bottom left, the cardinal points outside the horizon.
// Returns the cells written on.
std::vector<TakenCells> WriteFrameText(Screen& text, Raster& raster, const SheetLayout& layout,
                                       const SkyGeometry& sky, const TwilightPlan& plan) {
  std::vector<TakenCells> taken;
  const auto put = [&](int row, int column, const std::string& s) {
    WriteOverSheet(text, raster, row, column, s);
    taken.push_back({row, column, column + static_cast<int>(s.size()) - 1});
  };
  const TwilightPlanRequest& r = plan.request;
  put(1, 1,
      std::string(r.twilight == Twilight::kMorning ? "Morning" : "Evening") + " twilight " +
          DatePicture(r.date));
  const TwilightMoments& m = plan.moments;
  put(2, 1,
      (m.atLowest ? "Sun lowest (" + FormatPicture("+#.#", {m.lowestAltitudeDegrees}) + " deg) "
                  : std::string("Sun at -9 deg ")) +
          ClockText(m.sightJulianDay, 0) + " UTC");
  put(3, 1, "DR " + PositionText({r.latitudeDegrees, r.longitudeDegrees}));
  const int legend = layout.textRows - 5;
  put(legend, 1, "Horizon, and 15 and");
  put(legend + 1, 1, "70 deg dotted");
  put(legend + 2, 1, "Larger dot: brighter");
  put(legend + 3, 1, "Named: best three (3)");
  put(legend + 4, 1, "and best four (4)");
  // The closing with its hint ("<S> to save"), which the showing writes.
  taken.push_back({layout.closingRow - 1, kClosingColumn, Screen::kColumns});
  taken.push_back({layout.closingRow, kClosingColumn, Screen::kColumns});
  taken.push_back({layout.closingRow + 1, kClosingColumn, Screen::kColumns});

  const int cellHeight = CellHeight(layout);
  const int middleRow = sky.centreRow / cellHeight + 1;
  const int middleColumn = sky.centreColumn / kCellWidth + 1;
  const int topRow = static_cast<int>(sky.centreRow - sky.radiusDown) / cellHeight;
  const int bottomRow = static_cast<int>(sky.centreRow + sky.radiusDown) / cellHeight + 2;
  const int westColumn = static_cast<int>(sky.centreColumn - sky.radiusAcross) / kCellWidth - 1;
  const int eastColumn = static_cast<int>(sky.centreColumn + sky.radiusAcross) / kCellWidth + 2;
  put(std::max(1, topRow), middleColumn, "N");
  put(std::min(layout.textRows, bottomRow), middleColumn, "S");
  put(middleRow, std::max(1, westColumn), "W");
  put(middleRow, std::min(Screen::kColumns, eastColumn), "E");
  return taken;
}

// The lit pixels of the raster under the cells of a row from first to last.
int LitUnder(const Raster& raster, const SheetLayout& layout, int row, int first, int last) {
  const int cellHeight = CellHeight(layout);
  int lit = 0;
  for (int y = (row - 1) * cellHeight; y < row * cellHeight; ++y) {
    for (int x = (first - 1) * kCellWidth; x < last * kCellWidth; ++x) {
      lit += raster.pixels[static_cast<std::size_t>(y) * raster.width + x] != 0;
    }
  }
  return lit;
}

// The name of a body of the best sets with the sets it is in: "VEGA (3,4)".
std::string BestName(const TwilightPlan& plan, std::size_t index) {
  const auto in = [index](const std::optional<BodySet>& set) {
    return set && std::find(set->members.begin(), set->members.end(), index) != set->members.end();
  };
  const bool three = in(plan.bestThree);
  const bool four = in(plan.bestFour);
  return ShortName(plan.candidates[index].name) + " (" + (three ? "3" : "") +
         (three && four ? "," : "") + (four ? "4" : "") + ")";
}

// The names of the bodies of the best three and four beside their dots, each
// with the sets it is in (BestName), a cell clear of the dot on its row, in
// the order of azimuth: to its right or to its left, whichever hides fewer lit pixels
// (of the circles and the other bodies; the right among equals), where the
// name stays on the grid and clear of what is written already; only where
// neither side is clear, the same a row below or above.
void WriteBestNames(Screen& text, Raster& raster, const SheetLayout& layout, const SkyGeometry& sky,
                    const TwilightPlan& plan, std::vector<TakenCells> taken) {
  std::vector<std::size_t> named;
  for (const std::optional<BodySet>* set : {&plan.bestThree, &plan.bestFour}) {
    if (!*set) continue;
    for (std::size_t i : (*set)->members) {
      if (std::find(named.begin(), named.end(), i) == named.end()) named.push_back(i);
    }
  }
  std::sort(named.begin(), named.end());
  for (std::size_t i : named) {
    const Candidate& c = plan.candidates[i];
    const std::string name = BestName(plan, i);
    const auto width = static_cast<int>(name.size());
    const SkyPixel p = SkyPixelOf(sky, c.altitudeDegrees, c.azimuthDegrees);
    const int dotRow = CellRow(layout, p.row);
    const int dotColumn = CellColumn(p.column);
    const int right = dotColumn + 2;
    const int left = dotColumn - 1 - width;
    const std::pair<int, int> places[] = {{dotRow, right},     {dotRow, left},
                                          {dotRow + 1, right}, {dotRow + 1, left},
                                          {dotRow - 1, right}, {dotRow - 1, left}};
    std::optional<std::pair<int, int>> chosen;
    int fewest = 0;
    for (std::size_t k = 0; k < std::size(places) && !(chosen && k % 2 == 0); ++k) {
      const auto& [row, column] = places[k];
      const int last = column + width - 1;
      if (row < 1 || row > layout.textRows || column < 1 || last > Screen::kColumns) continue;
      if (Overlaps(taken, row, column, last)) continue;
      const int hidden = LitUnder(raster, layout, row, column, last);
      if (!chosen || hidden < fewest) {
        chosen = {row, column};
        fewest = hidden;
      }
    }
    if (!chosen) continue;
    WriteOverSheet(text, raster, chosen->first, chosen->second, name);
    taken.push_back({chosen->first, chosen->second, chosen->second + width - 1});
  }
}

}  // namespace

SkyGeometry SkyGeometryFor(CanvasMode mode) {
  if (mode == CanvasMode::k640x480) return {320, 232, 208, 208};
  return {320, 100, 176, 88};
}

SkyPixel SkyPixelOf(const SkyGeometry& sky, double altitude, double azimuth) {
  const SkyPoint p = PointOf(altitude, azimuth);
  return {sky.centreColumn + p.x * sky.radiusAcross, sky.centreRow - p.y * sky.radiusDown};
}

int DotRadiusAcross(CanvasMode mode, double magnitude) {
  const int tall = std::clamp(static_cast<int>(std::lround(3.5 - magnitude)), 1, 6);
  return mode == CanvasMode::k640x480 ? tall : 2 * (tall - 1);
}

double TickLengthAcross(CanvasMode mode) { return mode == CanvasMode::k640x480 ? 10 : 12; }

Raster DrawSky(const SheetLayout& layout, const TwilightPlan& plan, Screen& text) {
  const SkyGeometry sky = SkyGeometryFor(layout.mode);
  const bool colours = layout.mode == CanvasMode::k640x480;
  const auto colourOf = [&](std::uint8_t colour) { return colours ? colour : layout.colour; };
  WorldRaster world = SkyRaster(layout, sky);
  world.setColour(colourOf(sky_colour::kCircles));
  Circle(world, 1);
  const double spacing = colours ? 6 : 10;
  DottedCircle(world, sky, RadiusOf(kLowestAltitudeDegrees), spacing);
  DottedCircle(world, sky, RadiusOf(kHighestAltitudeDegrees), spacing);
  const double inner = 1 - TickLengthAcross(layout.mode) / sky.radiusAcross;
  for (int azimuth = 0; azimuth < 360; azimuth += 30) {
    const double z = Radians(azimuth);
    world.line(std::sin(z), std::cos(z), inner * std::sin(z), inner * std::cos(z));
  }

  Raster& raster = world.raster();
  const double downShare = sky.radiusDown / sky.radiusAcross;
  for (const Candidate& c : plan.candidates) {
    const SkyPixel p = SkyPixelOf(sky, c.altitudeDegrees, c.azimuthDegrees);
    if (c.isMoon) {
      const double r = colours ? 7 : 12;
      Ring(raster, p, r, r * downShare, colourOf(sky_colour::kMoon));
      Disc(raster, p, r / 3, r / 3 * downShare, colourOf(sky_colour::kMoon));
      continue;
    }
    const double r = DotRadiusAcross(layout.mode, c.magnitude);
    const bool planet = c.body >= kMercury && c.body <= kSaturn;
    Disc(raster, p, r, r * downShare, colourOf(planet ? sky_colour::kPlanet : sky_colour::kStar));
  }
  WriteBestNames(text, raster, layout, sky, plan, WriteFrameText(text, raster, layout, sky, plan));
  return std::move(world.raster());
}

}  // namespace sextavo
