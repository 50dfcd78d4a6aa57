// Two runs of sights typed through the main menu's "(R) Run of Sights" and
// crossed into the best fix. The readings were made by
// tools/make_run_of_sights.py from an independent ephemeris (python3-ephem)
// for a ship lying stopped at 40 03.0 N, 29 55.0 W, 3' north and 5' east of
// the DR 40 N 30 W: five of the Sun's lower limb in the afternoon, five of
// Regulus at twilight, the last of them spoiled by 3'.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Program.h"
#include "ScriptedConsole.h"
#include "core/Angles.h"
#include "sightlog/SightLog.h"
#include "sightmath/BestFix.h"
#include "sightmath/ComputedAltitude.h"
#include "sights/RegisterOperations.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

constexpr double kTrueLatitude = 40 + 3.0 / 60;    // degrees north
constexpr double kTrueLongitude = 29 + 55.0 / 60;  // degrees west
// The intercept of a run from the one the true position gives, nautical
// miles: the almanac and refraction of the two programs, the readings'
// whole seconds and their scatter of a few tenths.
constexpr double kInterceptAgreement = 0.2;

struct Reading {
  std::string ut, sextant;
  bool spoiled;
};

struct TypedRun {
  std::string body;
  std::vector<Reading> readings;
  // What the true position gives at the mean time of the kept readings.
  double meanUt = 0;
  double interceptNm = 0;
  double azimuth = 0;
};

std::map<int, TypedRun> ReadRuns() {
  const std::filesystem::path folder = SEXTAVO_TEST_FIXTURES;
  std::vector<testing::CsvRow> rows = testing::ReadCsvFixture(folder / "run_of_sights.csv");
  const testing::CsvRow heading = {"run", "reading", "ut", "body", "name", "sextant", "spoiled"};
  if (rows.empty() || rows[0] != heading) throw std::invalid_argument("not a run of sights");
  std::map<int, TypedRun> runs;
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    if (row->size() != heading.size()) throw std::invalid_argument("a row of readings is short");
    TypedRun& run = runs[static_cast<int>(testing::CsvNumber((*row)[0]))];
    run.body = (*row)[3];
    run.readings.push_back({(*row)[2], (*row)[5], (*row)[6] == "1"});
  }
  rows = testing::ReadCsvFixture(folder / "run_of_sights_truth.csv");
  const testing::CsvRow truthHeading = {"run", "body", "mean_ut", "intercept_nm", "azimuth"};
  if (rows.empty() || rows[0] != truthHeading) throw std::invalid_argument("not the truth");
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    const std::vector<double> v = testing::CsvNumbers(*row, 0, 5);
    TypedRun& run = runs.at(static_cast<int>(v[0]));
    run.meanUt = v[2];
    run.interceptNm = v[3];
    run.azimuth = v[4];
  }
  return runs;
}

// "(R) Run of Sights" up to its store question: a new series for the first
// run, the computer's date (the console's is 7 March 2024), the ship lying
// stopped (log unchanged, course 360), the readings and the empty time that
// ends them, 8 ft height of eye, the body by its number (the Sun's lower
// limb).
void TypeRun(ScriptedKeyboard& k, const TypedRun& run, bool first) {
  k.key("r").key(first ? "y" : "n").key("y");
  k.line("100");
  if (first) {
    k.line("40").line("30");
  } else {
    k.line("360");
  }
  for (const Reading& r : run.readings) k.line(r.ut).line(r.sextant);
  k.line("");
  k.line("");
  k.key("1").line(run.body);
  if (run.body == "200") k.line("l");
}

double MilesFromTruth(double latitude, double longitude) {
  return std::hypot((latitude - kTrueLatitude) * 60,
                    (longitude - kTrueLongitude) * 60 * std::cos(Radians(kTrueLatitude)));
}

TEST(RunOfSightsRoad, TheSpoiledReadingIsDroppedAndTheRunLiesOnTheTruth) {
  const std::map<int, TypedRun> runs = ReadRuns();
  ASSERT_EQ(runs.size(), 2u);
  const TypedRun& sun = runs.at(1);
  const TypedRun& regulus = runs.at(2);
  ASSERT_EQ(regulus.readings.size(), 5u);
  ASSERT_TRUE(regulus.readings[4].spoiled);

  // The screen of the second run at its store question.
  ScriptedConsole c;
  TypeRun(c.keyboard, sun, true);
  c.keyboard.key("y").key("x");
  TypeRun(c.keyboard, regulus, false);
  ASSERT_FALSE(c.run(RunProgram)) << c.screen.dump();
  EXPECT_EQ(c.row(1).substr(31), "ALP LEO  REGULUS");
  for (int i = 0; i < 5; ++i) {
    const std::string row = c.row(4 + i);
    EXPECT_EQ(row.substr(0, 3), "  " + std::to_string(i + 1)) << row;
    EXPECT_EQ(row.ends_with("dropped"), i == 4) << row;
  }
  // The spoiled reading lies 3' above the line of the others.
  EXPECT_NEAR(std::stod(c.row(8).substr(56, 7)), 3.0, 0.4) << c.row(8);
  // The mean time to the second (20:37:42.5 falls either way).
  EXPECT_EQ(c.row(16).substr(0, 36), At(3, "Mean time of the 4 readings kept  "));
  EXPECT_TRUE(c.row(16).ends_with(" UTC")) << c.row(16);
  const std::string shown = c.row(16).substr(36, 8);
  const double shownHours = std::stod(shown.substr(0, 2)) + std::stod(shown.substr(3, 2)) / 60 +
                            std::stod(shown.substr(6, 2)) / 3600;
  EXPECT_NEAR(shownHours, regulus.meanUt, 0.51 / 3600) << shown;
  EXPECT_EQ(c.row(15).substr(33), "Course and speed explain   0.00'/min")
      << "the ship lies stopped";
  EXPECT_EQ(c.row(18).substr(0, 35), At(20, "The intercept is"));
  EXPECT_NEAR(std::stod(c.row(18).substr(36, 11)), std::fabs(regulus.interceptNm),
              kInterceptAgreement);
  EXPECT_TRUE(c.row(18).ends_with(regulus.interceptNm > 0 ? "Away" : "Toward")) << c.row(18);
  EXPECT_EQ(c.row(24), At(20, "Do you want to store these data? (y/n)"));

  // Both runs stored, then the best fix of the series.
  ScriptedConsole series;
  TypeRun(series.keyboard, sun, true);
  series.keyboard.key("y").key("x");
  TypeRun(series.keyboard, regulus, false);
  series.keyboard.key("y").key("a");
  ASSERT_FALSE(series.run(RunProgram)) << series.screen.dump();
  Navigator navigator{series.platform};
  ASSERT_TRUE(LoadRegister(navigator));
  ASSERT_EQ(navigator.sights.sightNumber, 3);
  for (const auto& [slot, run] : runs) {
    const SightRecord& stored = navigator.sights.slots[static_cast<std::size_t>(slot)];
    EXPECT_EQ(std::to_string(stored.bodyNumber), run.body);
    EXPECT_NEAR(stored.interceptNm, run.interceptNm, kInterceptAgreement) << slot;
    EXPECT_NEAR(stored.azimuthDegrees, run.azimuth, 0.1) << slot;
    // Its time is the mean time of the kept readings.
    EXPECT_NEAR((stored.julianDay - 2460376.5) * 24, run.meanUt, 0.5 / 3600) << slot;
  }

  // The best fix crosses the two runs: both lines, as stored, and the truth.
  EXPECT_EQ(series.row(1), At(29, "BEST FIX FROM ALL SIGHTS"));
  EXPECT_EQ(series.row(3), At(28, "All 2 sights"));
  for (int slot : {1, 2}) {
    const SightRecord& stored = navigator.sights.slots[static_cast<std::size_t>(slot)];
    const std::string row = series.row(14 + slot);
    EXPECT_EQ(row.substr(4, 1), std::to_string(slot)) << row;
    EXPECT_NEAR(std::stod(row.substr(14, 8)), std::fabs(stored.interceptNm), 0.051) << row;
  }
  navigator.sights.sightNumber = 2;
  navigator.sights.previousSightNumber = 1;
  const BestFix best = ComputeBestFix(navigator.sights);
  EXPECT_EQ(best.sightNumbers, (std::vector<int>{1, 2}));
  EXPECT_LT(MilesFromTruth(best.all.position.latitudeDegrees, best.all.position.longitudeDegrees),
            0.3)
      << best.all.position.latitudeDegrees << " " << best.all.position.longitudeDegrees;
}

// A packed "dd.mmss" as typed, in degrees (or hours), read digit by digit.
double Packed(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string digits = text.substr(point + 1) + "0000";
  return std::stod(text.substr(0, point)) + std::stod(digits.substr(0, 2)) / 60 +
         std::stod(digits.substr(2, 2)) / 3600;
}

// Each stored run is one sight of the log with its readings as typed and
// the spoiled one marked dropped; its Ho and Hc are those at the mean time
// of the kept readings, worked from the GHA and declination it keeps.
TEST(RunOfSightsRoad, EachStoredRunIsLoggedWithItsReadingsAndTheOneDropped) {
  const std::map<int, TypedRun> runs = ReadRuns();
  ScriptedConsole c;
  TypeRun(c.keyboard, runs.at(1), true);
  c.keyboard.key("y").key("x");
  TypeRun(c.keyboard, runs.at(2), false);
  c.keyboard.key("y").key("x");
  ASSERT_FALSE(c.run(RunProgram));
  FileResult<SightLog> log = SightLog::OpenForReading(c.directory.path() / kSightLogFileName);
  ASSERT_TRUE(log.ok()) << log.text();
  const std::vector<LoggedSight> logged = log.value().sights().value();
  ASSERT_EQ(logged.size(), 2u);
  for (const auto& [slot, run] : runs) {
    const LoggedSight& s = logged[2 - static_cast<std::size_t>(slot)];
    SCOPED_TRACE(run.body);
    EXPECT_EQ(s.method, SightMethod::kRunOfSights);
    EXPECT_EQ(s.sightNumber, slot);
    EXPECT_EQ(s.series, logged[1].series);
    EXPECT_EQ(std::to_string(s.record.bodyNumber), run.body);
    EXPECT_FALSE(s.sextantDegrees);
    EXPECT_EQ(s.heightOfEyeFeet, 8.0f);
    ASSERT_EQ(s.readings.size(), run.readings.size());
    for (std::size_t i = 0; i < run.readings.size(); ++i) {
      EXPECT_NEAR(s.readings[i].utHours, Packed(run.readings[i].ut), 1e-12);
      EXPECT_NEAR(*s.readings[i].sextantDegrees, Packed(run.readings[i].sextant), 1e-12);
      EXPECT_EQ(s.readings[i].dropped, run.readings[i].spoiled) << i;
    }
    ASSERT_TRUE(s.observedAltitudeDegrees && s.computedAltitudeDegrees && s.ghaDegrees &&
                s.declinationDegrees);
    EXPECT_NEAR((*s.computedAltitudeDegrees - *s.observedAltitudeDegrees) * 60,
                s.record.interceptNm, 1e-4);
    EXPECT_NEAR(ComputeAltitudeAzimuth(s.record.drLatitudeDegrees, s.record.drLongitudeDegrees,
                                       *s.ghaDegrees, *s.declinationDegrees)
                    .altitudeDegrees,
                *s.computedAltitudeDegrees, 1e-9);
  }
  // The ship lies stopped: course 360 from the first run, at no speed.
  EXPECT_EQ(logged[0].trueCourseDegrees, 360);
  EXPECT_EQ(logged[0].speedKnots, 0);
  EXPECT_FALSE(logged[1].trueCourseDegrees);
}

// "(2) Computer Entry" identifies the star from the first reading and the
// azimuth typed, as it does for one sight of choice 5.
TEST(RunOfSightsRoad, ComputerEntryNamesTheStarOfTheFirstReading) {
  const TypedRun regulus = ReadRuns().at(2);
  auto upToTheList = [&](ScriptedKeyboard& k) {
    k.key("r").key("y").key("y").line("100").line("40").line("30");
    for (const Reading& r : regulus.readings) k.line(r.ut).line(r.sextant);
    k.line("").line("");
    k.key("2").line("96");
  };
  ScriptedConsole list;
  upToTheList(list.keyboard);
  ASSERT_FALSE(list.run(RunProgram));
  const int listed = list.find("REGULUS");
  ASSERT_NE(listed, 0) << list.screen.dump();
  EXPECT_EQ(list.row(listed).substr(0, 13), At(11, " 85"));  // a plain number

  ScriptedConsole c;
  upToTheList(c.keyboard);
  c.keyboard.key("2").line("85").key("y");
  ASSERT_FALSE(c.run(RunProgram)) << c.screen.dump();
  EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  Navigator navigator{c.platform};
  ASSERT_TRUE(LoadRegister(navigator));
  EXPECT_EQ(navigator.sights.slots[1].bodyNumber, 85);
  EXPECT_NEAR(navigator.sights.slots[1].interceptNm, regulus.interceptNm, kInterceptAgreement);
}

}  // namespace
}  // namespace sextavo
