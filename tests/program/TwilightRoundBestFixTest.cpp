// Rounds of stars at evening twilight typed through menu choice 5 and
// crossed into the best fix. The sextant readings were made from an
// independent ephemeris (python3-ephem) for a ship lying stopped 4' north
// and 7' east of the DR 40 N 30 W, that is at 40 04.0 N, 29 53.0 W: by
// tools/make_twilight_round.py four stars, the third reading (Sirius)
// spoiled by 5'; by tools/make_common_error_rounds.py four stars on one
// side of the sky with every reading 2' too high, and three stars of which
// one alone fixes the longitude, its reading 4' too high.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Program.h"
#include "ScriptedConsole.h"
#include "core/Angles.h"
#include "sightmath/BestFix.h"
#include "sights/RegisterOperations.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

constexpr double kTrueLatitude = 40 + 4.0 / 60;    // degrees north
constexpr double kTrueLongitude = 29 + 53.0 / 60;  // degrees west
// The almanac, the refraction of the two programs and the readings' whole
// seconds leave the fix of good sights within a few tenths of a mile.
constexpr double kHalfAMile = 0.5;

struct RoundSight {
  int sight;
  std::string ut, body, sextant;
  bool spoiled;
};

// The rows of the fixture after its heading "sight,ut,body,name,sextant,spoiled".
std::vector<RoundSight> ReadRound() {
  std::vector<testing::CsvRow> rows =
      testing::ReadCsvFixture(std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "twilight_round.csv");
  const testing::CsvRow heading = {"sight", "ut", "body", "name", "sextant", "spoiled"};
  if (rows.empty() || rows[0] != heading) throw std::invalid_argument("not a round of sights");
  std::vector<RoundSight> round;
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    const testing::CsvRow& r = *row;
    if (r.size() != heading.size()) {
      throw std::invalid_argument("sight " + r[0] + ": " + std::to_string(r.size()) + " cells");
    }
    round.push_back({static_cast<int>(testing::CsvNumber(r[0])), r[1], r[2], r[4], r[5] == "1"});
  }
  return round;
}

// Menu choice 5 for one star: a new series for the first, continued for the
// others; the ship lies stopped (log unchanged, course 360); the date typed;
// 8 ft height of eye; the body by its number; stored.
void TypeSight(ScriptedKeyboard& k, const RoundSight& s) {
  k.key("5").key(s.sight == 1 ? "y" : "n");
  k.key("n").line("3,7,2024").line(s.ut);
  k.line("100");
  if (s.sight == 1) {
    k.line("40").line("30");
  } else {
    k.line("360");
  }
  k.line(s.sextant).line("");
  k.key("1").line(s.body);
  k.key("y");
}

double MilesFromTruth(double latitude, double longitude) {
  return std::hypot((latitude - kTrueLatitude) * 60,
                    (longitude - kTrueLongitude) * 60 * std::cos(Radians(kTrueLatitude)));
}

// Degrees and minutes of a "+## Deg    ##.# min" picture starting at column.
double ShownAngle(const ScriptedConsole& c, int row, int column) {
  const std::string text = c.row(row).substr(column - 1);
  const double degrees = std::stod(text.substr(0, 3));
  const double minutes = std::stod(text.substr(11, 4));
  return degrees + minutes / 60;
}

TEST(TwilightRound, TheBestFixNamesTheSpoiledSightAndLiesAtTheTruthWithoutIt) {
  const std::vector<RoundSight> round = ReadRound();
  ASSERT_EQ(round.size(), 4u);
  int spoiled = 0;
  ScriptedConsole c;
  for (const RoundSight& s : round) {
    TypeSight(c.keyboard, s);
    if (s.spoiled) spoiled = s.sight;
    if (&s != &round.back()) c.keyboard.key("x");  // table, back to the menu
  }
  c.keyboard.key("a");
  ASSERT_FALSE(c.run(RunProgram)) << c.screen.dump();

  EXPECT_EQ(c.row(1), At(29, "BEST FIX FROM ALL SIGHTS"));
  EXPECT_EQ(c.row(14 + spoiled).substr(44, 10), "<- suspect");
  EXPECT_EQ(c.row(22).substr(0, 21), At(3, "Sight #" + std::to_string(spoiled) + " is suspect"));
  EXPECT_EQ(c.row(3).substr(52), "Without sight #" + std::to_string(spoiled));
  // As shown, to a tenth of a minute.
  EXPECT_LT(MilesFromTruth(ShownAngle(c, 4, 52), ShownAngle(c, 5, 52)), kHalfAMile);
  // Its line lies 5 nm toward the star from the fix of the others.
  EXPECT_NEAR(std::stod(c.row(14 + spoiled).substr(60, 6)), 5.0, 0.2);
  EXPECT_EQ(c.row(14 + spoiled).substr(67, 1), "t");

  // The same from the stored register, in full precision.
  Navigator navigator{c.platform};
  ASSERT_TRUE(LoadRegister(navigator));
  navigator.sights.sightNumber = 4;
  navigator.sights.previousSightNumber = 3;
  const BestFix best = ComputeBestFix(navigator.sights);
  EXPECT_EQ(best.suspect, spoiled);
  const Position& p = best.withoutSuspect.position;
  EXPECT_LT(MilesFromTruth(p.latitudeDegrees, p.longitudeDegrees), kHalfAMile)
      << p.latitudeDegrees << " " << p.longitudeDegrees;
  EXPECT_GT(MilesFromTruth(best.all.position.latitudeDegrees, best.all.position.longitudeDegrees),
            1.0)
      << "the spoiled sight pulls the fix of all four away";
  // Both 95 % regions hold the truth: the four lines spread more than lines
  // of 1' explain, and their region is widened for it; the other three agree
  // and keep the assumed 1'.
  EXPECT_TRUE(best.all.fit.sigma.fromSpread);
  EXPECT_FALSE(best.withoutSuspect.fit.sigma.fromSpread);
  for (const LinesFix* fix : {&best.all, &best.withoutSuspect}) {
    const PlaneOffset truth{
        (kTrueLatitude - fix->position.latitudeDegrees) * 60,
        (fix->position.longitudeDegrees - kTrueLongitude) * 60 * std::cos(Radians(kTrueLatitude))};
    EXPECT_TRUE(EllipseHolds(fix->fit.ellipse, truth))
        << truth.northNm << " " << truth.eastNm << " in " << fix->fit.ellipse.semiMajorNm;
  }
}

// The rows of common_error_rounds.csv of one round, after its heading
// "round,sight,ut,body,name,sextant,added".
std::vector<RoundSight> ReadCommonErrorRound(const std::string& round) {
  std::vector<testing::CsvRow> rows = testing::ReadCsvFixture(
      std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "common_error_rounds.csv");
  const testing::CsvRow heading = {"round", "sight", "ut", "body", "name", "sextant", "added"};
  if (rows.empty() || rows[0] != heading) throw std::invalid_argument("not rounds of sights");
  std::vector<RoundSight> sights;
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    const testing::CsvRow& r = *row;
    if (r.size() != heading.size()) throw std::invalid_argument("a row of " + r[0]);
    if (r[0] != round) continue;
    sights.push_back({static_cast<int>(testing::CsvNumber(r[1])), r[2], r[3], r[5],
                      testing::CsvNumber(r[6]) != 0});
  }
  return sights;
}

// The round typed as a navigator types it, then "a" at the table.
void TypeRoundAndAskTheBestFix(ScriptedConsole& c, const std::vector<RoundSight>& round) {
  for (const RoundSight& s : round) {
    TypeSight(c.keyboard, s);
    if (&s != &round.back()) c.keyboard.key("x");
  }
  c.keyboard.key("a");
}

// Every reading 2' too high, the stars from 037 to 164: the plain fix is
// pulled 2.5 nm off; the fix allowing for the common error lies at the
// truth and names it, +2.0'.
TEST(CommonErrorRound, TheBestFixNamesTheCommonErrorAndTheFixAllowingForItLiesAtTheTruth) {
  const std::vector<RoundSight> round = ReadCommonErrorRound("shared");
  ASSERT_EQ(round.size(), 4u);
  ScriptedConsole c;
  TypeRoundAndAskTheBestFix(c, round);
  ASSERT_FALSE(c.run(RunProgram)) << c.screen.dump();
  EXPECT_EQ(c.row(3).substr(52), "Allowing for c");
  EXPECT_EQ(c.row(8).substr(0, 40), At(3, "Common error c (+: altitudes too high)"));
  EXPECT_NEAR(std::stod(c.row(8).substr(60, 6)), 2.0, 0.2) << c.row(8);
  EXPECT_LT(MilesFromTruth(ShownAngle(c, 4, 52), ShownAngle(c, 5, 52)), 0.3);
  EXPECT_GT(MilesFromTruth(ShownAngle(c, 4, 26), ShownAngle(c, 5, 26)), 1.5)
      << "the plain fix is pulled off by the common error";
  // The lines agree within hundredths of a mile once c is allowed for.
  EXPECT_EQ(c.row(20),
            At(3, "c is beyond its 95 % bound of less than 0.1' (standard error less than 0.1'):"));
  EXPECT_EQ(c.row(21), At(3, "a common error."));

  Navigator navigator{c.platform};
  ASSERT_TRUE(LoadRegister(navigator));
  navigator.sights.sightNumber = 4;
  navigator.sights.previousSightNumber = 3;
  const BestFix best = ComputeBestFix(navigator.sights);
  ASSERT_TRUE(best.hasCommonError);
  EXPECT_NEAR(best.commonError.nm, 2.0, 0.2);
  EXPECT_TRUE(best.commonError.beyondBound);
  const Position& p = best.commonErrorFix.position;
  EXPECT_LT(MilesFromTruth(p.latitudeDegrees, p.longitudeDegrees), 0.3)
      << p.latitudeDegrees << " " << p.longitudeDegrees;
  std::printf(
      "common error %.2f', the fix allowing for it %.2f nm from the truth, the plain fix "
      "%.2f nm\n",
      best.commonError.nm, MilesFromTruth(p.latitudeDegrees, p.longitudeDegrees),
      MilesFromTruth(best.all.position.latitudeDegrees, best.all.position.longitudeDegrees));
}

// Polaris and Sirius fix the latitude, Regulus alone the longitude: its 4'
// moves the fix 4 nm east and shows in no residual, and the screen says that
// no other sight checks it.
TEST(CommonErrorRound, ThreeSightsNameTheOneTheOthersDoNotCheck) {
  const std::vector<RoundSight> round = ReadCommonErrorRound("unchecked");
  ASSERT_EQ(round.size(), 3u);
  ScriptedConsole c;
  TypeRoundAndAskTheBestFix(c, round);
  ASSERT_FALSE(c.run(RunProgram)) << c.screen.dump();
  EXPECT_NE(c.find("Sight 3 is not checked by the others: an error of up to "), 0)
      << c.screen.dump();
  EXPECT_EQ(c.find("Sight 1 is not checked"), 0);
  EXPECT_EQ(c.find("Sight 2 is not checked"), 0);
  EXPECT_GT(MilesFromTruth(ShownAngle(c, 4, 26), ShownAngle(c, 5, 26)), 3.0);
  for (int row = 15; row <= 17; ++row) {
    EXPECT_LT(std::stod(c.row(row).substr(33, 6)), 0.6) << "no residual shows it: " << c.row(row);
  }
}

}  // namespace
}  // namespace sextavo
