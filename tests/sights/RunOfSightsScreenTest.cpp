// The run of sights as the navigator types it: the rows of readings and
// their guards, the conditions, the result screen, the store question with
// its drawing, and what is stored.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ActivityTable.h"
#include "SightsTestSupport.h"
#include "core/Angles.h"
#include "shell/PackedEntry.h"
#include "sightmath/RegisterFile.h"
#include "sightmath/RunOfSights.h"
#include "sights/RegisterOperations.h"
#include "sights/RunOfSightsScreen.h"

namespace sextavo {
namespace {

using testing::At;
using testing::NavigatorConsole;

// The navigator of "(R) Run of Sights" at sight 1 of a new series.
struct RunConsole : NavigatorConsole {
  RunConsole() {
    navigator.begin(FindActivity(ProgramActivities(), "r")->activity);
    navigator.almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  }
  bool runRun() {
    return runSteps([](Navigator& n) { RunRunOfSights(n); });
  }
};

struct Typed {
  const char* ut;
  const char* sextant;
};

// Five readings of the Sun's lower limb on 7 March 2024 from near 40 N 30 W
// (tools/make_run_of_sights.py), the Sun sinking about 4' a minute.
constexpr Typed kSunRun[] = {{"16.0005", "38.1552"},
                             {"16.0110", "38.0817"},
                             {"16.0220", "38.0034"},
                             {"16.0315", "37.5400"},
                             {"16.0430", "37.4537"}};

// The computer's date (the console's is 7 March 2024), log 100, the DR 40 N
// 30 W of a first sight.
void FirstSightStart(ScriptedKeyboard& k) { k.key("y").line("100").line("40").line("30"); }

void TypeReadings(ScriptedKeyboard& k, std::span<const Typed> readings) {
  for (const Typed& r : readings) k.line(r.ut).line(r.sextant);
}

// The empty time that ends the run, 8 ft, the Sun's lower limb.
void EndRunOfTheSun(ScriptedKeyboard& k) { k.line("").line("").key("1").line("200").line("l"); }

// The run of the Sun of a first sight up to its store question.
void TypeSunRun(ScriptedKeyboard& k, std::span<const Typed> readings = kSunRun) {
  FirstSightStart(k);
  TypeReadings(k, readings);
  EndRunOfTheSun(k);
}

TEST(RunOfSightsEntry, EachReadingIsARowOfItsTimeAndSextantReading) {
  RunConsole c;
  FirstSightStart(c.keyboard);
  TypeReadings(c.keyboard, kSunRun);
  EXPECT_FALSE(c.runRun());
  EXPECT_EQ(c.row(3), At(20, "Log reading....................: 100"));
  EXPECT_EQ(c.row(7), At(6, "Up to 10 readings of the body, within 30 minutes of the first."));
  EXPECT_EQ(c.row(8), At(6, "An empty UTC Time after the second reading ends the run."));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(c.row(10 + i), "Reading " + std::to_string(i + 1) + "   UTC Time (hh.mmss): " +
                                 kSunRun[i].ut + "    Sextant (dd.mmss): " + kSunRun[i].sextant);
  }
  EXPECT_EQ(c.row(15), "Reading 6   UTC Time (hh.mmss):");
}

// The run asks nothing of the almanac before its readings: a message an
// activity before left (a year without a planet file) is not told on its
// log screen.
TEST(RunOfSightsEntry, TheLogScreenTellsNoMessageOfAnEarlierActivity) {
  RunConsole c;
  c.navigator.almanac.messages.planetFile =
      Failed(FileFault::kMissing, "Jupiter and Saturn are not available for 2250: no planet file");
  FirstSightStart(c.keyboard);
  EXPECT_FALSE(c.runRun());
  EXPECT_EQ(c.row(1), "");
  EXPECT_EQ(c.row(2), "");
  EXPECT_EQ(c.row(3), At(20, "Log reading....................: 100"));
  EXPECT_EQ(c.find("Jupiter and Saturn"), 0);
}

TEST(RunOfSightsEntry, RefusedEntriesAreToldAndAskedAgain) {
  RunConsole c;
  FirstSightStart(c.keyboard);
  c.keyboard.line("");         // no reading yet
  c.keyboard.line("16.7000");  // 70 minutes
  c.keyboard.line("16.0005").line("0").line("95").line("-1").line("38.1552");
  c.keyboard.line("16.3006");               // 30 min 1 s after the first
  c.keyboard.line("");                      // only one reading
  c.keyboard.line("15.3005").line("38.5");  // 30 minutes before: taken
  EXPECT_FALSE(c.runRun());
  const std::vector<std::string> expected = {
      "Reading 1   UTC Time (hh.mmss):",
      "     A run needs two readings at least.",
      "Reading 1   UTC Time (hh.mmss): 16.7000",
      "Redo from start",
      "Reading 1   UTC Time (hh.mmss): 16.0005    Sextant (dd.mmss): 0",
      "         No default value for this entry!",
      At(44, "Sextant (dd.mmss): 95"),
      "         A sextant reading cannot be above 90 degrees!",
      At(44, "Sextant (dd.mmss): -1"),
      "         A sextant reading cannot be negative!",
      At(44, "Sextant (dd.mmss): 38.1552"),
      "Reading 2   UTC Time (hh.mmss): 16.3006",
      "     This reading is more than 30 minutes from the first one.",
      "Reading 2   UTC Time (hh.mmss):",
      "     A run needs two readings at least.",
      "Reading 2   UTC Time (hh.mmss): 15.3005    Sextant (dd.mmss): 38.5",
      "Reading 3   UTC Time (hh.mmss):",
  };
  // The rows scrolled up under the last: they end on row 25.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = 25 - static_cast<int>(expected.size()) + 1 + static_cast<int>(i);
    EXPECT_EQ(c.row(row), expected[i]) << row;
  }
}

// The run lies within 30 minutes of the first reading on either side: a
// reading an hour before it, or 30 minutes and a second before, is refused
// as one after it is; 30 minutes before is taken.
TEST(RunOfSightsEntry, AReadingMoreThanThirtyMinutesBeforeTheFirstIsRefused) {
  RunConsole c;
  FirstSightStart(c.keyboard);
  c.keyboard.line("16.0005").line("38.1552");
  c.keyboard.line("15.0005");               // an hour before the first
  c.keyboard.line("15.3004");               // 30 min 1 s before
  c.keyboard.line("15.3005").line("38.5");  // 30 minutes before
  EXPECT_FALSE(c.runRun());
  const int first = c.find("Reading 1");
  ASSERT_NE(first, 0);
  const std::vector<std::string> expected = {
      "Reading 1   UTC Time (hh.mmss): 16.0005    Sextant (dd.mmss): 38.1552",
      "Reading 2   UTC Time (hh.mmss): 15.0005",
      "     This reading is more than 30 minutes from the first one.",
      "Reading 2   UTC Time (hh.mmss): 15.3004",
      "     This reading is more than 30 minutes from the first one.",
      "Reading 2   UTC Time (hh.mmss): 15.3005    Sextant (dd.mmss): 38.5",
      "Reading 3   UTC Time (hh.mmss):",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(c.row(first + static_cast<int>(i)), expected[i]) << first + static_cast<int>(i);
  }
}

// Words after a time are passed over; the sextant prompt stands behind
// them, or on the row below when it would not fit.
TEST(RunOfSightsEntry, TheSextantReadingStandsBehindALongTime) {
  RunConsole c;
  FirstSightStart(c.keyboard);
  c.keyboard.line("16.0005 UTC").line("38.1552");
  c.keyboard.line("16.0110" + std::string(20, ' ') + "UTC").line("38.0817");
  EXPECT_FALSE(c.runRun());
  EXPECT_EQ(c.row(10), "Reading 1   UTC Time (hh.mmss): 16.0005 UTC  Sextant (dd.mmss): 38.1552");
  EXPECT_EQ(c.row(11), "Reading 2   UTC Time (hh.mmss): 16.0110" + std::string(20, ' ') + "UTC");
  EXPECT_EQ(c.row(12), At(44, "Sextant (dd.mmss): 38.0817"));
  EXPECT_EQ(c.row(13), "Reading 3   UTC Time (hh.mmss):");
}

TEST(RunOfSightsEntry, TenReadingsEndTheRunByThemselves) {
  RunConsole c;
  FirstSightStart(c.keyboard);
  for (int i = 0; i < 10; ++i) {
    c.keyboard.line("16.0" + std::to_string(i) + "00").line(std::to_string(38 - i) + ".1");
  }
  c.keyboard.line("12");  // the height of eye, not an eleventh time
  c.keyboard.key("1").line("200").line("l");
  EXPECT_FALSE(c.runRun());
  EXPECT_EQ(c.row(1), At(32, "SUN"));
  EXPECT_EQ(c.row(13).substr(0, 13), " 10  16:09:00");
  EXPECT_FLOAT_EQ(c.navigator.work.heightOfEyeFeet, 12);
  EXPECT_EQ(c.row(16), At(3, "Mean time of the 10 readings  16:04:30 UTC"));
}

// The temperature and pressure are asked as activity 5 asks them, by the
// lowest reading: at 15 degrees or below, with the caution below 5.
TEST(RunOfSightsEntry, LowReadingsAskTheTemperatureAndPressure) {
  struct Case {
    const char* second;  // the second reading; the first is 20 degrees
    bool air;
    bool caution;
  };
  for (const Case& c :
       {Case{"25", false, false}, Case{"15", true, false}, Case{"4.5", true, true}}) {
    RunConsole run;
    FirstSightStart(run.keyboard);
    run.keyboard.line("16").line("20").line("16.01").line(c.second).line("");
    if (c.air) run.keyboard.line("-5").line("1030");
    run.keyboard.line("");
    EXPECT_FALSE(run.runRun());
    EXPECT_EQ(run.find("CAUTION! Altitude very low!") != 0, c.caution) << c.second;
    EXPECT_EQ(run.find("Temperature 10 Deg C ?") != 0, c.air) << c.second;
    EXPECT_EQ(run.find("Barometer 1010 millibar ?") != 0, c.air) << c.second;
    EXPECT_NE(run.find("Height of eye 8 ft ?"), 0) << c.second;
    EXPECT_EQ(run.navigator.work.airTemperatureCelsius, c.air ? -5 : 10) << c.second;
    EXPECT_EQ(run.row(run.find("Height of eye") + 3), At(20, "Selection of celestial Body:"));
  }
}

TEST(RunOfSightsScreen, EveryReadingWorkedAndTheSightAtTheMeanTime) {
  RunConsole c;
  TypeSunRun(c.keyboard);
  EXPECT_FALSE(c.runRun());
  EXPECT_EQ(c.row(1), At(32, "SUN"));
  EXPECT_EQ(c.row(2), " Nr  UTC Time  Sextant       Ho         Hc      Ho-Hc  Residual");
  EXPECT_EQ(c.row(3), "              deg  min   deg  min   deg  min      min      min");
  EXPECT_EQ(c.row(4).substr(0, 24), "  1  16:00:05  38 15.9  ");
  EXPECT_EQ(c.row(8).substr(0, 24), "  5  16:04:30  37 45.6  ");
  EXPECT_EQ(c.row(9), "");
  // Every Ho - Hc as the sight's own working has it, and the residuals of
  // good readings small.
  Almanac almanac;
  almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  almanac.writesStarCache = false;
  RunObservation o;
  o.date = DateOfNumbers(2024, 3, 7);
  o.midnightJulianDay = 2460376.5;
  o.drLatitudeDegrees = 40;
  o.drLongitudeDegrees = 30;
  o.conditions.body = kSun;
  std::vector<RunReading> readings;
  for (const Typed& t : kSunRun) {
    readings.push_back({DmsToDegrees(std::stod(t.ut)), DmsToDegrees(std::stod(t.sextant))});
  }
  const WorkedRun run = WorkRun(o, readings, almanac);
  for (int i = 0; i < 5; ++i) {
    const std::string row = c.row(4 + i);
    EXPECT_NEAR(std::stod(row.substr(46, 7)), run.readings[i].interceptArcmin, 0.051) << row;
    EXPECT_NEAR(std::stod(row.substr(56, 7)), run.fit.residualsArcmin[i], 0.051) << row;
    EXPECT_LT(std::fabs(run.fit.residualsArcmin[i]), 0.6) << i;
    EXPECT_EQ(row.find("dropped"), std::string::npos) << row;
  }
  EXPECT_EQ(c.row(15).substr(0, 32), "  Sigma  0.2'  Rate  -0.05'/min ");
  // A rate that rounds to zero has no sign.
  EXPECT_EQ(c.row(15).substr(32), " Course and speed explain   0.00'/min (unknown)");
  EXPECT_EQ(c.row(16), At(3, "Mean time of the 5 readings  16:02:16 UTC"));
  EXPECT_EQ(c.row(18), At(20, "The intercept is         4.7 nm Away"));
  EXPECT_EQ(c.row(19), At(20, "The azimuth is         216.4 Deg"));
  EXPECT_EQ(c.row(23), At(20, "Press <V> to see the run drawn."));
  EXPECT_EQ(c.row(24), At(20, "Do you want to store these data? (y/n)"));
  // The sight in memory is the one at the mean time.
  const SightRecord& sight = c.navigator.sights.current();
  EXPECT_FLOAT_EQ(sight.interceptNm, static_cast<float>(run.interceptNm));
  EXPECT_FLOAT_EQ(sight.azimuthDegrees, static_cast<float>(run.azimuthDegrees));
  EXPECT_DOUBLE_EQ(sight.julianDay, run.meanInstant.julianDay());
  EXPECT_EQ(sight.bodyNumber, kSun);
}

TEST(RunOfSightsScreen, TheSpoiledReadingIsMarkedDropped) {
  RunConsole c;
  std::vector<Typed> spoiled(std::begin(kSunRun), std::end(kSunRun));
  spoiled[1].sextant = "38.1117";  // 3' high
  TypeSunRun(c.keyboard, spoiled);
  EXPECT_FALSE(c.runRun());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.row(4 + i).ends_with("  dropped"), i == 1) << i;
  EXPECT_NEAR(std::stod(c.row(5).substr(56, 7)), 3.0, 0.4);
  EXPECT_EQ(c.row(16), At(3, "Mean time of the 4 readings kept  16:02:33 UTC"));
  EXPECT_EQ(c.row(18), At(20, "The intercept is         4.7 nm Away"));
}

// Midnight between two readings: the second lies on the next day, and so
// does the mean time the sight is stored at.
TEST(RunOfSightsScreen, ARunOverMidnightIsStoredOnTheDayOfItsMeanTime) {
  RunConsole c;
  FirstSightStart(c.keyboard);
  c.keyboard.line("23.5930").line("30.1").line("0.0030").line("30.3");
  c.keyboard.line("").line("").key("1").line("200").line("l");
  EXPECT_FALSE(c.runRun());
  EXPECT_EQ(c.row(4).substr(0, 13), "  1  23:59:30");
  EXPECT_EQ(c.row(5).substr(0, 13), "  2  00:00:30");
  EXPECT_EQ(c.row(16), At(3, "Mean time of the 2 readings  00:00:00 UTC"));
  EXPECT_NEAR(c.navigator.sights.current().julianDay, 2460377.5, 1e-9);
}

TEST(RunOfSightsStore, YesStoresTheRunAsOneSightAndTheTableFollows) {
  for (const char* answer : {"y", "n"}) {
    RunConsole c;
    TypeSunRun(c.keyboard);
    c.keyboard.key(answer);
    EXPECT_FALSE(c.runRun());
    EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS")) << answer;
    EXPECT_EQ(c.row(7), At(14, "Body Nr   200       0       0       0       0       0"));
    const bool stored = std::string(answer) == "y";
    EXPECT_EQ(std::filesystem::exists(c.registerFile()), stored) << answer;
    if (!stored) continue;
    FileResult<RegisterFileValues> file = ReadRegisterFile(c.registerFile());
    ASSERT_TRUE(file) << file.text();
    SightRegister read;
    CopyRegisterFileValues(file.value(), read);
    const SightRecord& sight = read.slots[1];
    EXPECT_EQ(sight.bodyNumber, kSun);
    EXPECT_NEAR(sight.interceptNm, 4.7, 0.05);
    EXPECT_NEAR((sight.julianDay - 2460376.5) * 24, 16 + 2 / 60.0 + 16 / 3600.0, 1 / 3600.0);
    EXPECT_EQ(read.sightNumber, 2);
  }
}

// "V" at the store question draws the run, then the screen and the question
// come back as they were; the other keys of the question are as before.
TEST(RunOfSightsStore, VDrawsTheRunAndAsksTheStoreQuestionAgain) {
  RunConsole c;
  TypeSunRun(c.keyboard);
  EXPECT_FALSE(c.runRun());
  const std::string before = c.screen.dump();

  RunConsole again;
  TypeSunRun(again.keyboard);
  // Keys the question does not take, then the drawing twice, each closed
  // with the window's Enter.
  again.keyboard.key("x").key("Y").key("v").line("").key("V").line("");
  EXPECT_FALSE(again.runRun());
  EXPECT_EQ(again.screen.dump(), before);
  ASSERT_EQ(again.canvas.shown().size(), 2u);
  EXPECT_EQ(again.canvas.shown()[0].mode, CanvasMode::k640x480);
  EXPECT_EQ(again.canvas.shown()[1].raster.pixels, again.canvas.shown()[0].raster.pixels);
  EXPECT_EQ(again.canvas.shown()[0].text.trimmedRow(1), At(10, "RUN OF SIGHTS   SUN"));
  EXPECT_EQ(again.canvas.timesLeft(), 2);
  EXPECT_TRUE(again.canvas.misuses().empty());
  EXPECT_FALSE(std::filesystem::exists(again.registerFile()));
}

// A later sight: the ship's run since the previous sight, over the time
// between them, on the course typed explains a rate of Ho - Hc.
TEST(RunOfSightsScreen, TheCourseAndSpeedSinceThePreviousSightExplainARate) {
  RunConsole c;
  Navigator& n = c.navigator;
  n.sights.slots[1] = {94, 40.1, 29.9, 2460376.5 + 15.0 / 24, 200, 2.0f, 200.0f};
  n.sights.sightNumber = 2;
  n.sights.previousSightNumber = 1;
  // 6 miles in the hour to 16:02:16 on 216, the Sun's azimuth: 0.1' a minute.
  c.keyboard.key("y").line("100").line("216");
  TypeReadings(c.keyboard, kSunRun);
  EndRunOfTheSun(c.keyboard);
  EXPECT_FALSE(c.runRun());
  const std::string row = c.row(15);
  EXPECT_EQ(row.substr(33, 25), "Course and speed explain ") << row;
  EXPECT_NEAR(std::stod(row.substr(58, 6)), 6 / (1 + 2.27 / 60) * std::cos(Radians(0.4)) / 60,
              0.006)
      << row;
  EXPECT_TRUE(row.ends_with("'/min")) << row;
}

}  // namespace
}  // namespace sextavo
