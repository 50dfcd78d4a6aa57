#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "plotting/WorldRaster.h"

namespace sextavo {
namespace {

// A raster with one world unit to the pixel: x from 0 to width - 1, y from
// 0 (bottom row) to height - 1 (top row).
WorldRaster UnitRaster(int width, int height) {
  return WorldRaster(width, height, {0, 0, double(width - 1), double(height - 1)});
}

bool Set(const WorldRaster& r, int column, int row) {
  return r.raster().pixels[static_cast<std::size_t>(row) * r.raster().width + column] != 0;
}

// Row `row` (from the top) as '#' for a drawn pixel and '.' for background.
std::string RowPicture(const WorldRaster& r, int row) {
  std::string s;
  for (int c = 0; c < r.raster().width; ++c) s += Set(r, c, row) ? '#' : '.';
  return s;
}

int CountSet(const WorldRaster& r) {
  int n = 0;
  for (auto p : r.raster().pixels) n += p != 0;
  return n;
}

TEST(WorldRaster, WindowCornersAreTheCornerPixelsWithYUpward) {
  WorldRaster r(640, 480, {-360, -242, 360, 242});
  EXPECT_DOUBLE_EQ(r.column(-360), 0);
  EXPECT_DOUBLE_EQ(r.column(360), 639);
  EXPECT_DOUBLE_EQ(r.row(242), 0);
  EXPECT_DOUBLE_EQ(r.row(-242), 479);
  r.setColour(7);
  r.point(-360, 242);
  r.point(360, -242);
  r.point(0, 0);
  EXPECT_EQ(r.raster().pixels[0], 7);
  EXPECT_EQ(r.raster().pixels[479 * 640 + 639], 7);
  // (0, 0) lies on 319.5, 239.5: the half goes right and down.
  EXPECT_EQ(r.raster().pixels[240 * 640 + 320], 7);
  EXPECT_EQ(CountSet(r), 3);
}

// pixelColumn is where a point lands, or -1 / the width beside the raster:
// the sheet draws one tick or dot for each pixel column it names.
TEST(WorldRaster, PixelColumnIsWherePointsAndUprightLinesAreDrawn) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {-1e300, -inf, std::numeric_limits<double>::quiet_NaN(), -0.51, -0.5, -0.49, 0.0,
                   3.2, 3.5, 8.49, 8.5, 9.49, 9.5, 1e9, inf}) {
    SCOPED_TRACE(x);
    WorldRaster dot = UnitRaster(10, 4);
    WorldRaster upright = UnitRaster(10, 4);
    dot.point(x, 1);
    upright.line(x, 0, x, 3);
    const std::int64_t column = dot.pixelColumn(x);
    for (int c = 0; c < 10; ++c) {
      EXPECT_EQ(Set(dot, c, 2), c == column) << c;
      for (int row = 0; row < 4; ++row) EXPECT_EQ(Set(upright, c, row), c == column) << c;
    }
    if (CountSet(dot) == 0) {
      EXPECT_TRUE(column == -1 || column == 10) << column;
    }
  }
  WorldRaster r = UnitRaster(10, 4);
  EXPECT_EQ(r.pixelColumn(-0.51), -1);
  EXPECT_EQ(r.pixelColumn(-1e300), -1);
  EXPECT_EQ(r.pixelColumn(std::numeric_limits<double>::quiet_NaN()), -1);
  EXPECT_EQ(r.pixelColumn(9.5), 10);
  EXPECT_EQ(r.pixelColumn(inf), 10);
}

TEST(WorldRaster, PointsOutsideTheWindowAreNotDrawn) {
  WorldRaster r = UnitRaster(10, 10);
  for (double v : {-1.0, 9.6, 1e9, -1e300, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    r.point(v, 5);
    r.point(5, v);
  }
  EXPECT_EQ(CountSet(r), 0);
}

// Each sight's dash pattern, one bit per pixel, the most significant bit at
// the line's first end, repeated along it.
TEST(WorldRaster, EachSightsMaskRunsAlongTheLineFromItsFirstEnd) {
  const struct {
    int sight;
    const char* sixteen;
  } cases[] = {
      {1, "################"}, {2, "#####..........."}, {3, "################"},
      {4, "#####..........."}, {5, "################"}, {6, "#####..........."},
      {7, "################"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sight);
    std::string pattern = std::string(c.sixteen) + c.sixteen + c.sixteen;
    WorldRaster right = UnitRaster(48, 3);
    right.line(0, 1, 47, 1, SightLineStyle(c.sight));
    EXPECT_EQ(RowPicture(right, 1), pattern);
    // Drawn from the right-hand end, the pattern starts there.
    WorldRaster left = UnitRaster(48, 3);
    left.line(47, 1, 0, 1, SightLineStyle(c.sight));
    EXPECT_EQ(RowPicture(left, 1), std::string(pattern.rbegin(), pattern.rend()));
    // Downward along a column, the same.
    WorldRaster down = UnitRaster(3, 48);
    down.line(1, 47, 1, 0, SightLineStyle(c.sight));
    std::string column;
    for (int row = 0; row < 48; ++row) column += Set(down, 1, row) ? '#' : '.';
    EXPECT_EQ(column, pattern);
  }
}

TEST(WorldRaster, PatternKeepsItsPlaceWhenTheFirstEndIsFarOutside) {
  // The first end 1003 pixels to the left: the pattern is 1003 pixels on
  // (1003 = 62 * 16 + 11) when it enters the raster.
  WorldRaster r = UnitRaster(32, 2);
  r.line(-1003, 0, 31, 0, 0xFF00);
  EXPECT_EQ(RowPicture(r, 1), ".....########........########...");
}

TEST(WorldRaster, DiagonalAndShallowLinesStepOnePixelAlongTheLongerAxis) {
  WorldRaster r = UnitRaster(9, 5);
  r.line(0, 4, 8, 0);  // two columns per row
  EXPECT_EQ(RowPicture(r, 0), "#........");
  EXPECT_EQ(CountSet(r), 9);
  for (int c = 0; c <= 8; ++c) {
    int row = 0;
    while (!Set(r, c, row)) ++row;
    EXPECT_EQ(row, (c + 1) / 2) << c;  // halves round toward the second end
  }
}

TEST(WorldRaster, EndsHundredsOfThousandsOutAreClippedOntoTheSameLine) {
  // A line of position at azimuth 89.999: y from -1.4e7 to +1.4e7 across
  // x = -240 .. 240 of the sheet's window. Each drawn pixel lies within half
  // a pixel of the true line, and every row of the raster is crossed.
  WorldRaster r(640, 480, {-360, -242, 360, 242});
  const double t = std::tan(89.999 * 0.0174532925199433);
  const double y1 = -16 / std::cos(89.999 * 0.0174532925199433) - 240 * t;
  const double y2 = -16 / std::cos(89.999 * 0.0174532925199433) + 240 * t;
  r.line(240, y1, -240, y2);
  int rows = 0;
  for (int row = 0; row < 480; ++row) {
    for (int c = 0; c < 640; ++c) {
      if (!Set(r, c, row)) continue;
      ++rows;
      // World y of the row's centre, then x on the line there.
      double y = 242 - row * 484.0 / 479;
      double x = 240 + (y - y1) * (-480) / (y2 - y1);
      EXPECT_NEAR(c, r.column(x), 0.51) << row;
    }
  }
  EXPECT_EQ(rows, 480);
}

TEST(WorldRaster, LinesBeyondEveryLimitAreLeftOutWithoutFailing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  WorldRaster r = UnitRaster(20, 20);
  r.line(0, nan, 10, 10);
  r.line(0, -inf, 0, inf);
  r.line(-1e300, 5, 1e300, 5.0000001);  // the ends beyond any pixel count
  r.line(1e300, 1e300, 2e300, 2e300);   // wholly outside
  r.line(30, 0, 30, 19);                // beside the raster
  // Only the long horizontal one shows: one full row.
  EXPECT_EQ(RowPicture(r, 14), std::string(20, '#'));
  EXPECT_EQ(CountSet(r), 20);
}

TEST(WorldRaster, RectangleIsAnOutline) {
  WorldRaster r = UnitRaster(6, 5);
  r.rectangle(1, 1, 4, 3);
  EXPECT_EQ(RowPicture(r, 0), "......");
  EXPECT_EQ(RowPicture(r, 1), ".####.");
  EXPECT_EQ(RowPicture(r, 2), ".#..#.");
  EXPECT_EQ(RowPicture(r, 3), ".####.");
  EXPECT_EQ(RowPicture(r, 4), "......");
}

TEST(WorldRaster, AZeroLengthLineIsOnePixel) {
  WorldRaster r = UnitRaster(5, 5);
  r.line(2, 2, 2, 2);
  r.line(3, 3, 3, 3, 0x0FFF);  // first bit off: nothing
  EXPECT_EQ(CountSet(r), 1);
  EXPECT_TRUE(Set(r, 2, 2));
}

}  // namespace
}  // namespace sextavo
