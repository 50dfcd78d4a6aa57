// The sky drawn as a radar view, pixel by pixel, in both modes of the
// sheet's surface: the horizon circle, the dotted circles of 15 and 70
// degrees, the azimuth ticks every 30 degrees, a dot per body larger for
// brighter ones, the Moon's ring, north up and east to the right, and the
// names of the best three and four.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "planner/SkyDrawing.h"

namespace sextavo {
namespace {

Candidate Body(BodyNumber body, const char* name, double altitude, double azimuth,
               double magnitude) {
  Candidate c;
  c.body = body;
  c.name = name;
  c.altitudeDegrees = altitude;
  c.azimuthDegrees = azimuth;
  c.magnitude = magnitude;
  return c;
}

// A sky made by hand: a faint star east, a bright one west, Venus south, a
// star north-east low, the Moon north high; the first four the best four,
// the second to the fourth the best three.
TwilightPlan HandMadeSky() {
  TwilightPlan plan;
  plan.request = {DateOfNumbers(2026, 12, 25), 50.5, 4, Twilight::kEvening};
  plan.moments.sightJulianDay = 2461400.2199;
  plan.candidates = {Body(1, "ALP AND  ALPHERATZ", 45, 90, 2.5),
                     Body(59, "ALP CMA  SIRIUS", 45, 270, -1.46), Body(192, "VENUS", 30, 180, -4.4),
                     Body(38, "ALP AUR  CAPELLA", 20, 45, 0.1), Body(196, "MOON", 60, 0, -12)};
  plan.candidates[4].isMoon = true;
  plan.bestThree = BodySet{{1, 2, 3}, 3.0, {}};
  plan.bestFour = BodySet{{0, 1, 2, 3}, 3.9, {}};
  return plan;
}

struct DrawnSky {
  explicit DrawnSky(CanvasMode mode, const std::function<void(TwilightPlan&)>& change = {})
      : layout(SheetLayoutFor(mode)), sky(SkyGeometryFor(mode)), text(layout.textRows) {
    if (change) change(plan);
    raster = DrawSky(layout, plan, text);
  }
  std::uint8_t at(int column, int row) const {
    if (column < 0 || row < 0 || column >= raster.width || row >= raster.height) return 0;
    return raster.pixels[static_cast<std::size_t>(row) * raster.width + column];
  }
  std::uint8_t at(const SkyPixel& p) const {
    return at(static_cast<int>(std::lround(p.column)), static_cast<int>(std::lround(p.row)));
  }
  // Whether any pixel within one of p is lit.
  bool litNear(const SkyPixel& p) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (at(static_cast<int>(std::lround(p.column)) + dx,
               static_cast<int>(std::lround(p.row)) + dy) != 0) {
          return true;
        }
      }
    }
    return false;
  }
  // Whether the text grid writes over the cell of p.
  bool underText(const SkyPixel& p) const {
    const int row = static_cast<int>(std::lround(p.row)) / CellHeight(layout) + 1;
    const int column = static_cast<int>(std::lround(p.column)) / 8 + 1;
    return text.cell(row, column) != U' ';
  }
  // Lit pixels within the box of half sides reach about p.
  int litAround(const SkyPixel& p, int reach) const {
    int lit = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        lit += at(static_cast<int>(std::lround(p.column)) + dx,
                  static_cast<int>(std::lround(p.row)) + dy) != 0;
      }
    }
    return lit;
  }
  // Whether p lies within 15 pixels across of a body.
  bool nearABody(const SkyPixel& p) const {
    for (const Candidate& c : plan.candidates) {
      const SkyPixel b = SkyPixelOf(sky, c.altitudeDegrees, c.azimuthDegrees);
      const double dx = p.column - b.column;
      const double dy = (p.row - b.row) * sky.radiusAcross / sky.radiusDown;
      if (dx * dx + dy * dy < 15 * 15) return true;
    }
    return false;
  }
  TwilightPlan plan = HandMadeSky();
  const SheetLayout& layout;
  SkyGeometry sky;
  Screen text;
  Raster raster;
};

const CanvasMode kModes[] = {CanvasMode::k640x480, CanvasMode::k640x200};

TEST(SkyDrawing, TheHorizonIsASolidCircleAboutTheZenith) {
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const DrawnSky d(mode);
    EXPECT_EQ(d.raster.width, 640);
    EXPECT_EQ(d.raster.height, mode == CanvasMode::k640x480 ? 480 : 200);
    int checked = 0;
    for (double azimuth = 0; azimuth < 360; azimuth += 2.5) {
      const SkyPixel p = SkyPixelOf(d.sky, 0, azimuth);
      if (d.underText(p)) continue;
      EXPECT_TRUE(d.litNear(p)) << azimuth;
      if (mode == CanvasMode::k640x480) {
        EXPECT_TRUE(d.at(p) == 0 || d.at(p) == sky_colour::kCircles) << azimuth;
      }
      ++checked;
    }
    EXPECT_GT(checked, 130);
    // The zenith is the centre: nothing drawn there, the horizon radius
    // away on every side; half as many pixels down as across on the flat
    // mode, whose pixels are twice as tall.
    EXPECT_EQ(d.at(d.sky.centreColumn, d.sky.centreRow), 0);
    EXPECT_DOUBLE_EQ(d.sky.radiusDown / d.sky.radiusAcross,
                     mode == CanvasMode::k640x480 ? 1.0 : 0.5);
    EXPECT_NEAR(SkyPixelOf(d.sky, 90, 123).column, d.sky.centreColumn, 1e-9);
  }
}

// A circle of single pixels: most of the pixels along it are dark.
TEST(SkyDrawing, FifteenAndSeventyDegreesAreDottedCircles) {
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const DrawnSky d(mode);
    for (double altitude : {15.0, 70.0}) {
      std::set<std::pair<long, long>> along, lit;
      for (int k = 0; k < 3600; ++k) {
        const SkyPixel p = SkyPixelOf(d.sky, altitude, k / 10.0);
        // Away from the bodies' dots and rings.
        if (d.underText(p) || d.nearABody(p)) continue;
        const std::pair<long, long> pixel{std::lround(p.column), std::lround(p.row)};
        along.insert(pixel);
        if (d.at(p) != 0) lit.insert(pixel);
      }
      SCOPED_TRACE(altitude);
      ASSERT_GT(along.size(), 100u);
      const double share = static_cast<double>(lit.size()) / static_cast<double>(along.size());
      EXPECT_GT(share, 0.08);
      EXPECT_LT(share, 0.4);
    }
    // Between the circles, away from the bodies, the sky is dark.
    EXPECT_EQ(d.litAround(SkyPixelOf(d.sky, 42, 225), 3), 0);
  }
}

TEST(SkyDrawing, TicksInsideTheHorizonEveryThirtyDegreesOfAzimuth) {
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const DrawnSky d(mode);
    // Halfway along a tick, and as far in between the ticks.
    const double halfway = 90 * (TickLengthAcross(mode) / 2) / d.sky.radiusAcross;
    for (int azimuth = 0; azimuth < 360; azimuth += 30) {
      const SkyPixel tick = SkyPixelOf(d.sky, halfway, azimuth);
      const SkyPixel between = SkyPixelOf(d.sky, halfway, azimuth + 15);
      if (d.underText(tick)) continue;
      EXPECT_TRUE(d.litNear(tick)) << azimuth;
      EXPECT_EQ(d.at(between), 0) << azimuth + 15;
    }
    // Nothing outside the horizon but text.
    EXPECT_EQ(d.litAround(SkyPixelOf(d.sky, -4, 135), 2), 0);
  }
}

TEST(SkyDrawing, ADotForEachBodyLargerForBrighterOnesNorthUpAndEastRight) {
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const DrawnSky d(mode);
    const SkyPixel faint = SkyPixelOf(d.sky, 45, 90);
    const SkyPixel bright = SkyPixelOf(d.sky, 45, 270);
    const SkyPixel venus = SkyPixelOf(d.sky, 30, 180);
    const SkyPixel moon = SkyPixelOf(d.sky, 60, 0);
    // East to the right, west to the left, south down, north up.
    EXPECT_GT(faint.column, d.sky.centreColumn);
    EXPECT_LT(bright.column, d.sky.centreColumn);
    EXPECT_NEAR(faint.row, d.sky.centreRow, 1e-9);
    EXPECT_GT(venus.row, d.sky.centreRow);
    EXPECT_LT(moon.row, d.sky.centreRow);
    EXPECT_NEAR(faint.column - d.sky.centreColumn, d.sky.radiusAcross / 2, 1e-9);
    // Every body's own pixel is lit; the bright star's dot is larger.
    for (const SkyPixel& p : {faint, bright, venus, moon}) EXPECT_NE(d.at(p), 0);
    EXPECT_GT(d.litAround(bright, 6), d.litAround(faint, 6));
    EXPECT_GT(d.litAround(venus, 8), d.litAround(bright, 8));
    EXPECT_LE(DotRadiusAcross(mode, 2.5), 1);
    EXPECT_LT(DotRadiusAcross(mode, 1.0), DotRadiusAcross(mode, -1.0));
    if (mode == CanvasMode::k640x480) {
      EXPECT_EQ(d.litAround(faint, 3), 5);  // a cross of five pixels
      EXPECT_EQ(d.at(faint), sky_colour::kStar);
      EXPECT_EQ(d.at(venus), sky_colour::kPlanet);
      EXPECT_EQ(d.at(moon), sky_colour::kMoon);
      // The Moon's ring, dark between it and its middle.
      EXPECT_EQ(d.at(static_cast<int>(moon.column) + 7, static_cast<int>(moon.row)),
                sky_colour::kMoon);
      EXPECT_EQ(d.at(static_cast<int>(moon.column) + 4, static_cast<int>(moon.row)), 0);
    } else {
      EXPECT_EQ(d.litAround(faint, 3), 1);  // one Braille dot's pixel
      for (const SkyPixel& p : {faint, bright, venus, moon}) EXPECT_EQ(d.at(p), 15);
    }
  }
}

// Row and column of the first place the text grid holds text.
std::pair<int, int> Find(const Screen& text, const std::string& s) {
  for (int row = 1; row <= text.rows(); ++row) {
    const std::size_t at = text.rowText(row).find(s);
    if (at != std::string::npos) return {row, static_cast<int>(at) + 1};
  }
  return {0, 0};
}

// Each body of the best three and four is named with the sets it is in.
TEST(SkyDrawing, TheBestThreeAndFourAreNamedBesideTheirDotsAndTheSkyIsLabelled) {
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const DrawnSky d(mode);
    const int cellHeight = d.layout.height / d.layout.textRows;
    const char* sets[] = {" (4)", " (3,4)", " (3,4)", " (3,4)", ""};
    for (std::size_t i = 0; i < d.plan.candidates.size(); ++i) {
      const Candidate& c = d.plan.candidates[i];
      const std::string name = ShortName(c.name) + sets[i];
      const auto [row, column] = Find(d.text, name);
      if (c.isMoon) {
        EXPECT_EQ(Find(d.text, "MOON").first, 0) << "the Moon is in neither set";
        continue;
      }
      ASSERT_NE(row, 0) << name;
      const SkyPixel p = SkyPixelOf(d.sky, c.altitudeDegrees, c.azimuthDegrees);
      const int dotRow = static_cast<int>(std::lround(p.row)) / cellHeight + 1;
      const int dotColumn = static_cast<int>(std::lround(p.column)) / 8 + 1;
      EXPECT_LE(std::abs(row - dotRow), 1) << name;
      EXPECT_TRUE(column == dotColumn + 2 ||
                  column + static_cast<int>(name.size()) == dotColumn - 1)
          << name << " at column " << column << ", its dot at " << dotColumn;
      // Its own dot stays to be seen.
      EXPECT_NE(d.at(p), 0) << name;
    }
    const bool tall = mode == CanvasMode::k640x480;
    EXPECT_EQ(Find(d.text, "N"), std::make_pair(1, 41));
    EXPECT_EQ(d.text.cell(tall ? 29 : 25, 41), U'S');
    EXPECT_EQ(d.text.cell(tall ? 15 : 13, tall ? 13 : 17), U'W');
    EXPECT_EQ(d.text.cell(tall ? 15 : 13, tall ? 68 : 64), U'E');
    EXPECT_EQ(d.text.trimmedRow(1).substr(0, 27), "Evening twilight 12/25/2026");
    EXPECT_EQ(d.text.trimmedRow(2), "Sun at -9 deg 17:17 UTC");
    // A twilight planned at the Sun's lowest says so.
    DrawnSky lowest(mode, [](TwilightPlan& p) {
      p.moments.atLowest = true;
      p.moments.lowestAltitudeDegrees = -8.57;
    });
    EXPECT_EQ(lowest.text.trimmedRow(2), "Sun lowest (-8.6 deg) 17:17 UTC");
    EXPECT_EQ(d.text.trimmedRow(3).substr(0, 23), "DR 50 30.0 N   4 00.0 W");
    EXPECT_EQ(Find(d.text, "Named: best three (3)").first, d.layout.textRows - 2);
    EXPECT_EQ(Find(d.text, "and best four (4)"), std::make_pair(d.layout.textRows - 1, 1));
    // The closing rows and the hint above them are the showing's.
    for (int row : {d.layout.closingRow - 1, d.layout.closingRow, d.layout.closingRow + 1}) {
      EXPECT_EQ(d.text.rowText(row).substr(68), std::string(12, ' ')) << row;
    }
  }
}

}  // namespace
}  // namespace sextavo
