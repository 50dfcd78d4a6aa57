// The best-fix screen. Expected numbers were worked with numpy's least
// squares on the single-precision intercepts (or by hand where said).

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <utility>
#include <vector>

#include "ScriptedConsole.h"
#include "core/Angles.h"
#include "plotting/SheetDrawing.h"
#include "sights/BestFixScreen.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

struct Line {
  float intercept;  // nautical miles, positive away
  float azimuth;    // degrees true
  std::int16_t body;
};

// Texts at columns of one row, trailing blanks removed.
std::string Placed(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string row(80, ' ');
  for (const auto& [column, text] : pieces) row.replace(column - 1, text.size(), text);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// One call of the plotting sheet, as the stand-in saw it.
struct SheetCall {
  const SightRecord* slots;
  std::size_t slotCount;
  std::int16_t sightNumber;
  bool hasOverlay;
  SheetOverlay overlay;
};

struct BestFixScreen {
  ScriptedConsole console;
  Navigator navigator{console.platform};
  FixOutcome outcome = FixOutcome::kTable;
  std::vector<SheetCall> sheets;

  // The ship lay stopped at the DR 40 N 30 W: every slot holds it.
  explicit BestFixScreen(const std::vector<Line>& lines) {
    auto& s = navigator.sights;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      s.slots[i + 1] = {static_cast<float>(100 + i),
                        40,
                        30,
                        2460377.36,
                        lines[i].body,
                        lines[i].intercept,
                        lines[i].azimuth};
    }
    s.sightNumber = static_cast<std::int16_t>(lines.size());
    s.previousSightNumber = static_cast<std::int16_t>(lines.size() - 1);
  }
  bool run() {
    return console.run([&](Platform& p) {
      p.screen.locate(22, 1);
      outcome = RunBestFix(navigator, [&](Platform&, std::span<const SightRecord> slots,
                                          std::int16_t sightNumber, const SheetOverlay* overlay) {
        sheets.push_back({slots.data(), slots.size(), sightNumber, overlay != nullptr,
                          overlay ? *overlay : SheetOverlay{}});
      });
    });
  }
  void expectRows(const std::vector<std::pair<int, std::string>>& rows) const {
    for (const auto& [r, text] : rows) EXPECT_EQ(console.row(r), text) << "row " << r;
  }
};

// The line that tells the error model of sigma and the ellipse.
const std::string kModelLine =
    At(3, "Sigma 1' (sights at sea), or the lines' spread if a 95 % test finds it wider.");

// A round of four stars, the third spoiled by 5': Polaris, Regulus, Sirius,
// Aldebaran.
const std::vector<Line> kSpoiledRound = {
    {-3.9f, 359.5f, 17}, {-4.9f, 95.9f, 85}, {-2.7f, 163.1f, 59}, {6.4f, 218.8f, 29}};

TEST(BestFixScreen, ShowsBothFixesBesideEachOtherWhenASightIsSuspect) {
  BestFixScreen f(kSpoiledRound);
  f.console.keyboard.key("Y").key("N").key("q").key("y");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kTable);
  f.expectRows({
      {1, At(29, "BEST FIX FROM ALL SIGHTS")},
      {2, ""},
      {3, Placed({{28, "All 4 sights"}, {53, "Without sight #3"}})},
      {4, Placed({{3, "The Latitude is        +40 Deg     2.0 min"}, {52, "+40 Deg     3.9 min"}})},
      {5, Placed({{3, "The Longitude is       +29 Deg    51.6 min"}, {52, "+29 Deg    53.0 min"}})},
      {6, Placed({{3, "Distance from the DR"}, {38, "6.7 nm"}, {64, "6.6 nm"}})},
      {7, Placed({{3, "True bearing from the DR"}, {37, "72.4 Deg"}, {63, "53.5 Deg"}})},
      // All four spread more than lines of 1' explain: their spread, with
      // the region of a sigma from two degrees of freedom (2 F(2, 2) = 38).
      // The other three agree within a hundredth of a mile: the assumed 1'.
      {8, Placed({{3, "Sigma of a line"}, {38, "2.6 nm"}, {64, "1.0 nm"}})},
      {9, Placed({{3, "95 % ellipse, semi-major"}, {37, "13.4 nm"}, {64, "2.3 nm"}})},
      {10, Placed({{3, "95 % ellipse, semi-minor"}, {37, "10.1 nm"}, {64, "1.8 nm"}})},
      {11, Placed({{3, "Major axis, true bearing"}, {37, "95.3 Deg"}, {62, "126.3 Deg"}})},
      {12, kModelLine},
      {13,
       Placed({{4, "SN   Body Nr"}, {19, "Int"}, {28, "Az"}, {35, "Residual"}, {61, "Residual"}})},
      {14,
       Placed({{5, "1"}, {12, "17"}, {19, "3.9 t"}, {26, "359.5"}, {38, "1.9 t"}, {64, "0.0"}})},
      {15, Placed({{5, "2"}, {12, "85"}, {19, "4.9 t"}, {27, "95.9"}, {38, "1.3 a"}, {64, "0.0"}})},
      {16, Placed({{5, "3"},
                   {12, "59"},
                   {19, "2.7 t"},
                   {26, "163.1"},
                   {38, "2.8 t"},
                   {45, "<- suspect"},
                   {64, "4.9 t"}})},
      {17,
       Placed({{5, "4"}, {12, "29"}, {19, "6.4 a"}, {26, "218.8"}, {38, "0.8 a"}, {64, "0.0"}})},
      {18, ""},
      {19, ""},
      {20, ""},
      {21, At(3, "Sight #3 is suspect: its residual is a mile or more and over three times the")},
      {22, At(3, "spread of the others. Their fix is on the right; check that sight.")},
      {23, At(20, "Press <P> for the plotting sheet with the best fix.")},
      {24, At(20, "Return to the table?       (y/n):")},
      {25, ""},
  });
  // The letters sit one column after their numbers' last digit.
  EXPECT_EQ(f.console.screen.rowText(16).substr(19, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(16).substr(38, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(4).substr(38, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(4).substr(64, 1), ".");
}

TEST(BestFixScreen, TwoSightsShowTheTwoLineFixWithoutSpread) {
  BestFixScreen f({{-5.0f, 0, 200}, {3.0f, 90, 196}});
  f.console.keyboard.key("n");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kMainMenu);
  f.expectRows({
      {3, At(28, "All 2 sights")},
      {4, At(3, "The Latitude is        +40 Deg     5.0 min")},
      {5, At(3, "The Longitude is       +30 Deg     3.9 min")},
      // 5 nm north and 3 nm west: 5.83 nm, bearing 329.04 (by hand).
      {6, Placed({{3, "Distance from the DR"}, {38, "5.8 nm"}})},
      {7, Placed({{3, "True bearing from the DR"}, {36, "329.0 Deg"}})},
      {8, ""},
      {9, ""},
      {10, ""},
      {11, ""},
      {12, ""},
      {13, Placed({{4, "SN   Body Nr"}, {19, "Int"}, {28, "Az"}, {35, "Residual"}})},
      {14, Placed({{5, "1"}, {11, "200"}, {19, "5.0 t"}, {28, "0.0"}, {38, "0.0"}})},
      {15, Placed({{5, "2"}, {11, "196"}, {19, "3.0 a"}, {27, "90.0"}, {38, "0.0"}})},
      {16, ""},
      {21, At(3, "Two lines meet in one point: neither checks the other, so no ellipse is given.")},
      {22, ""},
  });
}

TEST(BestFixScreen, ThreeSightsShowTheSizeOfTheCockedHat) {
  // By hand: the lines north = 1, east = 1, north + east = 0 (see the
  // computation's tests): the point (0.5, 0.5), corners 2.83 nm apart.
  BestFixScreen f({{-1.0f, 0, 12}, {-1.0f, 90, 59}, {0.0f, 225, 130}});
  f.console.keyboard.key("y");
  ASSERT_TRUE(f.run());
  f.expectRows({
      {2, ""},
      {3, At(28, "All 3 sights")},
      {4, At(3, "The Latitude is        +40 Deg     0.5 min")},
      {5, At(3, "The Longitude is       +29 Deg    59.3 min")},
      {6, Placed({{3, "Distance from the DR"}, {38, "0.7 nm"}})},
      {7, Placed({{3, "True bearing from the DR"}, {37, "45.0 Deg"}})},
      // Their spread, 1.0 nm on one degree of freedom, is within what lines
      // of 1' explain: the ellipse of lines of 1'.
      {8, Placed({{3, "Sigma of a line"}, {38, "1.0 nm"}})},
      {9, Placed({{3, "95 % ellipse, semi-major"}, {38, "2.4 nm"}})},
      {10, Placed({{3, "95 % ellipse, semi-minor"}, {38, "1.7 nm"}})},
      {11, Placed({{3, "Major axis, true bearing"}, {36, "135.0 Deg"}})},
      {12, kModelLine},
      {14, Placed({{5, "1"}, {12, "12"}, {19, "1.0 t"}, {28, "0.0"}, {38, "0.5 t"}})},
      {15, Placed({{5, "2"}, {12, "59"}, {19, "1.0 t"}, {27, "90.0"}, {38, "0.5 t"}})},
      {16, Placed({{5, "3"}, {11, "130"}, {19, "0.0"}, {26, "225.0"}, {38, "0.7 t"}})},
      {21, At(3, "A cocked hat of three lines cannot tell which line is wrong.")},
      {22, Placed({{3, "Size of the cocked hat"}, {38, "2.8 nm"}})},
  });
}

TEST(BestFixScreen, SixSightsFitTheScreen) {
  // Six lines a little off one point, none standing out.
  std::vector<Line> lines;
  const float scatter[] = {0.2f, -0.1f, 0.3f, -0.2f, 0.1f, -0.3f};
  for (int k = 0; k < 6; ++k) {
    const float z = 25.0f + 60.0f * static_cast<float>(k);
    const double toward = 3 * std::cos(Radians(z)) - 2 * std::sin(Radians(z));
    lines.push_back(
        {static_cast<float>(-toward) + scatter[k], z, static_cast<std::int16_t>(k + 1)});
  }
  BestFixScreen f(lines);
  ASSERT_FALSE(f.run());
  EXPECT_EQ(f.console.row(3), At(28, "All 6 sights"));
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(f.console.row(13 + k).substr(0, 5), At(5, std::to_string(k))) << k;
  }
  EXPECT_EQ(f.console.row(20), "");
  EXPECT_EQ(f.console.row(21),
            At(3, "No sight is suspect: no residual is both a mile or more and over three times"));
  EXPECT_EQ(f.console.row(22), At(3, "the spread of the other sights."));
  EXPECT_EQ(f.console.row(24), At(20, "Return to the table?       (y/n):"));
  EXPECT_EQ(f.console.row(25), "");
  EXPECT_EQ(f.console.screen.row(), 24);
  EXPECT_EQ(f.console.screen.column(), 54) << "the cursor waits after the question";
}

// Lines thousands of miles apart (a wrong body or a typed slip) give an
// ellipse wider than the Earth: its axes show as more than the picture
// holds, never as a "%" overflow.
// Three lines 3 degrees apart, the middle one 100 nm from the others: the
// fix lies 16.7 nm from the DR, within the method's reach, and its
// ellipse along the lines is wider than the Earth.
TEST(BestFixScreen, AnEllipseTooLargeForItsPictureIsShownAsMoreThanItHolds) {
  BestFixScreen f({{-50.0f, 0, 1}, {50.0f, 3, 2}, {-50.0f, 6, 3}});
  ASSERT_FALSE(f.run());
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(std::regex_search(f.console.row(row), std::regex("%[-+0-9]")), false)
        << f.console.row(row);
  }
  // The spread of 81.67 nm on one degree of freedom: 2 F(2, 1) = 399, so the
  // semi-axes are sqrt(399) x 81.67 nm over the roots of the eigenvalues of
  // A'A: 22040.7 and 942.7 nm.
  EXPECT_EQ(f.console.row(8), Placed({{3, "Sigma of a line"}, {37, "81.7 nm"}}));
  EXPECT_EQ(f.console.row(9), Placed({{3, "95 % ellipse, semi-major"}, {34, ">9999.9 nm"}}));
  EXPECT_EQ(f.console.row(10), Placed({{3, "95 % ellipse, semi-minor"}, {36, "942.7 nm"}}));
}

// Where the lines' method does not hold there is no best fix, but one
// plain line: an intercept beyond 100 nm (the first such sight named), the
// fix beyond 100 nm from the DR, or beyond a pole.
TEST(BestFixScreen, LinesBeyondTheMethodsReachGiveOnePlainLine) {
  const struct {
    std::vector<Line> lines;
    const char* line;
  } cases[] = {
      // Six sights of about 2,300 nm (a star worked far below the horizon).
      {{{2300.4f, 150, 59},
        {2301.2f, 150.5f, 59},
        {2299.8f, 151, 59},
        {2300.9f, 151.5f, 59},
        {2300.1f, 152, 59},
        {2300.6f, 152.5f, 59}},
       "Sight #1's line lies over 100 nm from the DR: no fix."},
      {{{1.0f, 0, 1}, {-100.5f, 120, 2}, {2.0f, 240, 3}},
       "Sight #2's line lies over 100 nm from the DR: no fix."},
      // Lines 10 degrees apart, 20 nm from each other: they meet 115 nm off.
      {{{0.0f, 0, 1}, {-20.0f, 10, 2}}, "The lines meet over 100 nm from the DR: no fix."},
  };
  for (const auto& c : cases) {
    BestFixScreen f(c.lines);
    f.console.keyboard.key("p").key("y");
    ASSERT_TRUE(f.run()) << c.line;
    EXPECT_EQ(f.outcome, FixOutcome::kTable);
    f.expectRows({
        {1, At(29, "BEST FIX FROM ALL SIGHTS")},
        {4, At(3, c.line)},
        {5, ""},
        {6, At(20, "Return to the table?       (y/n):")},
    });
    EXPECT_EQ(f.console.find("Latitude"), 0) << c.line;
    EXPECT_TRUE(f.sheets.empty()) << "no sheet without a fix";
  }
}

TEST(BestFixScreen, LinesCrossingAtSmallAnglesAreShownWithACaution) {
  BestFixScreen f({{-1.0f, 0, 1}, {0.5f, 15, 2}, {-0.3f, 8, 3}, {0.2f, 185, 4}});
  ASSERT_FALSE(f.run());
  EXPECT_EQ(f.console.row(2),
            At(8, "The LOPs cross at less than 20 degrees: use this fix with caution!"));
  EXPECT_EQ(f.console.row(4).substr(0, 17), At(3, "The Latitude is"));
}

TEST(BestFixScreen, NearlyParallelLinesGiveAPlainMessage) {
  BestFixScreen f({{-1.0f, 40, 1}, {0.5f, 42, 2}, {-0.3f, 221, 3}});
  f.console.keyboard.key("p").key("y");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kTable);
  f.expectRows({
      {1, At(29, "BEST FIX FROM ALL SIGHTS")},
      {5, At(10, "The lines of position are nearly parallel: they give no best fix.")},
      {6, At(10, "Their azimuths lie within 5 degrees of one another or the reciprocals.")},
      {7, ""},
      {8, At(20, "Return to the table?       (y/n):")},
  });
  EXPECT_EQ(f.console.find("Latitude"), 0);
  EXPECT_TRUE(f.sheets.empty()) << "no sheet without a fix";
}

// A fix on the sheet as numpy worked it, to a millionth.
void ExpectMark(const SheetFixMark& mark, const SheetFixMark& expected) {
  EXPECT_NEAR(mark.eastNm, expected.eastNm, 1e-6);
  EXPECT_NEAR(mark.northNm, expected.northNm, 1e-6);
  EXPECT_EQ(mark.hasEllipse, expected.hasEllipse);
  EXPECT_NEAR(mark.semiMajorNm, expected.semiMajorNm, 1e-6);
  EXPECT_NEAR(mark.semiMinorNm, expected.semiMinorNm, 1e-6);
  EXPECT_NEAR(mark.majorAxisBearingDeg, expected.majorAxisBearingDeg, 1e-6);
}

TEST(BestFixScreen, PShowsTheSheetWithTheBestFixAndComesBack) {
  BestFixScreen f(kSpoiledRound);
  f.console.keyboard.key("p").key("P").key("n");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kMainMenu);
  ASSERT_EQ(f.sheets.size(), 2u);
  for (const SheetCall& call : f.sheets) {
    EXPECT_EQ(call.slots, f.navigator.sights.slots.data()) << "the register's own slots";
    EXPECT_EQ(call.slotCount, SightRegister::kSlots);
    EXPECT_EQ(call.sightNumber, 4);
    ASSERT_TRUE(call.hasOverlay);
    // The fix of all four sights and, beside it, the one without the suspect.
    ExpectMark(call.overlay.best, {.eastNm = 6.4316599388489895,
                                   .northNm = 2.0377847840561842,
                                   .hasEllipse = true,
                                   .semiMajorNm = 13.35394199936667,
                                   .semiMinorNm = 10.11075055494597,
                                   .majorAxisBearingDeg = 95.26887839152643});
    ASSERT_TRUE(call.overlay.hasOthers);
    ExpectMark(call.overlay.others, {.eastNm = 5.32773087,
                                     .northNm = 3.93943668,
                                     .hasEllipse = true,
                                     .semiMajorNm = 2.3289055138001657,
                                     .semiMinorNm = 1.7779646239861229,
                                     .majorAxisBearingDeg = 126.32767864178156});
  }
  EXPECT_EQ(f.console.row(1), At(29, "BEST FIX FROM ALL SIGHTS")) << "drawn again after the sheet";
  EXPECT_EQ(f.console.row(16).substr(44, 10), "<- suspect");
}

// The sheet itself, on both surfaces: the best fix in its colour and, apart
// from it, the fix without the suspect in a colour of its own (640 x 480) or
// with its own marks (640 x 200, one colour).
TEST(BestFixScreen, TheSheetShowsTheFixWithoutTheSuspectBesideTheBestFix) {
  for (CanvasMode mode : {CanvasMode::k640x480, CanvasMode::k640x200}) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    BestFixScreen f(kSpoiledRound);
    f.console.canvas.setSettableModes({mode});
    f.console.keyboard.key("p");
    if (mode == CanvasMode::k640x480) {
      f.console.keyboard.line("");
    } else {
      f.console.keyboard.key("c");
    }
    f.console.keyboard.key("y");
    ASSERT_TRUE(f.console.run([&](Platform&) { f.outcome = RunBestFix(f.navigator); }));
    ASSERT_EQ(f.console.canvas.shown().size(), 1u);
    const ScriptedCanvas::Shown& shown = f.console.canvas.shown()[0];
    const SheetLayout& layout = SheetLayoutFor(mode);
    // The sheet of the register drawn alone, to tell the fixes' pixels.
    WorldRaster plain = NewSheetRaster(layout);
    DrawSheet(plain, layout, {f.navigator.sights.slots, 4});
    SheetOverlay bestOnly = OverlayOf(ComputeBestFix(f.navigator.sights));
    bestOnly.hasOthers = false;
    WorldRaster withBest = plain;
    DrawSheetOverlay(withBest, layout, bestOnly);
    int best = 0;
    int others = 0;
    for (std::size_t i = 0; i < shown.raster.pixels.size(); ++i) {
      const std::uint8_t p = shown.raster.pixels[i];
      if (p == layout.overlayColour && withBest.raster().pixels[i] == p) ++best;
      if (p == layout.othersColour && withBest.raster().pixels[i] != p &&
          plain.raster().pixels[i] == 0) {
        ++others;
      }
    }
    EXPECT_GT(best, 100);
    EXPECT_GT(others, 40) << "the fix without sight #3 and its dashed ellipse";
    if (mode == CanvasMode::k640x480) {
      EXPECT_NE(layout.othersColour, layout.overlayColour);
    }
    EXPECT_EQ(f.console.row(1), At(29, "BEST FIX FROM ALL SIGHTS"));
  }
}

TEST(BestFixScreen, TheSheetOfTwoSightsHasTheCrossAlone) {
  BestFixScreen f({{-5.0f, 0, 200}, {3.0f, 90, 196}});
  f.console.keyboard.key("p").key("y");
  ASSERT_TRUE(f.run());
  ASSERT_EQ(f.sheets.size(), 1u);
  EXPECT_NEAR(f.sheets[0].overlay.best.northNm, 5, 1e-9);
  EXPECT_NEAR(f.sheets[0].overlay.best.eastNm, -3, 1e-9);
  EXPECT_FALSE(f.sheets[0].overlay.best.hasEllipse);
  EXPECT_EQ(f.sheets[0].overlay.best.semiMajorNm, 0);
  EXPECT_FALSE(f.sheets[0].overlay.hasOthers);
}

TEST(BestFixScreen, WithoutAnEarlierSightSaysSorryAndGoesToTheMenu) {
  BestFixScreen f({{-5.0f, 0, 200}});
  f.console.keyboard.line("");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kMainMenu);
  EXPECT_EQ(f.console.row(23), At(10, "Sorry, no other sights available"));
  EXPECT_EQ(f.console.row(24), "         Press return for the main menu:");
  EXPECT_TRUE(f.console.keyboard.empty());
}

}  // namespace
}  // namespace sextavo
