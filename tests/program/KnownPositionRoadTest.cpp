// "K" at the two-line fix of SunSightRoadTest's two Sun sights: the ship's
// known position at 15h, 40 05.0 N 29 38.6 W, typed as a DR is typed;
// both sights were made there (tools/make_sight_readings.py) without a
// personal error, so each errs by no more than the almanac and the
// refraction of the two programs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Program.h"
#include "ScriptedConsole.h"
#include "sightlog/SightLog.h"
#include "sights/BestFixScreen.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

constexpr double kErrorAgreementArcmin = 0.2;

void TwoSunSightsAndTheFix(ScriptedKeyboard& k, bool storeSecond = true) {
  k.key("5").key("y").key("y").line("12").line("100").line("40").line("30");
  k.line("35.3250").line("").key("1").line("200").line("l").key("y").key("x");
  k.key("5").key("n").key("y").line("15").line("124").line("90");
  k.line("43.1808").line("").key("1").line("200").line("l").key(storeSecond ? "y" : "n");
  k.key("c").line("1,2");
}

std::vector<LoggedSight> Logged(const ScriptedConsole& c) {
  FileResult<SightLog> log = SightLog::OpenForReading(c.directory.path() / kSightLogFileName);
  if (!log) return {};
  return log.value().sights().value();
}

TEST(KnownPositionRoad, TypedAtTheFixItGivesEachSightItsErrorAndTheLogKeepsThem) {
  ScriptedConsole c;
  TwoSunSightsAndTheFix(c.keyboard);
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(8), At(20, "Return to the table?       (y/n):"));
  EXPECT_EQ(c.row(10), At(20, "Press <K> to type the known position at the time of the fix."));

  TwoSunSightsAndTheFix(c.keyboard);
  c.keyboard.key("K").line("40.0500").line("29.3836");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(1), At(22, "KNOWN POSITION AT THE TIME OF THE FIX"));
  EXPECT_EQ(c.row(3),
            At(3, "Where the ship was at the time of sight #2 (from GPS or a charted mark):"));
  EXPECT_EQ(c.row(5), At(20, "The Latitude is        +40 Deg     5.0 min"));
  EXPECT_EQ(c.row(6), At(20, "The Longitude is       +29 Deg    38.6 min"));
  for (int row : {9, 10}) {
    EXPECT_EQ(c.row(row).substr(0, 15), At(5, std::to_string(row - 8) + "    SUN LL"));
    EXPECT_NEAR(std::stod(c.row(row).substr(29, 5)), 0, kErrorAgreementArcmin) << c.row(row);
  }
  std::vector<LoggedSight> logged = Logged(c);
  ASSERT_EQ(logged.size(), 4u);  // two series of two: the first run stored them too
  ASSERT_TRUE(logged[0].known && logged[1].known);
  // The first sight's known position is the fix's carried back three hours
  // of DR run, 24 nm west: 40 05.0 N 30 10.0 W, where it was taken.
  EXPECT_NEAR(logged[1].known->position.latitudeDegrees, 40 + 5.0 / 60, 1e-9);
  EXPECT_NEAR(logged[1].known->position.longitudeDegrees, 30 + 10.0 / 60, 0.1 / 60);
  EXPECT_FALSE(logged[2].known) << "the sights of the first series keep none";

  // Back at the fix, the key line says one is set; "R" at its screen
  // removes it from the log.
  TwoSunSightsAndTheFix(c.keyboard);
  c.keyboard.key("k").line("40.0500").line("29.3836").key("x");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(10), At(20, "Press <K> for the known position and the sights' errors."));
  TwoSunSightsAndTheFix(c.keyboard);
  c.keyboard.key("k").line("40.0500").line("29.3836").key("r");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(10), At(20, "Press <K> to type the known position at the time of the fix."));
  logged = Logged(c);
  ASSERT_EQ(logged.size(), 8u);
  EXPECT_FALSE(logged[0].known);
  EXPECT_FALSE(logged[1].known);
  FileResult<SightLog> log = SightLog::OpenForReading(c.directory.path() / kSightLogFileName);
  const std::vector<LoggedFix> fixes = log.value().fixes().value();
  ASSERT_FALSE(fixes.empty());
  EXPECT_FALSE(fixes.back().knownPosition);
  EXPECT_EQ(fixes.back().method, FixMethod::kTwoSights);
  EXPECT_EQ(fixes.back().sightNumbers, (std::vector<int>{1, 2}));
}

TEST(KnownPositionRoad, ASightTheLogDoesNotHoldGetsNoError) {
  ScriptedConsole c;
  TwoSunSightsAndTheFix(c.keyboard, false);
  c.keyboard.key("k").line("40.0500").line("29.3836");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(9).substr(0, 15), At(5, "1    SUN LL"));
  EXPECT_EQ(c.row(10), At(5, "2    not in the sight log: no error"));
}

TEST(KnownPositionRoad, AKnownPositionIsTypedWithTheGuardsOfTheDr) {
  ScriptedConsole c;
  TwoSunSightsAndTheFix(c.keyboard);
  c.keyboard.key("k").line("91").line("40.0500").line("181").line("29.3836");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(5), At(20, "The Latitude is        +40 Deg     5.0 min"));
  EXPECT_EQ(c.row(6), At(20, "The Longitude is       +29 Deg    38.6 min"));
}

// The line of the best fix that names the sigmas its lines take.
TEST(SigmaModelLine, NamesEachKindsOwnSigmaAndItsSightsInTheRoomItHas) {
  SeriesLineSigmas none;
  EXPECT_EQ(SigmaModelLine(none),
            "Sigma 1' (sights at sea), or the lines' spread if a 95 % test finds it wider.");
  SeriesLineSigmas one;
  one.learned = {{SightKind::kStar, 0.64, 14}};
  EXPECT_EQ(SigmaModelLine(one), "Sigma: your star 0.6' (14 sights); or the spread if wider.");
  one.someAtSea = true;
  EXPECT_EQ(SigmaModelLine(one),
            "Sigma: your star 0.6' (14 sights), else 1'; or the spread if wider.");
  SeriesLineSigmas two = one;
  two.learned.insert(two.learned.begin(), {SightKind::kSunLowerLimb, 0.25, 24});
  EXPECT_EQ(SigmaModelLine(two),
            "Sigma: Sun LL 0.3' (24), stars 0.6' (14), else 1'; or the spread if wider.");
  SeriesLineSigmas four = two;
  four.learned.push_back({SightKind::kMoon, 1.31, 11});
  four.learned.push_back({SightKind::kPlanet, 0.9, 10});
  EXPECT_EQ(SigmaModelLine(four),
            "Sigma: your own of 4 kinds (the sight log), else 1'; or the spread if wider.");
}

}  // namespace
}  // namespace sextavo
