#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedConsole.h"
#include "platform/BrailleCanvas.h"
#include "plotting/SheetDrawing.h"

namespace sextavo {
namespace {

using testing::At;
using Slots = std::array<SightRecord, 8>;

const SheetLayout& kTall = SheetLayoutFor(CanvasMode::k640x480);
const SheetLayout& kFlat = SheetLayoutFor(CanvasMode::k640x200);

SightRecord Sight(double latitude, double longitude, float intercept, float azimuth) {
  SightRecord s;
  s.logReadingNm = 10;
  s.drLatitudeDegrees = latitude;
  s.drLongitudeDegrees = longitude;
  s.bodyNumber = 200;
  s.interceptNm = intercept;
  s.azimuthDegrees = azimuth;
  return s;
}

// A sight whose line lies far off the sheet: the sheet without any line.
SightRecord OffSheet(double latitude) { return Sight(latitude, 0, -1000, 0); }

WorldRaster Draw(const SheetLayout& layout, const Slots& slots, int n) {
  WorldRaster raster = NewSheetRaster(layout);
  DrawSheet(raster, layout, {slots, n});
  return raster;
}

int Nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool Set(const WorldRaster& r, int column, int row) {
  return r.raster().pixels[static_cast<std::size_t>(row) * r.raster().width + column] != 0;
}

std::set<int> SetColumns(const WorldRaster& r, int row) {
  std::set<int> columns;
  for (int c = 0; c < r.raster().width; ++c) {
    if (Set(r, c, row)) columns.insert(c);
  }
  return columns;
}

// The pixels set in `with` and not in `without`.
std::set<std::pair<int, int>> Added(const WorldRaster& with, const WorldRaster& without) {
  std::set<std::pair<int, int>> added;
  for (int row = 0; row < with.raster().height; ++row) {
    for (int c = 0; c < with.raster().width; ++c) {
      if (Set(with, c, row) && !Set(without, c, row)) added.insert({c, row});
    }
  }
  return added;
}

// Columns of the four frame squares and of the x values given.
std::set<int> Columns(const WorldRaster& r, std::initializer_list<double> xs) {
  std::set<int> columns;
  for (double x : xs) columns.insert(Nearest(r.column(x)));
  return columns;
}

std::set<int> FrameColumns(const WorldRaster& r) {
  return Columns(r, {-241, -240, -239, -238, 238, 239, 240, 241});
}

TEST(SheetGrid, AtLatitudeZeroMeridiansEveryTenMinutesTheLastOnTheFrame) {
  Slots slots{};
  slots[1] = OffSheet(0);
  WorldRaster r = Draw(kTall, slots, 1);
  // A row 5' south of the reference: no tick, no parallel, no legend there.
  std::set<int> expected = FrameColumns(r);
  auto meridians = Columns(r, {-160, -80, 80, 160});
  auto latitudeTick = Columns(r, {-2, -1, 0, 1, 2});
  expected.insert(meridians.begin(), meridians.end());
  expected.insert(latitudeTick.begin(), latitudeTick.end());
  EXPECT_EQ(SetColumns(r, Nearest(r.row(-40))), expected);
  // The minute ticks of longitude: 30 each way, every 8 units.
  std::set<int> ticks = FrameColumns(r);
  for (int a = -30; a <= 30; ++a) ticks.insert(Nearest(r.column(8.0 * a)));
  EXPECT_EQ(SetColumns(r, Nearest(r.row(3))), ticks);
}

TEST(SheetGrid, AtLatitude45TicksEvery5Point657AndFourMeridiansEachWay) {
  Slots slots{};
  slots[1] = OffSheet(45);
  WorldRaster r = Draw(kTall, slots, 1);
  const double c = std::cos(45 * 0.0174532925199433);
  std::set<int> ticks = FrameColumns(r);
  for (int a = -42; a <= 42; ++a) ticks.insert(Nearest(r.column(8 * a * c)));
  EXPECT_EQ(SetColumns(r, Nearest(r.row(3))), ticks);
  EXPECT_NEAR(8 * 42 * c, 237.59, 0.01);

  std::set<int> expected = FrameColumns(r);
  for (double x : {-226.27, -169.71, -113.14, -56.57, 56.57, 113.14, 169.71, 226.27}) {
    expected.insert(Nearest(r.column(x)));
  }
  auto latitudeTick = Columns(r, {-2, -1, 0, 1, 2});
  expected.insert(latitudeTick.begin(), latitudeTick.end());
  EXPECT_EQ(SetColumns(r, Nearest(r.row(-40))), expected);
  // The dotted parallels 10' and 20' north: a dot at every minute of
  // longitude (42 each way), the axis and latitude tick between.
  std::set<int> parallel = FrameColumns(r);
  for (int b = -42; b <= 42; ++b) {
    if (b != 0) parallel.insert(Nearest(r.column(8 * b * c)));
  }
  parallel.insert(latitudeTick.begin(), latitudeTick.end());
  EXPECT_EQ(SetColumns(r, Nearest(r.row(80))), parallel);
}

// The pixels a line of position adds to the sheet, in its own dash pattern.
struct LineCase {
  const char* name;
  float intercept;
  float azimuth;
};

TEST(SheetLines, NorthAndSouthAzimuthsGiveTheSameParallelFiveMilesSouth) {
  Slots base{};
  base[1] = OffSheet(40);
  Slots north = base;
  north[1] = Sight(40, 0, 5, 0);  // 5 nm away from a body due north
  Slots south = base;
  south[1] = Sight(40, 0, -5, 180);  // 5 nm toward a body due south
  WorldRaster without = Draw(kTall, base, 1);
  WorldRaster a = Draw(kTall, north, 1);
  WorldRaster b = Draw(kTall, south, 1);
  EXPECT_EQ(a.raster().pixels, b.raster().pixels);
  // From x = 240 westward, solid (sight 1).
  const int row = Nearest(a.row(-40));
  const int first = Nearest(a.column(240));
  const int last = Nearest(a.column(-240));
  for (auto [column, r] : Added(a, without)) {
    EXPECT_EQ(r, row);
    EXPECT_GE(column, last);
    EXPECT_LE(column, first);
  }
  for (int column = last; column <= first; ++column) EXPECT_TRUE(Set(a, column, row)) << column;
}

TEST(SheetLines, EastAndWestAzimuthsGiveMeridiansTwoMilesAway) {
  for (auto [azimuth, x] : {std::pair{90.0f, -16.0}, {270.0f, 16.0}}) {
    SCOPED_TRACE(azimuth);
    for (const SheetLayout* layout : {&kTall, &kFlat}) {
      Slots base{};
      base[1] = OffSheet(10);
      Slots slots = base;
      slots[1] = Sight(10, 0, 2, azimuth);
      WorldRaster without = Draw(*layout, base, 1);
      WorldRaster with = Draw(*layout, slots, 1);
      auto added = Added(with, without);
      ASSERT_FALSE(added.empty());
      for (auto [column, row] : added) EXPECT_EQ(column, Nearest(with.column(x)));
      // Top to bottom of the raster, solid (sight 1).
      const int column = Nearest(with.column(x));
      for (int row = 0; row < layout->height; ++row) EXPECT_TRUE(Set(with, column, row)) << row;
    }
  }
}

TEST(SheetLines, TheFlatSheetsSlopeIsDividedBy2Point7) {
  Slots base{};
  base[1] = OffSheet(0);
  Slots slots = base;
  slots[1] = Sight(0, 0, 0, 45);  // through the reference, rising to the west
  WorldRaster with = Draw(kFlat, slots, 1);
  WorldRaster without = Draw(kFlat, base, 1);
  auto added = Added(with, without);
  // From frame to frame (x = -240 and 240 lie on it).
  ASSERT_FALSE(added.empty());
  EXPECT_LE(added.begin()->first, Nearest(with.column(-220)));
  EXPECT_GE(added.rbegin()->first, Nearest(with.column(220)));
  for (auto [column, row] : added) {
    double x = -360 + column * 720.0 / 639;
    EXPECT_NEAR(row, with.row(-x / 2.7), 0.51) << column;
  }
}

TEST(SheetLines, AnAzimuthNextTo090IsDrawnAcrossTheWholeSheet) {
  // tan Z of 89.9999 degrees puts the ends some 1.4e8 units above and below.
  Slots base{};
  base[1] = OffSheet(0);
  Slots slots = base;
  slots[1] = Sight(0, 0, 3, 89.9999f);
  for (const SheetLayout* layout : {&kTall, &kFlat}) {
    WorldRaster with = Draw(*layout, slots, 1);
    auto added = Added(with, Draw(*layout, base, 1));
    std::set<int> rows;
    for (auto [column, row] : added) {
      EXPECT_NEAR(column, with.column(-24), 1.0);
      rows.insert(row);
    }
    EXPECT_GT(rows.size(), static_cast<std::size_t>(layout->height / 3));
  }
}

TEST(SheetLines, OnlySightsOneToNAreDrawnAndAllSixLegendSamples) {
  Slots slots{};
  slots[1] = Sight(20, 0, -7, 0);   // 7 nm north: y = 56
  slots[2] = Sight(20, 0, -13, 0);  // sight 2 exists but n = 1
  WorldRaster r = Draw(kTall, slots, 1);
  Slots base{};
  base[1] = OffSheet(20);
  auto added = Added(r, Draw(kTall, base, 1));
  for (auto [column, row] : added) EXPECT_EQ(row, Nearest(r.row(56)));
  EXPECT_FALSE(added.empty());
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const int row = Nearest(r.row(kTall.legendY[k - 1]));
    const int first = Nearest(r.column(-330));
    const int last = Nearest(r.column(-260));
    for (int column = first; column <= last; ++column) {
      bool on = (SightLineStyle(k) >> (15 - (column - first) % 16)) & 1;
      EXPECT_EQ(Set(r, column, row), on) << column;
    }
    // Its text row is the one just above the label's.
    EXPECT_EQ(row / 16 + 1, kTall.sightLabelRows[k - 1] - 1);
  }
}

// Near a pole a minute of longitude shrinks to nothing: the grid of
// meridians crowds toward the north-south axis, but stays inside the frame
// (nothing of it beyond the frame's columns but the legend's samples), and
// a line of position is still drawn from frame to frame where it belongs.
TEST(SheetLines, CloseToThePoleTheGridStaysBoundedAndLinesAreDrawn) {
  for (const SheetLayout* layout : {&kTall, &kFlat}) {
    for (double latitude : {89.9999, 90.0, -90.0}) {
      SCOPED_TRACE(::testing::Message() << (layout == &kTall ? "tall " : "flat ") << latitude);
      Slots base{};
      base[1] = OffSheet(latitude);
      Slots slots{};
      slots[1] = Sight(latitude, 0, 1, 30);
      WorldRaster without = Draw(*layout, base, 1);
      WorldRaster with = Draw(*layout, slots, 1);
      // The grid: every pixel set lies within the frame's columns, or is a
      // legend sample's.
      const int left = Nearest(without.column(-241));
      const int right = Nearest(without.column(241));
      const int legendLeft = Nearest(without.column(-330));
      const int legendRight = Nearest(without.column(-260));
      std::set<int> legendRows;
      for (double y : layout->legendY) legendRows.insert(Nearest(without.row(y)));
      int beyond = 0;
      for (int row = 0; row < layout->height; ++row) {
        for (int column = 0; column < 640; ++column) {
          if (!Set(without, column, row) || (column >= left && column <= right)) continue;
          const bool legend =
              legendRows.count(row) == 1 && column >= legendLeft && column <= legendRight;
          beyond += !legend;
        }
      }
      EXPECT_EQ(beyond, 0);
      // The line: y = -8 a / cos Z - x tan Z (y / 2.7 on the flat sheet),
      // a = 1 nm away from a body at 030. Each column from frame to frame
      // has the line's pixel where its dash is on (16 pixels of sight 1's
      // 0xFF00 from x = 240 westward), set by it or by the grid before it.
      const double tan30 = std::tan(30 * 0.0174532925199433);
      const double cos30 = std::cos(30 * 0.0174532925199433);
      const int first = Nearest(with.column(240));
      const int last = Nearest(with.column(-240));
      int drawn = 0;
      for (int column = last; column <= first; ++column) {
        const double x = -360 + column * 720.0 / 639;
        const double y = -layout->unitsPerMileY / cos30 - x * tan30 / layout->slopeDivisor;
        const int row = Nearest(with.row(y));
        const bool dash = (first - column) % 16 < 8;
        bool near = false;
        for (int dr = -1; dr <= 1; ++dr) near = near || Set(with, column, row + dr);
        if (dash) {
          EXPECT_TRUE(near) << column;
          drawn += near && !Set(without, column, row);
        }
      }
      EXPECT_GT(drawn, 100) << "the line's own pixels";
      // And nothing of it elsewhere.
      for (auto [column, row] : Added(with, without)) {
        const double x = -360 + column * 720.0 / 639;
        const double y = -layout->unitsPerMileY / cos30 - x * tan30 / layout->slopeDivisor;
        EXPECT_NEAR(row, with.row(y), 1.5) << column;
      }
    }
  }
}

// FNV-1a of a raster's pixels.
std::uint64_t PixelHash(const WorldRaster& r) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint8_t p : r.raster().pixels) hash = (hash ^ p) * 1099511628211ull;
  return hash;
}

// Near a pole thousands of minute ticks and grid points share a pixel
// column, and each column is drawn once. The sheets must stay the rasters
// drawn when every tick and point was drawn on its own: these hashes are of
// those rasters (three lines of position about the latitude, 4.5 W), drawn
// with every column of ticks and points drawn in full.
TEST(SheetGrid, NearThePoleEachColumnDrawnOnceGivesTheSameSheet) {
  const struct {
    const SheetLayout& layout;
    double latitude;
    std::uint64_t hash;
  } cases[] = {
      {kTall, 0, 0xf2bd0635fce4d8de},       {kFlat, 0, 0xd6cceaa6ec44a6f1},
      {kTall, 86, 0x978cbe7fdfc0c375},      {kFlat, 86, 0xa7c2d560d3d3ec13},
      {kTall, 89.99, 0x20730aa3e1fec9fa},   {kFlat, 89.99, 0xaa3dc366e7de161e},
      {kTall, -89.99, 0x20730aa3e1fec9fa},  {kFlat, -89.99, 0xaa3dc366e7de161e},
      {kTall, 89.9999, 0x100e5a084dd8b7e0}, {kFlat, 89.9999, 0x0ffb5cb69b1522fd},
      {kTall, 90, 0x1afc3c840e4089cc},      {kFlat, 90, 0x3156e5ca78b50936},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latitude);
    Slots slots{};
    for (int k = 1; k <= 3; ++k) {
      slots[k] = {float(100 + k), c.latitude,   4.5, 2460370.0 + k, 200,
                  float(k - 2.5), float(50 * k)};
    }
    EXPECT_EQ(PixelHash(Draw(c.layout, slots, 3)), c.hash)
        << (&c.layout == &kTall ? "tall" : "flat");
  }
}

TEST(SheetOverlayDrawing, CrossAtTheBestPositionAndTheEllipseAroundIt) {
  Slots slots{};
  slots[1] = Sight(30, 0, 2, 30);
  WorldRaster plain = Draw(kTall, slots, 1);
  WorldRaster with = Draw(kTall, slots, 1);
  SheetOverlay overlay;
  overlay.best = {.eastNm = 3,
                  .northNm = -2,
                  .hasEllipse = true,
                  .semiMajorNm = 4,
                  .semiMinorNm = 1.5,
                  .majorAxisBearingDeg = 60};
  DrawSheetOverlay(with, kTall, overlay);
  // The colour of the pixel of (x, y), or the overlay's when a pixel next to
  // it has it (a chord may pass half a pixel beside its vertex).
  auto colourAt = [&](double x, double y) {
    const int row = Nearest(with.row(y));
    const int column = Nearest(with.column(x));
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        if (with.raster().pixels[(row + dr) * 640 + column + dc] == kTall.overlayColour) {
          return kTall.overlayColour;
        }
      }
    }
    return with.raster().pixels[row * 640 + column];
  };
  // The centre and the arms of the cross, a mile each way.
  EXPECT_EQ(colourAt(24, -16), kTall.overlayColour);
  EXPECT_EQ(colourAt(24 + 8, -16), kTall.overlayColour);
  EXPECT_EQ(colourAt(24, -16 + 8), kTall.overlayColour);
  // The ends of the axes: 4 nm along 060 and 1.5 nm along 150 from the centre.
  const double s = std::sin(60 * 0.0174532925199433);
  const double c = std::cos(60 * 0.0174532925199433);
  EXPECT_EQ(colourAt(24 + 32 * s, -16 + 32 * c), kTall.overlayColour);
  EXPECT_EQ(colourAt(24 - 32 * s, -16 - 32 * c), kTall.overlayColour);
  EXPECT_EQ(colourAt(24 + 12 * c, -16 - 12 * s), kTall.overlayColour);
  // Inside the ellipse, off the cross: nothing of the overlay.
  EXPECT_NE(colourAt(24 + 4, -16 + 4), kTall.overlayColour);
  // Everything else is the sheet as it was.
  for (std::size_t i = 0; i < plain.raster().pixels.size(); ++i) {
    if (with.raster().pixels[i] != kTall.overlayColour) {
      EXPECT_EQ(with.raster().pixels[i], plain.raster().pixels[i]) << i;
    }
  }
}

TEST(SheetOverlayDrawing, WithoutAnEllipseOnlyTheCross) {
  Slots slots{};
  slots[1] = OffSheet(0);
  WorldRaster with = Draw(kFlat, slots, 1);
  SheetOverlay overlay;
  overlay.best.eastNm = -1;
  overlay.best.northNm = 1;
  DrawSheetOverlay(with, kFlat, overlay);
  auto added = Added(with, Draw(kFlat, slots, 1));
  for (auto [column, row] : added) {
    bool across = row == Nearest(with.row(3));
    bool upright = column == Nearest(with.column(-8));
    EXPECT_TRUE(across || upright) << column << "," << row;
  }
  EXPECT_FALSE(added.empty());
}

// With a suspect, the fix of the other sights: a diagonal cross and a dashed
// ellipse, in a colour of its own on the 16-colour sheet; on the two-colour
// sheet its marks alone tell it from the best fix.
TEST(SheetOverlayDrawing, TheFixWithoutTheSuspectIsADiagonalCrossAndADashedEllipse) {
  for (const SheetLayout* layout : {&kTall, &kFlat}) {
    SCOPED_TRACE(layout == &kTall ? "tall" : "flat");
    Slots slots{};
    slots[1] = OffSheet(30);
    WorldRaster plain = Draw(*layout, slots, 1);
    WorldRaster with = Draw(*layout, slots, 1);
    const SheetFixMark best{.eastNm = -12,
                            .northNm = 5,
                            .hasEllipse = true,
                            .semiMajorNm = 6,
                            .semiMinorNm = 4,
                            .majorAxisBearingDeg = 20};
    const SheetFixMark others{.eastNm = 10,
                              .northNm = -4,
                              .hasEllipse = true,
                              .semiMajorNm = 5,
                              .semiMinorNm = 3,
                              .majorAxisBearingDeg = 120};
    SheetOverlay overlay;
    overlay.best = best;
    overlay.hasOthers = true;
    overlay.others = others;
    DrawSheetOverlay(with, *layout, overlay);
    const double mileY = layout->unitsPerMileY;
    // The colour drawn at the pixel of (x, y) or next to it, 0 for none
    // (beyond the sheet as it was).
    auto markAt = [&](double x, double y) -> int {
      const int row = Nearest(with.row(y));
      const int column = Nearest(with.column(x));
      for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
          const std::size_t i = static_cast<std::size_t>(row + dr) * 640 + column + dc;
          if (with.raster().pixels[i] != plain.raster().pixels[i]) return with.raster().pixels[i];
        }
      }
      return 0;
    };
    const int othersColour = layout->othersColour;
    if (layout == &kTall) {
      EXPECT_NE(layout->othersColour, layout->overlayColour);
    }
    // The diagonal cross, a mile each way: its corners, and not the ends of
    // an upright one.
    const double x = 8 * others.eastNm;
    const double y = mileY * others.northNm;
    EXPECT_EQ(markAt(x, y), othersColour);
    EXPECT_EQ(markAt(x + 8, y + mileY), othersColour);
    EXPECT_EQ(markAt(x - 8, y + mileY), othersColour);
    EXPECT_EQ(markAt(x + 8, y), 0);
    EXPECT_EQ(markAt(x, y - mileY), 0);
    // The best fix keeps its upright cross.
    EXPECT_EQ(markAt(8 * best.eastNm + 8, mileY * best.northNm), layout->overlayColour);
    EXPECT_EQ(markAt(8 * best.eastNm + 8, mileY * best.northNm + mileY), 0);
    // Around each ellipse, drawn alone: the solid one is drawn all the way,
    // the dashed one about half of it (less the ends of the gaps).
    WorldRaster alone = NewSheetRaster(*layout);
    DrawSheetOverlay(alone, *layout, overlay);
    auto drawnAround = [&](const SheetFixMark& m) {
      int drawn = 0;
      constexpr int kSamples = 400;
      const double b = m.majorAxisBearingDeg * 0.0174532925199433;
      for (int i = 0; i < kSamples; ++i) {
        const double t = 6.283185307179586 * i / kSamples;
        const double along = m.semiMajorNm * std::cos(t);
        const double across = m.semiMinorNm * std::sin(t);
        const double px = 8 * (m.eastNm + along * std::sin(b) + across * std::cos(b));
        const double py = mileY * (m.northNm + along * std::cos(b) - across * std::sin(b));
        // The pixel of the point or one beside it: a chord may pass half a
        // pixel inside its arc.
        const int row = Nearest(alone.row(py));
        const int column = Nearest(alone.column(px));
        bool near = false;
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            near = near || Set(alone, column + dc, row + dr);
          }
        }
        drawn += near;
      }
      return static_cast<double>(drawn) / kSamples;
    };
    EXPECT_GT(drawnAround(best), 0.97);
    const double dashed = drawnAround(others);
    EXPECT_GT(dashed, 0.45);
    EXPECT_LT(dashed, 0.8);
  }
}

// The text of the sheet, row by row.
std::string Row(const Screen& s, int r) { return s.trimmedRow(r); }

// The flat sheet's dotted grid has a point every 2 minutes along it, so
// that in Braille it stays lighter than the lines: at latitude 0 a minute is
// 8 units of x and 3 of y.
TEST(SheetGrid, TheFlatSheetsGridHasAPointEveryTwoMinutes) {
  Slots slots{};
  slots[1] = OffSheet(0);
  WorldRaster r = Draw(kFlat, slots, 1);
  const std::set<int> tick = Columns(r, {-2, -1, 0, 1, 2});
  // 1' south: the latitude tick alone between the frames; 2' south: the
  // meridians' points too.
  std::set<int> oneSouth = FrameColumns(r);
  oneSouth.insert(tick.begin(), tick.end());
  EXPECT_EQ(SetColumns(r, Nearest(r.row(-3))), oneSouth);
  std::set<int> twoSouth = oneSouth;
  for (double x : {-160, -80, 80, 160}) twoSouth.insert(Nearest(r.column(x)));
  EXPECT_EQ(SetColumns(r, Nearest(r.row(-6))), twoSouth);
  // The parallel 10' north: a point every 2' of longitude, 16 units.
  std::set<int> parallel = oneSouth;
  for (int b = -15; b <= 15; ++b) {
    if (b != 0) parallel.insert(Nearest(r.column(16.0 * b)));
  }
  EXPECT_EQ(SetColumns(r, Nearest(r.row(30))), parallel);
}

// The two styles of the lines stay apart in Braille, whose dots are 4
// pixels across: along a row, every 16 pixels of a dashed line light two
// neighbouring dots of four and leave two dark, wherever its first dash
// begins; a solid line lights all four.
TEST(SheetLines, TheTwoStylesStayApartInBrailleWhereverADashBegins) {
  for (int sight : {1, 2}) {
    for (int start = 0; start < 16; ++start) {
      SCOPED_TRACE(::testing::Message() << "sight " << sight << " from pixel " << start);
      WorldRaster r(kCanvasWidth, 8, {0, 7, kCanvasWidth - 1.0, 0});
      r.line(start, 1, kCanvasWidth - 1, 1, SightLineStyle(sight));
      std::string dots;  // the top row of dots, left to right
      for (int cell = 0; cell < kCanvasWidth / 8; ++cell) {
        const char32_t c = BrailleCell(r.raster(), 0, cell);
        const unsigned bits = c == U' ' ? 0 : static_cast<unsigned>(c - U'\u2800');
        dots += (bits & 1u) != 0 ? '#' : '.';
        dots += (bits & 8u) != 0 ? '#' : '.';
      }
      for (std::size_t i = start / 4 + 1; i + 4 <= dots.size(); ++i) {
        const std::string four = dots.substr(i, 4);
        if (sight % 2 == 1) {
          ASSERT_EQ(four, "####") << i;
        } else {
          // Two dots together: "##..", "#..#" across two dashes, never "#.#.".
          ASSERT_EQ(std::count(four.begin(), four.end(), '#'), 2) << i << " " << four;
          ASSERT_TRUE(four != "#.#." && four != ".#.#") << i << " " << four;
        }
      }
    }
  }
}

// Each line carries its sight's number in the cell inside the frame beside
// the point where it enters: its west end, or the north end of a line
// running north and south. A cell in a text, or beside one, is passed over
// for the next one along the side or further in.
TEST(SheetNumbers, EachLineIsNumberedWhereItEntersTheFrame) {
  const struct {
    const char* what;
    float intercept, azimuth;
    int row, column;
  } cases[] = {
      // y = -40 meets the west side on pixel row 279: row 18.
      {"the parallel 5 nm south", 5, 0, 18, 15},
      // x = -16, pixel column 305 (column 39): its north end's cell, row 2,
      // is the blank between "+0" and "Deg" of the DR longitude, and every
      // cell beside it there is text: row 3.
      {"the meridian 2 nm west", 2, 90, 3, 39},
      // y = -396 - x meets the west side at y = -156, pixel row 394: row 25.
      {"a line across the south-west corner", 35, 45, 25, 15},
      // x = 16, pixel column 334 (column 42): "g" of "Deg" above.
      {"the meridian 2 nm east", 2, 270, 3, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Slots slots{};
    slots[1] = Sight(0, 0, c.intercept, c.azimuth);
    Screen text(kTall.textRows);
    WorldRaster raster = NewSheetRaster(kTall);
    WriteSheetText(text, raster, kTall, {slots, 1});
    // The number is the one cell the line adds to the text of the sheet
    // (a line that is no number draws nothing and is told nowhere).
    Slots none{};
    none[1] = Sight(0, 0, std::nanf(""), 0);
    Screen without(kTall.textRows);
    WorldRaster other = NewSheetRaster(kTall);
    WriteSheetText(without, other, kTall, {none, 1});
    std::vector<std::pair<int, int>> added;
    for (int row = 1; row <= kTall.textRows; ++row) {
      for (int column = 1; column <= Screen::kColumns; ++column) {
        if (text.cell(row, column) != without.cell(row, column)) {
          added.push_back({row, column});
        }
      }
    }
    EXPECT_EQ(added, (std::vector<std::pair<int, int>>{{c.row, c.column}}));
    EXPECT_EQ(text.cell(c.row, c.column), U'1');
  }
  // A line off the sheet has no number; two lines through one cell get two.
  Slots slots{};
  slots[1] = OffSheet(0);
  slots[2] = Sight(0, 0, 5, 0);
  slots[3] = Sight(0, 0, 5, 0);
  Screen text(kTall.textRows);
  WorldRaster raster = NewSheetRaster(kTall);
  WriteSheetText(text, raster, kTall, {slots, 3});
  EXPECT_EQ(text.cell(18, 15), U'2');
  EXPECT_EQ(text.cell(19, 15), U'3');
}

// The fix handed to the sheet is written on the frame's last row inside it,
// under the DR longitude.
TEST(SheetText, TheFixIsWrittenUnderItsName) {
  for (const SheetLayout* layout : {&kTall, &kFlat}) {
    Slots slots{};
    slots[1] = OffSheet(50);
    Screen text(layout->textRows);
    WorldRaster raster = NewSheetRaster(*layout);
    const SheetFix fix{"Best fix", {50 + 4.0 / 60, 4 + 5.9 / 60}};
    WriteSheetText(text, raster, *layout, {slots, 1}, &fix);
    EXPECT_EQ(Row(text, layout == &kTall ? 29 : 24), At(27, "Best fix  50 04.0 N   4 05.9 W"));
  }
}

TEST(SheetText, TallSheetRowsAndColumns) {
  Slots slots{};
  slots[1] = Sight(10, 20, 1, 1);
  slots[2] = Sight(-33.5125, -151.25, 1, 1);  // 33 deg 30.75 min S, 151 deg 15 min E
  Screen text(kTall.textRows);
  WorldRaster raster = NewSheetRaster(kTall);
  WriteSheetText(text, raster, kTall, {slots, 2});
  const std::pair<int, std::string> rows[] = {
      {1, ""},
      {2, At(27, "DR Long -151 Deg 15 min")},
      {4, At(4, "Legend")},
      {6, At(4, " sn #1")},
      {8, At(4, " sn #2")},
      {10, At(4, " sn #3")},
      {12, At(4, " sn #4")},
      {14, At(4, " sn #5") + std::string(60, ' ') + "DR Lat"},
      {15, At(15, "West") + std::string(44, ' ') + "East  -33 Deg"},
      // Both lines 1 nm south, from y = -3.8 at the west side of the frame
      // (row 16): sight 1's number inside the frame beside it, sight 2's in
      // the cell below, the next free one along the side.
      {16, At(4, " sn #6") + std::string(5, ' ') + "1" + std::string(53, ' ') + " 31 min"},
      {17, At(15, "2")},
      {20, At(4, "10 min")},
      {21, At(5, "Grid")},
      {28, ""},
      {30, ""},
  };
  for (const auto& [r, expected] : rows) EXPECT_EQ(Row(text, r), expected) << "row " << r;
}

TEST(SheetText, FlatSheetRowsAndColumns) {
  Slots slots{};
  slots[1] = Sight(45.25, 7.5, 1, 1);
  Screen text(kFlat.textRows);
  WorldRaster raster = NewSheetRaster(kFlat);
  WriteSheetText(text, raster, kFlat, {slots, 1});
  const std::pair<int, std::string> rows[] = {
      {1, At(4, "Legend")},
      {2, At(27, "DR Long   +7 Deg 30 min")},
      {4, At(4, " sn #1")},
      {7, At(4, " sn #2")},
      {10, At(4, " sn #3")},
      {12, At(70, "DR Lat")},
      // The line 1 nm south, from y = -1.45 at the west side (row 13).
      {13, At(4, " sn #4") + std::string(5, ' ') + "1" + std::string(53, ' ') + "+45 Deg"},
      {14, At(15, "West") + std::string(44, ' ') + "East   15 min"},
      {16, At(4, " sn #5")},
      {19, At(4, " sn #6")},
      {21, At(4, "10 min")},
      {22, At(5, "Grid")},
  };
  for (const auto& [r, expected] : rows) EXPECT_EQ(Row(text, r), expected) << "row " << r;
}

TEST(SheetText, MinutesThatWouldReadSixtyCarryIntoTheDegrees) {
  const struct {
    double longitude;
    double latitude;
    const char* drLong;
    const char* degrees;
    const char* minutes;
  } cases[] = {
      {30.9999, 0.9999, "DR Long  +31 Deg  0 min", " +1 Deg", "  0 min"},
      {30.9916, 59.9916, "DR Long  +30 Deg 59 min", "+59 Deg", " 59 min"},
      {-0.5, -0.25, "DR Long   -0 Deg 30 min", " -0 Deg", " 15 min"},
      {179.99999, -89.99999, "DR Long +180 Deg  0 min", "-90 Deg", "  0 min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drLong);
    Slots slots{};
    slots[1] = Sight(c.latitude, c.longitude, 1, 1);
    Screen text(kTall.textRows);
    WorldRaster raster = NewSheetRaster(kTall);
    WriteSheetText(text, raster, kTall, {slots, 1});
    EXPECT_EQ(Row(text, 2), At(27, c.drLong));
    EXPECT_EQ(Row(text, 15).substr(68), c.degrees);
    EXPECT_EQ(Row(text, 16).substr(68), c.minutes);
  }
}

// Six sights about 10 N, the DR of sight 6 the reference: sights 2, 3 and 5
// draw nothing inside the frame of either sheet; sight 4, 35 nm off, still
// crosses a corner, and sight 6 runs 29 nm west of the centre.
Slots OffAndOnTheSheet() {
  Slots slots{};
  slots[1] = Sight(10, 0, 2, 30);
  slots[2] = Sight(10, 0, 117.2f, 45);  // 117.2 nm away: far off both sheets
  slots[3] = Sight(10, 0, -35, 0);      // 35 nm north: beyond both frames
  slots[4] = Sight(10, 0, 35, 45);
  slots[5] = Sight(10, 0, 31, 90);  // the meridian 31 nm west
  slots[6] = Sight(10, 0, -29, 270);
  return slots;
}

TEST(SheetText, SightsWhoseLinesLieOffTheSheetAreToldWithTheirDistance) {
  const Slots slots = OffAndOnTheSheet();
  for (const SheetLayout* layout : {&kTall, &kFlat}) {
    SCOPED_TRACE(layout == &kTall ? "tall" : "flat");
    Screen text(layout->textRows);
    WorldRaster raster = NewSheetRaster(*layout);
    WriteSheetText(text, raster, *layout, {slots, 6});
    // From row 3, column 42: clear of the DR longitude above, the legend on
    // the left and the DR latitude below.
    // Sight 6's line, the meridian 29 nm west (x = -232), has its number at
    // its north end, a row inside the frame; sight 1's enters from the west
    // at y = 120 (tall, row 8) or 44 (flat, row 7).
    const std::vector<std::pair<int, std::string>> tall = {
        {2, At(15, "6") + std::string(11, ' ') + "DR Long   +0 Deg  0 min"},
        {3, At(42, "Sight 2 lies off the sheet, 117.2 nm")},
        {4, At(4, "Legend") + std::string(32, ' ') + "Sight 3 lies off the sheet, 35.0 nm"},
        {5, At(42, "Sight 5 lies off the sheet, 31.0 nm")},
        {6, At(4, " sn #1")},
        {7, ""},
        {8, At(4, " sn #2") + std::string(5, ' ') + "1"},
    };
    const std::vector<std::pair<int, std::string>> flat = {
        {1, At(4, "Legend")},
        {2, At(15, "6") + std::string(11, ' ') + "DR Long   +0 Deg  0 min"},
        {3, At(42, "Sight 2 lies off the sheet, 117.2 nm")},
        {4, At(4, " sn #1") + std::string(32, ' ') + "Sight 3 lies off the sheet, 35.0 nm"},
        {5, At(42, "Sight 5 lies off the sheet, 31.0 nm")},
        {6, ""},
        {7, At(4, " sn #2") + std::string(5, ' ') + "1"},
    };
    for (const auto& [r, expected] : layout == &kTall ? tall : flat) {
      EXPECT_EQ(Row(text, r), expected) << "row " << r;
    }
  }
}

// What the text says is what the sheet shows: a line told as off the sheet
// sets no pixel inside the frame, and every other line does.
TEST(SheetLines, ALineToldAsOffTheSheetDrawsNothingInsideTheFrame) {
  const Slots all = OffAndOnTheSheet();
  for (const SheetLayout* layout : {&kTall, &kFlat}) {
    SCOPED_TRACE(layout == &kTall ? "tall" : "flat");
    std::set<int> off;
    for (const OffSheetLine& line : LinesOffTheSheet(*layout, {all, 6})) off.insert(line.sight);
    EXPECT_EQ(off, (std::set<int>{2, 3, 5}));
    const WorldRectangle& frame = layout->frame[0];
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      Slots base{};
      base[1] = OffSheet(10);
      Slots one = base;
      one[1] = all[k];
      WorldRaster with = Draw(*layout, one, 1);
      WorldRaster without = Draw(*layout, base, 1);
      int inside = 0;
      for (auto [column, row] : Added(with, without)) {
        inside += column > Nearest(with.column(frame.x1)) &&
                  column < Nearest(with.column(frame.x2)) && row > Nearest(with.row(frame.y2)) &&
                  row < Nearest(with.row(frame.y1));
      }
      EXPECT_EQ(inside == 0, off.count(k) == 1) << inside << " pixels inside";
    }
  }
}

}  // namespace
}  // namespace sextavo
