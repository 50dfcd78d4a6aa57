// A round of four stars at evening twilight typed through menu choice 5 and
// crossed into the best fix. The sextant readings were made by
// tools/make_twilight_round.py from an independent ephemeris (python3-ephem)
// for a ship lying stopped 4' north and 7' east of the DR 40 N 30 W, that is
// at 40 04.0 N, 29 53.0 W; the third reading (Sirius) is spoiled by 5'.

#include <gtest/gtest.h>

#include <cmath>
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
  EXPECT_EQ(c.row(7 + 6 + spoiled).substr(44, 10), "<- suspect");
  EXPECT_EQ(c.row(21).substr(0, 21), At(3, "Sight #" + std::to_string(spoiled) + " is suspect"));
  EXPECT_EQ(c.row(3).substr(52), "Without sight #" + std::to_string(spoiled));
  // As shown, to a tenth of a minute.
  EXPECT_LT(MilesFromTruth(ShownAngle(c, 4, 52), ShownAngle(c, 5, 52)), kHalfAMile);
  // Its line lies 5 nm toward the star from the fix of the others.
  EXPECT_NEAR(std::stod(c.row(13 + spoiled).substr(60, 6)), 5.0, 0.2);
  EXPECT_EQ(c.row(13 + spoiled).substr(67), "t");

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

}  // namespace
}  // namespace sextavo
