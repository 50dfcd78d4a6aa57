// The best-fix screen. Expected numbers were worked with numpy's least
// squares on the single-precision intercepts (or by hand where said).

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <utility>
#include <vector>

#include "ScriptedConsole.h"
#include "core/Angles.h"
#include "core/PositionText.h"
#include "plotting/SheetDrawing.h"
#include "sights/BestFixScreen.h"

namespace sextavo {
namespace {

using testing::At;
using testing::Placed;
using testing::ScriptedConsole;

struct Line {
  float intercept;  // nautical miles, positive away
  float azimuth;    // degrees true
  std::int16_t body;
};

// One call of the plotting sheet, as the stand-in saw it.
struct SheetCall {
  const SightRecord* slots;
  std::size_t slotCount;
  std::int16_t sightNumber;
  bool hasOverlay;
  SheetOverlay overlay;
  SheetFix fix;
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
      outcome = RunBestFix(
          navigator, [&](Platform&, std::span<const SightRecord> slots, std::int16_t sightNumber,
                         const SheetOverlay* overlay, const SheetFix* fix) {
            sheets.push_back({slots.data(), slots.size(), sightNumber, overlay != nullptr,
                              overlay ? *overlay : SheetOverlay{}, fix ? *fix : SheetFix{}});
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

// The heading of the table of sights from three sights on, with and without
// the residuals of a second fix.
const std::string kHeadingWithSecondResidual = Placed({{4, "SN   Body Nr"},
                                                       {19, "Int"},
                                                       {28, "Az"},
                                                       {35, "Residual"},
                                                       {61, "Residual"},
                                                       {70, "Can hide"}});
const std::string kHeadingOfThree =
    Placed({{4, "SN   Body Nr"}, {19, "Int"}, {28, "Az"}, {35, "Residual"}, {70, "Can hide"}});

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
      {8, ""},
      // All four spread more than lines of 1' explain: their spread, with
      // the region of a sigma from two degrees of freedom (2 F(2, 2) = 38).
      // The other three agree within a hundredth of a mile: the assumed 1'.
      {9, Placed({{3, "Sigma of a line"}, {38, "2.6 nm"}, {64, "1.0 nm"}})},
      {10, Placed({{3, "95 % ellipse, semi-major"}, {37, "13.4 nm"}, {64, "2.3 nm"}})},
      {11, Placed({{3, "95 % ellipse, semi-minor"}, {37, "10.1 nm"}, {64, "1.8 nm"}})},
      {12, Placed({{3, "Major axis, true bearing"}, {37, "95.3 Deg"}, {62, "126.3 Deg"}})},
      {13, kModelLine},
      {14, kHeadingWithSecondResidual},
      // The last column: 2.8016 / sqrt(r), r from numpy 0.6037, 0.3139,
      // 0.5650 and 0.5173; 5.0002 for the second shows as 5.0, not over 5.
      {15, Placed({{5, "1"},
                   {12, "17"},
                   {19, "3.9 t"},
                   {26, "359.5"},
                   {38, "1.9 t"},
                   {64, "0.0"},
                   {75, "3.6"}})},
      {16, Placed({{5, "2"},
                   {12, "85"},
                   {19, "4.9 t"},
                   {27, "95.9"},
                   {38, "1.3 a"},
                   {64, "0.0"},
                   {75, "5.0"}})},
      {17, Placed({{5, "3"},
                   {12, "59"},
                   {19, "2.7 t"},
                   {26, "163.1"},
                   {38, "2.8 t"},
                   {45, "<- suspect"},
                   {64, "4.9 t"},
                   {75, "3.7"}})},
      {18, Placed({{5, "4"},
                   {12, "29"},
                   {19, "6.4 a"},
                   {26, "218.8"},
                   {38, "0.8 a"},
                   {64, "0.0"},
                   {75, "3.9"}})},
      {19, ""},
      {20, ""},
      // numpy: c 0.772' within t(97.5 %, 1) x 1.850' = 23.5'.
      {21, At(3, "Common error c +0.8' (within its 95 % bound): press <C> for its fix.")},
      {22, At(3, "Sight #3 is suspect: its residual is a mile or more and over three times the")},
      {23, At(3, "spread of the others. Their fix is on the right; check that sight.")},
      {24, At(3, "Press <P> for the plotting sheet with the best fix, <K> for a known position.")},
      {25, At(20, "Return to the table?       (y/n):")},
  });
  // The letters sit one column after their numbers' last digit.
  EXPECT_EQ(f.console.screen.rowText(17).substr(19, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(17).substr(38, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(4).substr(38, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(4).substr(64, 1), ".");
  EXPECT_EQ(f.console.screen.rowText(15).substr(75, 1), ".");
}

// "C" puts the fix allowing for a common error of all four in the place of
// the fix without the suspect, and back (numpy's least squares of the rows
// cos Z, sin Z, 1). The spoiled line leaves them spread by 3.4 nm on one
// degree of freedom: 2 F(2, 1) = 399 makes a wide region.
TEST(BestFixScreen, CSwitchesToTheFixAllowingForACommonErrorAndBack) {
  BestFixScreen f(kSpoiledRound);
  f.console.keyboard.key("c");
  ASSERT_FALSE(f.run());
  f.expectRows({
      {3, Placed({{28, "All 4 sights"}, {53, "Allowing for c"}})},
      {4, Placed({{3, "The Latitude is        +40 Deg     2.0 min"}, {52, "+40 Deg     2.3 min"}})},
      {5, Placed({{3, "The Longitude is       +29 Deg    51.6 min"}, {52, "+29 Deg    52.1 min"}})},
      {6, Placed({{3, "Distance from the DR"}, {38, "6.7 nm"}, {64, "6.5 nm"}})},
      {7, Placed({{3, "True bearing from the DR"}, {37, "72.4 Deg"}, {63, "69.2 Deg"}})},
      {8, Placed({{3, "Common error c (+: altitudes too high)"}, {63, "+0.8'"}})},
      {9, Placed({{3, "Sigma of a line"}, {38, "2.6 nm"}, {64, "3.4 nm"}})},
      {10, Placed({{3, "95 % ellipse, semi-major"}, {37, "13.4 nm"}, {63, "59.6 nm"}})},
      {11, Placed({{3, "95 % ellipse, semi-minor"}, {37, "10.1 nm"}, {63, "43.9 nm"}})},
      {12, Placed({{3, "Major axis, true bearing"}, {37, "95.3 Deg"}, {62, "102.7 Deg"}})},
      {14, kHeadingWithSecondResidual},
      // Each line's residual after c.
      {15, Placed({{5, "1"},
                   {12, "17"},
                   {19, "3.9 t"},
                   {26, "359.5"},
                   {38, "1.9 t"},
                   {64, "0.9 t"},
                   {75, "3.6"}})},
      {17, Placed({{5, "3"},
                   {12, "59"},
                   {19, "2.7 t"},
                   {26, "163.1"},
                   {38, "2.8 t"},
                   {45, "<- suspect"},
                   {64, "2.4 t"},
                   {75, "3.7"}})},
      {21, At(3, "c is within its 95 % bound of 23.5' (standard error 1.9'): maybe chance.")},
      {22, At(3, "Sight #3 is suspect: its residual is a mile or more and over three times the")},
      {23, At(3, "spread of the others. Press <C> for their fix; check that sight.")},
  });
  BestFixScreen back(kSpoiledRound);
  back.console.keyboard.key("C").key("C");
  ASSERT_FALSE(back.run());
  BestFixScreen first(kSpoiledRound);
  ASSERT_FALSE(first.run());
  EXPECT_EQ(back.console.screen.dump(), first.console.screen.dump());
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
      {13, ""},
      {14, Placed({{4, "SN   Body Nr"}, {19, "Int"}, {28, "Az"}, {35, "Residual"}})},
      {15, Placed({{5, "1"}, {11, "200"}, {19, "5.0 t"}, {28, "0.0"}, {38, "0.0"}})},
      {16, Placed({{5, "2"}, {11, "196"}, {19, "3.0 a"}, {27, "90.0"}, {38, "0.0"}})},
      {17, ""},
      {22, ""},
      {23, At(3, "Two lines meet in one point: neither checks the other, so no ellipse is given.")},
  });
}

TEST(BestFixScreen, ThreeSightsShowTheSizeOfTheCockedHat) {
  // By hand: the lines north = 1, east = 1, north + east = 0 (see the
  // computation's tests): the point (0.5, 0.5), corners 2.83 nm apart. If
  // the three share one error c: north + c = 1, east + c = 1 and
  // -(north + east) / sqrt 2 + c = 0 give c = sqrt 2 / (1 + sqrt 2) = 0.586
  // and the point (0.414, 0.414).
  BestFixScreen f({{-1.0f, 0, 12}, {-1.0f, 90, 59}, {0.0f, 225, 130}});
  f.console.keyboard.key("y");
  ASSERT_TRUE(f.run());
  f.expectRows({
      {2, ""},
      {3, Placed({{28, "All 3 sights"}, {46, "If all three lines share one error"}})},
      {4, Placed({{3, "The Latitude is        +40 Deg     0.5 min"}, {52, "+40 Deg     0.4 min"}})},
      {5, Placed({{3, "The Longitude is       +29 Deg    59.3 min"}, {52, "+29 Deg    59.5 min"}})},
      {6, Placed({{3, "Distance from the DR"}, {38, "0.7 nm"}, {64, "0.6 nm"}})},
      {7, Placed({{3, "True bearing from the DR"}, {37, "45.0 Deg"}, {63, "45.0 Deg"}})},
      {8, Placed({{3, "Common error c (+: altitudes too high)"}, {63, "+0.6'"}})},
      // Their spread, 1.0 nm on one degree of freedom, is within what lines
      // of 1' explain: the ellipse of lines of 1'. The three lines through
      // one point have none.
      {9, Placed({{3, "Sigma of a line"}, {38, "1.0 nm"}})},
      {10, Placed({{3, "95 % ellipse, semi-major"}, {38, "2.4 nm"}})},
      {11, Placed({{3, "95 % ellipse, semi-minor"}, {38, "1.7 nm"}})},
      {12, Placed({{3, "Major axis, true bearing"}, {36, "135.0 Deg"}})},
      {13, kModelLine},
      {14, kHeadingOfThree},
      // r = 1/4, 1/4 and 1/2 (by hand: A'A = [[1.5, 0.5], [0.5, 1.5]]):
      // 2.8016 / sqrt(r) = 5.6, 5.6 and 4.0 nm.
      {15, Placed({{5, "1"}, {12, "12"}, {19, "1.0 t"}, {28, "0.0"}, {38, "0.5 t"}, {75, "5.6"}})},
      {16, Placed({{5, "2"}, {12, "59"}, {19, "1.0 t"}, {27, "90.0"}, {38, "0.5 t"}, {75, "5.6"}})},
      {17, Placed({{5, "3"}, {11, "130"}, {19, "0.0"}, {26, "225.0"}, {38, "0.7 t"}, {75, "4.0"}})},
      {18, ""},
      {19, At(3, "A cocked hat of three lines cannot tell which line is wrong.")},
      {20, Placed({{3, "Size of the cocked hat"}, {38, "2.8 nm"}})},
      {21, At(3, "Sight 1 is not checked by the others: an error of up to 5.6 nm in it would")},
      {22, At(3, "not show. Sight 2 is not checked by the others: an error of up to 5.6 nm in")},
      {23, At(3, "it would not show.")},
  });
}

// Three lines at 046, 106 and 296, the first 5' off: the fix lands 5.4 nm
// from the truth, within its ellipse, and the residuals say nothing; but the
// others hardly check the first line (r = 0.018, numpy), and the screen says
// so. The point if all three share one error: numpy's solution of the three
// rows (cos Z, sin Z, 1).
TEST(BestFixScreen, ThreeSightsNameTheSightTheOthersDoNotCheck) {
  BestFixScreen f({{-5.0f, 46, 1}, {0.0f, 106, 2}, {0.0f, 296, 3}});
  ASSERT_FALSE(f.run());
  f.expectRows({
      {4, Placed({{3, "The Latitude is        +40 Deg     5.0 min"}, {52, "+40 Deg     5.7 min"}})},
      {5, Placed({{3, "The Longitude is       +29 Deg    57.4 min"}, {52, "+29 Deg    57.1 min"}})},
      {6, Placed({{3, "Distance from the DR"}, {38, "5.4 nm"}, {64, "6.1 nm"}})},
      {8, Placed({{3, "Common error c (+: altitudes too high)"}, {63, "-0.5'"}})},
      {10, Placed({{3, "95 % ellipse, semi-major"}, {38, "2.9 nm"}})},
      {11, Placed({{3, "95 % ellipse, semi-minor"}, {38, "1.6 nm"}})},
      {15, Placed({{5, "1"}, {13, "1"}, {19, "5.0 t"}, {27, "46.0"}, {38, "0.1 t"}, {74, "20.8"}})},
      {16, Placed({{5, "2"}, {13, "2"}, {19, "0.0"}, {26, "106.0"}, {38, "0.5 a"}, {75, "3.8"}})},
      {17, Placed({{5, "3"}, {13, "3"}, {19, "0.0"}, {26, "296.0"}, {38, "0.5 a"}, {75, "4.2"}})},
      {22, At(3, "Sight 1 is not checked by the others: an error of up to 20.8 nm in it would")},
      {23, At(3, "not show.")},
  });
}

// A line and its reciprocal fix the latitude twice; the third alone fixes
// the longitude (r = 0): an error of any size in it would not show.
TEST(BestFixScreen, ALineThatAloneFixesThePositionAcrossItCanHideAnyError) {
  BestFixScreen f({{-1.0f, 0, 1}, {2.0f, 180, 2}, {0.5f, 90, 3}});
  ASSERT_FALSE(f.run());
  EXPECT_EQ(f.console.row(17).substr(69), " >9999.9");
  EXPECT_EQ(f.console.row(21), At(3, "Two of its lines are parallel: the hat is open."));
  EXPECT_EQ(f.console.row(22),
            At(3, "Sight 3 is not checked by the others: an error of any size in it would not"));
  EXPECT_EQ(f.console.row(23), At(3, "show."));
}

// Five lines on one side of the sky, each 2' too high: the plain fix is
// pulled 2.9 nm off; the fix allowing for c lies at the truth (3.0 nm north
// and 2.0 nm west of the DR, 3.6 nm from it) within 0.1 nm, and c is beyond
// its bound: t(97.5 %, 2) = 4.303 x 0.070' = 0.30' (numpy).
TEST(BestFixScreen, LinesThatShareAnErrorShowTheFixAllowingForIt) {
  const float azimuths[] = {60, 100, 150, 200, 240};
  const double own[] = {0.1, -0.1, 0.05, -0.05, 0.08};
  std::vector<Line> lines;
  for (int k = 0; k < 5; ++k) {
    const double z = Radians(azimuths[k]);
    const double toward = 3 * std::cos(z) - 2 * std::sin(z) + 2.0 + own[k];
    lines.push_back({static_cast<float>(-toward), azimuths[k], static_cast<std::int16_t>(k + 1)});
  }
  BestFixScreen f(lines);
  ASSERT_FALSE(f.run());
  f.expectRows({
      {3, Placed({{28, "All 5 sights"}, {53, "Allowing for c"}})},
      {4, Placed({{3, "The Latitude is        +40 Deg     0.9 min"}, {52, "+40 Deg     3.1 min"}})},
      {5, Placed({{3, "The Longitude is       +30 Deg     1.0 min"}, {52, "+30 Deg     2.7 min"}})},
      {6, Placed({{3, "Distance from the DR"}, {38, "1.1 nm"}, {64, "3.7 nm"}})},
      {7, Placed({{3, "True bearing from the DR"}, {36, "318.0 Deg"}, {62, "326.3 Deg"}})},
      {8, Placed({{3, "Common error c (+: altitudes too high)"}, {63, "+2.1'"}})},
      // The plain fix: the lines spread by 1.75 nm, more than 1' explains
      // (2 F(2, 3) = 19.1 for the region); allowing for c, by 0.10 nm.
      {9, Placed({{3, "Sigma of a line"}, {38, "1.7 nm"}, {64, "1.0 nm"}})},
      {10, Placed({{3, "95 % ellipse, semi-major"}, {38, "5.6 nm"}, {64, "2.8 nm"}})},
      {11, Placed({{3, "95 % ellipse, semi-minor"}, {38, "4.3 nm"}, {64, "1.4 nm"}})},
      {12, Placed({{3, "Major axis, true bearing"}, {36, "150.0 Deg"}, {62, "150.0 Deg"}})},
      {14, kHeadingWithSecondResidual},
      // The residuals, plain and after c.
      {15, Placed({{5, "1"},
                   {13, "1"},
                   {19, "1.9 t"},
                   {27, "60.0"},
                   {38, "2.1 t"},
                   {64, "0.0"},
                   {75, "3.4"}})},
      {16, Placed({{5, "2"},
                   {13, "2"},
                   {19, "0.6 a"},
                   {26, "100.0"},
                   {38, "0.3 t"},
                   {64, "0.1 a"},
                   {75, "3.7"}})},
      {20, ""},
      {21, At(3, "c is beyond its 95 % bound of 0.3' (standard error 0.1'): a common error.")},
      {22, At(3, "No sight is suspect: no residual is both a mile or more and over three times")},
      {23, At(3, "the spread of the other sights.")},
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
  EXPECT_EQ(f.console.row(3), Placed({{28, "All 6 sights"}, {53, "Allowing for c"}}));
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(f.console.row(14 + k).substr(0, 5), At(5, std::to_string(k))) << k;
  }
  // The scatter has no common part (numpy: c 0.0, standard error 0.115',
  // bound t(97.5 %, 3) x 0.115' = 0.37').
  EXPECT_EQ(f.console.row(21),
            At(3, "c is within its 95 % bound of 0.4' (standard error 0.1'): maybe chance."));
  EXPECT_EQ(f.console.row(22),
            At(3, "No sight is suspect: no residual is both a mile or more and over three times"));
  EXPECT_EQ(f.console.row(23), At(3, "the spread of the other sights."));
  EXPECT_EQ(f.console.row(24),
            At(3, "Press <P> for the plotting sheet with the best fix, <K> for a known position."));
  EXPECT_EQ(f.console.row(25), At(20, "Return to the table?       (y/n):"));
  EXPECT_EQ(f.console.screen.row(), 25);
  EXPECT_EQ(f.console.screen.column(), 54) << "the cursor waits after the question";
}

// Six lines, five of them within 40 degrees and the sixth across them alone
// (r = 0.232, numpy: it can hide 5.8 nm), the second spoiled by 5': the notes
// need five rows where three are free. They are shown on pages, each note
// whole on one, turned with PgDn and PgUp; without a suspect, the note that
// there is none gives way and the others fit.
TEST(BestFixScreen, NotesThatDoNotFitAreShownOnPages) {
  const float azimuths[] = {0, 10, 20, 30, 40, 120};
  const float scatter[] = {0.2f, -0.1f, 0.3f, -0.2f, 0.1f, -0.3f};
  std::vector<Line> good;
  std::vector<Line> spoiled;
  for (int k = 0; k < 6; ++k) {
    const double toward = 3 * std::cos(Radians(azimuths[k])) - 2 * std::sin(Radians(azimuths[k]));
    const float intercept = static_cast<float>(-toward) + scatter[k];
    good.push_back({intercept, azimuths[k], static_cast<std::int16_t>(k + 1)});
    spoiled.push_back(
        {intercept + (k == 1 ? 5.0f : 0.0f), azimuths[k], static_cast<std::int16_t>(k + 1)});
  }
  const std::string sixth =
      At(3, "Sight 6 is not checked by the others: an error of up to 5.8 nm in it would");
  BestFixScreen fits(good);
  ASSERT_FALSE(fits.run());
  fits.expectRows(
      {{20, Placed({{5, "6"},
                    {13, "6"},
                    {19, "2.9 a"},
                    {26, "120.0"},
                    {38, "0.0"},
                    {64, "0.0"},
                    {75, "5.8"}})},
       // numpy: c 0.08', standard error 0.41', bound 1.30'.
       {21, At(3, "c is within its 95 % bound of 1.3' (standard error 0.4'): maybe chance.")},
       {22, sixth},
       {23, At(3, "not show.")}});

  const std::string help = At(3, "PgDn and PgUp show the other notes (page ");
  struct Page {
    std::vector<std::string> keys;
    std::string first, second, turn;
  };
  // numpy: c -2.28', bound 12.8'.
  const Page pages[] = {
      {{},
       At(3, "Common error c -2.3' (within its 95 % bound): press <C> for its fix."),
       "",
       help + "1 of 3)."},
      {{keys::kPageDown},
       At(3, "Sight #2 is suspect: its residual is a mile or more and over three times the"),
       At(3, "spread of the others. Their fix is on the right; check that sight."),
       help + "2 of 3)."},
      {{keys::kPageDown, keys::kPageDown}, sixth, At(3, "not show."), help + "3 of 3)."},
      {{keys::kPageUp}, sixth, At(3, "not show."), help + "3 of 3)."},
      {{keys::kPageDown, keys::kPageDown, keys::kPageDown},
       At(3, "Common error c -2.3' (within its 95 % bound): press <C> for its fix."),
       "",
       help + "1 of 3)."},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.keys.size());
    BestFixScreen f(spoiled);
    for (const std::string& key : page.keys) f.console.keyboard.key(key);
    ASSERT_FALSE(f.run());
    f.expectRows(
        {{20, Placed({{5, "6"},
                      {13, "6"},
                      {19, "2.9 a"},
                      {26, "120.0"},
                      {38, "0.7 a"},
                      {64, "0.0"},
                      {75, "5.8"}})},
         {21, page.first},
         {22, page.second},
         {23, page.turn},
         {24,
          At(3, "Press <P> for the plotting sheet with the best fix, <K> for a known position.")}});
  }
}

// Three lines 3 degrees apart, the middle one 100 nm from the others: the
// fix lies 16.7 nm from the DR, within the method's reach, and its ellipse
// along the lines is wider than the Earth. Its axes show as more than the
// picture holds, never as a "%" overflow.
TEST(BestFixScreen, AnEllipseTooLargeForItsPictureIsShownAsMoreThanItHolds) {
  BestFixScreen f({{-50.0f, 0, 1}, {50.0f, 3, 2}, {-50.0f, 6, 3}});
  ASSERT_FALSE(f.run());
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(std::regex_search(f.console.row(row), std::regex("%[-+0-9]")), false)
        << f.console.row(row);
    EXPECT_EQ(f.console.row(row).find('*'), std::string::npos) << f.console.row(row);
  }
  // The spread of 81.67 nm on one degree of freedom: 2 F(2, 1) = 399, so the
  // semi-axes are sqrt(399) x 81.67 nm over the roots of the eigenvalues of
  // A'A: 22040.7 and 942.7 nm.
  EXPECT_EQ(f.console.row(9).substr(0, 44), Placed({{3, "Sigma of a line"}, {37, "81.7 nm"}}));
  EXPECT_EQ(f.console.row(10).substr(0, 44),
            Placed({{3, "95 % ellipse, semi-major"}, {34, ">9999.9 nm"}}));
  EXPECT_EQ(f.console.row(11).substr(0, 44),
            Placed({{3, "95 % ellipse, semi-minor"}, {36, "942.7 nm"}}));
  // Lines 3 degrees apart can hardly tell a common error from the position:
  // the fix allowing for one would lie 72,900 nm off (numpy), far beyond the
  // method's reach. No c is shown, and a note says why.
  EXPECT_EQ(f.console.row(8), "");
  const int note = f.console.find("Allowing for a common error would put the fix over 100 nm");
  ASSERT_GT(note, 0) << f.console.screen.dump();
  EXPECT_EQ(f.console.row(note),
            At(3, "Allowing for a common error would put the fix over 100 nm from the DR, too"));
  EXPECT_EQ(f.console.row(note + 1), At(3, "far for the lines' method."));
}

// Lines 120 degrees apart share the mean of their intercepts toward (by
// hand): (30 - 25 + 9) / 3 = 4.7'.
TEST(BestFixScreen, TheCommonErrorOfLinesAllRoundIsTheMeanOfTheirIntercepts) {
  BestFixScreen f({{-30.0f, 0, 1}, {25.0f, 120, 2}, {-9.0f, 240, 3}});
  ASSERT_FALSE(f.run());
  EXPECT_EQ(f.console.row(8),
            Placed({{3, "Common error c (+: altitudes too high)"}, {63, "+4.7'"}}));
}

// Lines whose shared error would put the fix beyond a pole: at 89.5 N, the
// fix of all lines 24.6 nm north, the one allowing for a common error 40.7
// nm north (numpy), by the rows of 10, 100 and 250 degrees.
TEST(BestFixScreen, AFixAllowingForACommonErrorBeyondAPoleIsSaidSo) {
  BestFixScreen beyond({{0.0f, 10, 200}, {50.0f, 100, 200}, {50.0f, 250, 37}});
  for (int k = 1; k <= 3; ++k) beyond.navigator.sights.slots[k].drLatitudeDegrees = 89.5;
  ASSERT_FALSE(beyond.run());
  EXPECT_EQ(beyond.console.row(3), At(28, "All 3 sights"));
  EXPECT_EQ(beyond.console.row(8), "");
  EXPECT_NE(beyond.console.find("Allowing for a common error would put the fix beyond a pole: "
                                "the lines lie"),
            0)
      << beyond.console.screen.dump();
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(beyond.console.row(row).find('*'), std::string::npos) << beyond.console.row(row);
  }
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
      // Lines thousands of miles apart (a wrong body or a typed slip), and a
      // star 877' off beside two Suns.
      {{{-3000.0f, 0, 1}, {2500.0f, 120, 2}, {-900.0f, 240, 3}},
       "Sight #1's line lies over 100 nm from the DR: no fix."},
      {{{8.9f, 138.3f, 200}, {2.4f, 197.8f, 200}, {876.7f, 161.3f, 37}},
       "Sight #3's line lies over 100 nm from the DR: no fix."},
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
    EXPECT_EQ(call.overlay.suspect, 3);
    // And the fix allowing for a common error of all four (numpy).
    ASSERT_TRUE(call.overlay.hasCommonError);
    ExpectMark(call.overlay.commonError, {.eastNm = 6.071058226350137,
                                          .northNm = 2.3076964165178206,
                                          .hasEllipse = true,
                                          .semiMajorNm = 59.6093768066099,
                                          .semiMinorNm = 43.914244850720856,
                                          .majorAxisBearingDeg = 102.65337866975399});
  }
  EXPECT_EQ(f.console.row(1), At(29, "BEST FIX FROM ALL SIGHTS")) << "drawn again after the sheet";
  EXPECT_EQ(f.console.row(17).substr(44, 10), "<- suspect");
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

// The fix allowing for a common error on the sheet: a square in a colour of
// its own, dotted ellipse and all, and at the right of the sheet every mark
// drawn again beside the words that say what it is. Three lines through one
// point with one error have the square alone.
TEST(BestFixScreen, TheSheetMarksTheFixAllowingForACommonErrorAndSaysWhatItsMarkIs) {
  struct Case {
    std::vector<Line> lines;
    std::vector<std::pair<int, std::string>> legend;  // rows of the words at column 71
    bool ellipse;
  };
  const Case cases[] = {
      {kSpoiledRound,
       {{18, "best fix"},
        {20, "without"},
        {21, "sight #3"},
        {23, "allowing"},
        {24, "for one"},
        {25, "error in"},
        {26, "all lines"}},
       true},
      {{{-1.0f, 0, 12}, {-1.0f, 90, 59}, {0.0f, 225, 130}},
       {{18, "best fix"}, {20, "allowing"}, {21, "for one"}, {22, "error in"}, {23, "all lines"}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.size());
    BestFixScreen f(c.lines);
    f.console.keyboard.key("p").line("").key("y");
    ASSERT_TRUE(f.console.run([&](Platform&) { f.outcome = RunBestFix(f.navigator); }));
    ASSERT_EQ(f.console.canvas.shown().size(), 1u);
    const ScriptedCanvas::Shown& shown = f.console.canvas.shown()[0];
    ASSERT_EQ(shown.mode, CanvasMode::k640x480);
    for (const auto& [row, words] : c.legend) {
      EXPECT_EQ(shown.text.trimmedRow(row).substr(70), words) << row;
    }
    const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x480);
    const SheetOverlay overlay = OverlayOf(ComputeBestFix(f.navigator.sights));
    ASSERT_TRUE(overlay.hasCommonError);
    EXPECT_EQ(overlay.commonError.hasEllipse, c.ellipse);
    // The square's corners, a mile east and north of the fix and a mile
    // west and south, in its colour (or the best fix's, drawn over it).
    WorldRaster world = NewSheetRaster(layout);
    const auto colourAt = [&](double eastNm, double northNm) {
      const auto column = static_cast<std::size_t>(std::lround(world.column(8 * eastNm)));
      const auto row = static_cast<std::size_t>(std::lround(world.row(8 * northNm)));
      return shown.raster.pixels[row * 640 + column];
    };
    const SheetFixMark& m = overlay.commonError;
    EXPECT_EQ(colourAt(m.eastNm + 1, m.northNm + 1), layout.commonErrorColour);
    EXPECT_EQ(colourAt(m.eastNm - 1, m.northNm - 1), layout.commonErrorColour);
    EXPECT_NE(layout.commonErrorColour, layout.overlayColour);
    EXPECT_NE(layout.commonErrorColour, layout.othersColour);
    // Its mark in the legend: the square in the cells left of its first word
    // ("allowing", column 69 and about).
    int legendSquare = 0;
    const int firstRow = c.legend[c.legend.size() - 4].first;
    for (int y = (firstRow - 1) * 16; y < firstRow * 16; ++y) {
      for (int x = 67 * 8; x < 70 * 8; ++x) {
        legendSquare +=
            shown.raster.pixels[static_cast<std::size_t>(y) * 640 + x] == layout.commonErrorColour;
      }
    }
    EXPECT_GT(legendSquare, 20);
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
  // Written on the sheet: 5 nm north of 40 N and 3 nm west of 30 W, a
  // minute of longitude there 60 cos 40 = 0.766 nm.
  EXPECT_EQ(f.sheets[0].fix.name, "Best fix");
  EXPECT_EQ(PositionText(f.sheets[0].fix.position), "40 05.0 N  30 03.9 W");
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
