/*
 * Tests the fix from two lines of position, first as plain arithmetic on a sight register and then
 * through the screen that asks for the two sight numbers. Both halves build their registers mostly
 * with one helper, in which the current sight supplies the DR position and the chosen sights
 * supply intercept and azimuth. Intercepts are computed less observed altitude, so a negative one
 * lies toward the body, and longitudes are positive to the west. The screen tests script the typed
 * answers, run the dialogue and compare the rows left on the screen and the outcome returned.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedConsole.h"
#include "sightmath/Fix.h"
#include "sights/FixScreen.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// A hundredth of a minute of latitude is about 0.01 nm, ten times finer than the tenth of a minute
// the screen shows.
constexpr double kHundredthOfAMinute = 0.01 / 60;  // degrees

// A series whose current sight k holds the DR position; sights 1 and 2
// hold the two lines of position.
SightRegister TwoLines(double drLatitude, double drLongitude, float intercept1, float azimuth1,
                       float intercept2, float azimuth2) {
  // Slot 1 gets DR 0, 0 on purpose: a fix laid off from the wrong sight's DR would land far from
  // the expected place. The current sight number, 2, is what selects the real DR.
  SightRegister sights;
  sights.slots[1] = {100, 0, 0, 0, 200, intercept1, azimuth1};
  sights.slots[2] = {112, drLatitude, drLongitude, 0, 200, intercept2, azimuth2};
  sights.sightNumber = 2;
  sights.previousSightNumber = 1;
  return sights;
}

// In the first case 5 nm toward 000 raises the latitude by 5/60. The 3 nm away from 090 is 3 nm
// west, and 3 / (60 cos 40.0833) = 0.06535 degrees is added to the west longitude.
TEST(ComputeFix, CrossesTheTwoLinesFromTheCurrentDrPosition) {
  struct Case {
    const char* what;
    SightRegister sights;
    double latitude, longitude;
  };
  const Case cases[] = {
      {"north and west", TwoLines(40, 30, -5.0f, 0, 3.0f, 90), 40 + 5.0 / 60, 30.06535},
      {"south and east", TwoLines(-20.5, -150.25, 2.0f, 45, -4.0f, 160), -20.56459, -150.26864},
      // High latitude and long intercepts: the departure is turned into
      // longitude with the cosine of the fixed latitude, not of the DR's,
      // which here differs by 0.75'. Worked out by solving the two line
      // equations n cos Z + e sin Z = a as a 2 x 2 system, then
      // d(longitude) = e / (60 cos(fixed latitude)).
      {"60 N, 25 toward on 000, 30 away on 090", TwoLines(60, 20, -25.0f, 0, 30.0f, 90), 60.416667,
       21.012784},
      {"60 S, 25 toward on 180, 30 toward on 270", TwoLines(-60, -140, -25.0f, 180, -30.0f, 270),
       -60.416667, -138.987216},
      {"60 N, 25 away on 000, 30 away on 090", TwoLines(60, 20, 25.0f, 0, 30.0f, 90), 59.583333,
       20.987587},
  };
  for (const Case& c : cases) {
    // Two lines cross at one point whichever is named first, so each case runs in both orders.
    for (auto [first, second] : {std::pair{1, 2}, {2, 1}}) {
      Fix fix = ComputeFix(c.sights, first, second);
      EXPECT_FALSE(fix.parallel) << c.what;
      EXPECT_FALSE(fix.acute) << c.what;
      EXPECT_NEAR(fix.latitudeDegrees, c.latitude, kHundredthOfAMinute) << c.what << first;
      EXPECT_NEAR(fix.longitudeDegrees, c.longitude, kHundredthOfAMinute) << c.what << first;
    }
  }
}

TEST(ComputeFix, UsesTheDrOfTheCurrentSightNotOfTheEarlierOnes) {
  SightRegister sights = TwoLines(40, 30, -5.0f, 0, 3.0f, 90);
  // Sight 3 is current but not chosen: its DR of 41, 31 must be used while its own intercept and
  // azimuth stay out of the result.
  sights.slots[3] = {130, 41, 31, 0, 200, 1.0f, 200};
  sights.sightNumber = 3;
  Fix fix = ComputeFix(sights, 1, 2);
  EXPECT_NEAR(fix.latitudeDegrees, 41 + 5.0 / 60, kHundredthOfAMinute);
}

// The angle that counts is the one between the lines, not between the azimuths. Azimuths 10 and
// 185 differ by 175, yet the lines cross at 5 degrees and are acute; 30 and 250 differ by 220 and
// cross at 40. Exactly 20 degrees, as in 10 and 30 or 10 and 170, is not acute.
TEST(ComputeFix, WarnsOfAnAcuteCrossingUnderTwentyDegrees) {
  struct Case {
    float azimuth1, azimuth2;
    bool acute;
  };
  for (Case c : {Case{10, 25, true},
                 {10, 185, true},
                 {30, 250, false},
                 {10, 30, false},
                 {25, 10, true},
                 {185, 10, true},
                 {250, 30, false},
                 {30, 10, false},
                 {10, 170, false},
                 {10, 190.5f, true}}) {
    Fix fix = ComputeFix(TwoLines(40, 30, -5.0f, c.azimuth1, 3.0f, c.azimuth2), 1, 2);
    EXPECT_EQ(fix.acute, c.acute) << c.azimuth1 << " / " << c.azimuth2;
    // The pair 10 and 190.5 crosses at half a degree, which is acute but still not parallel. Those
    // lines meet about 229 nm off, so the warning flag has to be set even where the reach rule
    // gives no position.
    EXPECT_FALSE(fix.parallel) << c.azimuth1 << " / " << c.azimuth2;
  }
}

TEST(ComputeFix, ParallelLinesGiveNoFix) {
  // Opposite azimuths give parallel lines just as equal ones do. The sine of 180 degrees worked in
  // radians is tiny but not exactly zero, so the parallel check needs a tolerance to catch these
  // pairs.
  for (auto [z1, z2] :
       {std::pair{45.0f, 45.0f}, {45.0f, 225.0f}, {0.0f, 180.0f}, {90.0f, 270.0f}}) {
    Fix fix = ComputeFix(TwoLines(40, 30, -5.0f, z1, 3.0f, z2), 1, 2);
    EXPECT_TRUE(fix.parallel) << z1 << " / " << z2;
  }
}

// A longitude is always one of -180 to 180: a fix across the date line
// lies on the other side of it. 6 nm at the equator is 0.1 degree.
TEST(ComputeFix, BringsTheLongitudeIntoPlusOrMinus180) {
  const struct {
    double drLongitude;
    float azimuth;  // of the line 6 nm toward the body; the other crosses it on 000
    double longitude;
  } cases[] = {{179.95, 270, -179.95}, {-179.95, 90, 179.95}, {179.85, 270, 179.95}};
  for (const auto& c : cases) {
    // The second line has intercept 0 on azimuth 000, so it runs east and west through the DR and
    // holds the latitude at 0. Six miles west of 179.95 W is 180.05, which must come back as
    // -179.95; from 179.85 the result 179.95 needs no wrapping.
    Fix fix = ComputeFix(TwoLines(0, c.drLongitude, -6.0f, c.azimuth, 0.0f, 0), 1, 2);
    ASSERT_EQ(fix.reach, FixReach::kHolds);
    EXPECT_NEAR(fix.latitudeDegrees, 0, kHundredthOfAMinute) << c.drLongitude;
    EXPECT_NEAR(fix.longitudeDegrees, c.longitude, kHundredthOfAMinute) << c.drLongitude;
  }
}

// The method lays the lines straight on a plane at the DR: within 100 nm of
// it (intercepts and fix) it holds, beyond it gives no position, nor where
// the lines meet beyond a pole.
TEST(ComputeFix, GivesNoPositionBeyondTheMethodsReach) {
  // The limit of 100 nm is inclusive and applies to the size of an intercept, whatever its sign.
  // The 99.9 nm case has both intercepts well inside it, and the crossing at the root of 59.9² +
  // 80², about 99.94, just inside too. The last field is the number of the sight whose intercept
  // is too long, 0 for the other outcomes.
  const struct {
    const char* what;
    SightRegister sights;
    FixReach reach;
    int sight;
  } cases[] = {
      {"intercepts of 100 nm", TwoLines(40, 30, -100.0f, 0, 0.0f, 90), FixReach::kHolds, 0},
      {"a first intercept of 100.5 nm", TwoLines(40, 30, 100.5f, 0, 3.0f, 90),
       FixReach::kInterceptBeyondReach, 1},
      {"a second of -2300 nm", TwoLines(50, 5, 2.0f, 150, -2300.0f, 152),
       FixReach::kInterceptBeyondReach, 2},
      // 20 nm apart at 10 degrees: they meet 115 nm off.
      {"a crossing 115 nm off", TwoLines(40, 30, 0.0f, 0, -20.0f, 10),
       FixReach::kCrossingBeyondReach, 0},
      {"a crossing 99.9 nm off", TwoLines(40, 30, -59.9f, 0, -80.0f, 90), FixReach::kHolds, 0},
      // 40 nm north of 89.5 N is 90.17 N.
      {"beyond the north pole", TwoLines(89.5, 30, -40.0f, 0, 0.0f, 90), FixReach::kBeyondAPole, 0},
      {"beyond the south pole", TwoLines(-89.5, 30, -40.0f, 180, 0.0f, 90), FixReach::kBeyondAPole,
       0},
      {"at the north pole", TwoLines(89.5, 30, -30.0f, 0, 0.0f, 90), FixReach::kHolds, 0},
  };
  for (const auto& c : cases) {
    for (auto [first, second] : {std::pair{1, 2}, {2, 1}}) {
      Fix fix = ComputeFix(c.sights, first, second);
      EXPECT_EQ(fix.reach, c.reach) << c.what;
      // The sight is named by its register number, not by its place in the call, so swapping the
      // two arguments leaves it unchanged.
      EXPECT_EQ(fix.sightBeyondReach, c.sight) << c.what;
      if (c.reach == FixReach::kHolds) {
        // At exactly 90 N the cosine that turns departure into longitude is practically zero. Both
        // comparisons are false for a NaN, so they catch a failed division as well as a value out
        // of range.
        EXPECT_LE(std::fabs(fix.latitudeDegrees), 90) << c.what;
        EXPECT_LE(std::fabs(fix.longitudeDegrees), 180) << c.what;
      }
    }
  }
}

// Holds one scripted run of the fix screen. The console must be declared before the navigator,
// which is built on the console's platform, because members are initialized in order of
// declaration.
struct FixScreen {
  ScriptedConsole console;
  Navigator navigator{console.platform};
  FixOutcome outcome = FixOutcome::kTable;
  explicit FixScreen(const SightRegister& sights) { navigator.sights = sights; }
  bool run() {
    return console.run([&](Platform& p) {
      // Puts the cursor on row 20, so that the first prompt or message comes on row 21, where the
      // tests look for it.
      p.screen.locate(20, 1);
      outcome = RunFix(navigator);
    });
  }
};

TEST(FixScreen, ShowsTheFixInDegreesAndMinutes) {
  struct Case {
    SightRegister sights;
    const char* typed;
    const char* latitude;
    const char* longitude;
  };
  // The sign stands on the degrees alone: -20.56459 is shown as -20 Deg 33.9 min. In the last case
  // 59.96 minutes would print as 60.0, so the degrees go up to 41 and the minutes to 0.0.
  const Case cases[] = {
      {TwoLines(40, 30, -5.0f, 0, 3.0f, 90), "1,2", "The Latitude is        +40 Deg     5.0 min",
       "The Longitude is       +30 Deg     3.9 min"},
      {TwoLines(40, 30, -5.0f, 0, 3.0f, 90), "2,1", "The Latitude is        +40 Deg     5.0 min",
       "The Longitude is       +30 Deg     3.9 min"},
      {TwoLines(-20.5, -150.25, 2.0f, 45, -4.0f, 160), "2, 1",
       "The Latitude is        -20 Deg    33.9 min", "The Longitude is      -150 Deg    16.1 min"},
      // 59.96 nm toward the north: minutes that round to 60 carry.
      {TwoLines(40, 30, -59.96f, 0, 0.0f, 90), "1,2", "The Latitude is        +41 Deg     0.0 min",
       "The Longitude is       +30 Deg     0.0 min"},
  };
  for (const Case& c : cases) {
    FixScreen f(c.sights);
    // Capitals are typed ahead of the small y; an N taken as the answer would end in the main menu
    // instead of the expected table.
    f.console.keyboard.line(c.typed).key("Y").key("N").key("y");
    ASSERT_TRUE(f.run()) << c.typed;
    EXPECT_EQ(f.outcome, FixOutcome::kTable) << c.typed;
    // Rows 2 and 3 belong to the acute warning, so they must stay blank for these wide crossings.
    for (int r : {1, 2, 3, 4, 7}) EXPECT_EQ(f.console.row(r), "") << "row " << r;
    EXPECT_EQ(f.console.row(5), At(20, c.latitude)) << c.typed;
    EXPECT_EQ(f.console.row(6), At(20, c.longitude)) << c.typed;
    EXPECT_EQ(f.console.row(8), At(20, "Return to the table?       (y/n):")) << c.typed;
  }
}

TEST(FixScreen, AnAcuteCrossingIsShownWithItsWarning) {
  FixScreen f(TwoLines(40, 30, -5.0f, 10, 3.0f, 25));
  f.console.keyboard.line("1,2").key("n");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kMainMenu);
  EXPECT_EQ(f.console.row(1), "");
  EXPECT_EQ(f.console.row(2), At(10, "The angle between the LOPs is very acute (<20 degrees)."));
  EXPECT_EQ(f.console.row(3), At(25, "Use this fix with caution!"));
  // Compares 19 blanks and the 15 letters of the label; the position itself is left to the other
  // tests.
  EXPECT_EQ(f.console.row(5).substr(0, 34), At(20, "The Latitude is"));
  EXPECT_EQ(f.console.row(8), At(20, "Return to the table?       (y/n):"));
}

TEST(FixScreen, WithoutAnEarlierSightSaysSorryAndGoesToTheMenu) {
  // The typed line answers the request to press return. Even "1,2" must be swallowed there and not
  // be read as a choice of sights, hence the check for an empty keyboard at the end.
  for (const char* typed : {"", "1,2"}) {
    SightRegister sights;
    sights.slots[1] = {100, 40, 30, 0, 200, -5.0f, 0};
    FixScreen f(sights);
    f.console.keyboard.line(typed);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.outcome, FixOutcome::kMainMenu);
    EXPECT_EQ(f.console.row(20), "");
    EXPECT_EQ(f.console.row(21), At(10, "Sorry, no other sights available"));
    // The cut at 43 characters keeps the three blanks after the colon and drops whatever was typed
    // behind them.
    EXPECT_EQ(f.console.screen.rowText(22).substr(0, 43),
              "         Press return for the main menu:   ");
    EXPECT_TRUE(f.console.keyboard.empty());
  }
}

TEST(FixScreen, RefusesSightNumbersThatNameNoTwoSights) {
  // Current sight 4; slot 3 was never stored.
  SightRegister sights = TwoLines(40, 30, -5.0f, 0, 3.0f, 90);
  // Slot 4 repeats sight 2 with its DR, because the fix starts from the current sight. Slot 3 is
  // inside the range 1 to 4 but empty, so it gets past the range check and needs a refusal of its
  // own.
  sights.slots[4] = sights.slots[2];
  sights.slots[3] = {};
  sights.sightNumber = 4;
  sights.previousSightNumber = 3;
  const std::pair<const char*, const char*> cases[] = {
      {"0,2", "Sight numbers run from 1 to 4 in this series."},
      {"2,5", "Sight numbers run from 1 to 4 in this series."},
      {"-1,1", "Sight numbers run from 1 to 4 in this series."},
      {"2,2", "Choose two different sights."},
      {"3,1", "Sight #3 holds no sight."},
      {"1,3", "Sight #3 holds no sight."},
      {"x", "Redo from start"},
  };
  for (const auto& [typed, message] : cases) {
    FixScreen f(sights);
    f.console.keyboard.line(typed);
    // A refused entry brings the prompt back, the script has nothing more to type, and the run
    // therefore ends unfinished.
    ASSERT_FALSE(f.run()) << typed << ": the prompt waits again";
    EXPECT_EQ(f.console.row(21),
              std::string("         Select two sightnumbers  (#1,#2): ") + typed);
    // The answer to text that is no number starts in column 1, while the screen's own refusals
    // start in column 10.
    EXPECT_EQ(f.console.row(22), typed == std::string("x") ? message : At(10, message));
    EXPECT_EQ(f.console.row(23), "         Select two sightnumbers  (#1,#2):");
  }
  FixScreen f(sights);
  // After a refusal a good pair must work as if typed first; sights 4 and 1 are the same two lines
  // as 2 and 1.
  f.console.keyboard.line("2,2").line("4,1").key("y");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kTable);
  EXPECT_EQ(f.console.row(5), At(20, "The Latitude is        +40 Deg     5.0 min"));
}

TEST(FixScreen, ParallelLinesAreSaidToGiveNoFix) {
  FixScreen f(TwoLines(40, 30, -5.0f, 45, 3.0f, 225));
  f.console.keyboard.line("1,2").key("y");
  ASSERT_TRUE(f.run());
  EXPECT_EQ(f.outcome, FixOutcome::kTable);
  EXPECT_EQ(f.console.row(5), At(20, "The two lines of position are parallel: they give no fix."));
  // One message line takes the place of latitude and longitude, so the question moves up from row
  // 8 to row 7.
  EXPECT_EQ(f.console.row(7), At(20, "Return to the table?       (y/n):"));
  EXPECT_EQ(f.console.find("Latitude"), 0);
}

}  // namespace
}  // namespace sextavo

namespace sextavo {
namespace {

// The fix screen says in one line why there is no position, and asks the
// way back as for parallel lines.
TEST(FixScreen, LinesBeyondTheMethodsReachAreSaidToGiveNoFix) {
  // In the first case both intercepts are too long and the crossing is at least 2300 nm off as
  // well; the screen gives one reason, the intercept, and names sight 1.
  const struct {
    SightRegister sights;
    const char* line;
  } cases[] = {
      {TwoLines(50, 5, 2300.4f, 150, 2301.2f, 150.5f),
       "Sight #1's line lies over 100 nm from the DR: no fix."},
      {TwoLines(40, 30, 0.0f, 0, -20.0f, 10), "The lines meet over 100 nm from the DR: no fix."},
      {TwoLines(89.5, 30, -40.0f, 0, 0.0f, 90),
       "The lines meet beyond a pole: no place on the Earth."},
  };
  for (const auto& c : cases) {
    FixScreen f(c.sights);
    f.console.keyboard.line("1,2").key("y");
    ASSERT_TRUE(f.run()) << c.line;
    EXPECT_EQ(f.outcome, FixOutcome::kTable);
    EXPECT_EQ(f.console.row(5), At(20, c.line));
    EXPECT_EQ(f.console.row(7), At(20, "Return to the table?       (y/n):"));
    // A find result of 0 means the text is nowhere on the screen, so no position is shown beside
    // the refusal.
    EXPECT_EQ(f.console.find("Latitude"), 0) << c.line;
    EXPECT_EQ(f.console.find("Longitude"), 0) << c.line;
  }
}

}  // namespace
}  // namespace sextavo
