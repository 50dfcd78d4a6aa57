// The main menu and the dispatch read one table of activities: the program's
// own draws the menu as it always was, and a new activity is one entry of it
// (a test entry here, with a run function of its own).

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "ActivityTable.h"
#include "Program.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightmath/RegisterFile.h"
#include "sights/RegisterOperations.h"
#include "sights/SightSeries.h"

namespace sextavo {
namespace {

using testing::At;
using testing::FileText;
using testing::ScriptedConsole;

// Rows 1 to 25 of the main menu of activities, as the program shows it.
std::vector<std::string> MenuRows(std::span<const ActivityEntry> activities) {
  ScriptedConsole c;
  EXPECT_FALSE(c.run([&](Platform& p) { RunMainMenu(p, activities); })) << "waits at the menu";
  std::vector<std::string> rows;
  for (int r = 1; r <= 25; ++r) rows.push_back(c.row(r));
  return rows;
}

// Every row of the program's main menu: the rows not named are empty.
TEST(ActivityTable, TheMainMenuIsAsItWas) {
  ScriptedConsole c;
  c.keyboard.key("x");
  ASSERT_TRUE(c.run(RunProgram));
  const std::map<int, std::string> shown = {
      {4, At(26, "Sextavo Program (V 2.0)")},
      {6, At(38, "by")},
      {8, At(33, "the Sextavo crew")},
      {11, At(17, "(1) Great Circle Sailing")},
      {12, At(17, "(2) Rhumbline Sailing")},
      {13, At(17, "(3) Dead Reckoning")},
      {14, At(17, "(4) Sight Reduction using ext. Almanac")},
      {15, At(17, "(5) Sun, Moon and Star Reduction")},
      {16, At(17, "(6) Noon Sights")},
      {17, At(17, "(7) Star Identification")},
      {18, At(17, "(8) List Location of Stars")},
      {19, At(17, "(9) Sun Azimuth, Rise & Set Events")},
      {20, At(17, "(X) Exit")},
      {22, "          Your Choice:"},
      {23,
       [] {
         std::string row = At(17, "(L) Sight Log");
         row.resize(39, ' ');
         return row + "(C) Compass Check";
       }()},
      {24,
       [] {
         std::string row = At(17, "(T) Twilight Planner");
         row.resize(39, ' ');
         row += "(R) Run of Sights";
         row.resize(59, ' ');
         return row + "(A) Almanac Pages";
       }()},
  };
  for (int r = 1; r <= 25; ++r) {
    auto text = shown.find(r);
    EXPECT_EQ(c.row(r), text == shown.end() ? "" : text->second) << "row " << r;
  }
  EXPECT_EQ(c.screen.rowText(22).substr(0, 24), "          Your Choice:  ");
  EXPECT_EQ(c.screen.row(), 23);
  EXPECT_EQ(c.screen.column(), 1);
}

// What each choice is, as the steps read it: the series of 4, 5 and 6; the
// sextant read by 4, 5 and 7, and at transit by 6; the almanac typed by 4;
// the Sun and the Moon alone for 6 and 9.
TEST(ActivityTable, EveryDigitStartsTheActivityOfItsChoice) {
  using enum SextantReading;
  const struct {
    bool series;
    SextantReading sextant;
    bool typedAlmanac, sunAndMoonOnly;
  } expected[] = {
      {false, kNone, false, false},       {false, kNone, false, false},
      {false, kNone, false, false},       {true, kOfTheSight, true, false},
      {true, kOfTheSight, false, false},  {true, kAtTransit, false, true},
      {false, kOfTheSight, false, false}, {false, kNone, false, false},
      {false, kNone, false, true},
  };
  for (std::int16_t choice = 1; choice <= 9; ++choice) {
    SCOPED_TRACE(choice);
    const ActivityEntry* entry = FindActivity(ProgramActivities(), std::to_string(choice));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->activity.choice, choice);
    EXPECT_EQ(entry->menu.line.row, 10 + choice);
    const auto& e = expected[choice - 1];
    EXPECT_EQ(entry->activity.registerStart == RegisterStart::kSeries, e.series);
    EXPECT_EQ(entry->activity.sextantReading, e.sextant);
    EXPECT_EQ(entry->activity.typedAlmanac, e.typedAlmanac);
    EXPECT_EQ(entry->activity.sunAndMoonOnly, e.sunAndMoonOnly);
    EXPECT_EQ(entry->activity.heading.empty(), choice <= 3);
  }
  EXPECT_EQ(FindActivity(ProgramActivities(), "0"), nullptr);
}

// The letter activities of row 24, each by both cases of its letter: the
// twilight planner takes the date and DR as choice 9 does and empties the
// register in memory only; the run of sights joins the series and reads
// the sextant as choice 5 does; the almanac pages, like choice 9, keep no
// series. None of them asks the almanac for the Sun and the Moon alone.
TEST(ActivityTable, TheLetterActivitiesStandOnRowTwentyFour) {
  struct LetterCase {
    const char* keys[2];
    int column;
    const char* text;
    std::int16_t choice;
    RegisterStart registerStart;
    SextantReading sextant;
    int headingColumn;
    const char* heading;
  };
  const LetterCase cases[] = {
      {{"t", "T"},
       17,
       "(T) Twilight Planner",
       activity::kSunEvents,
       RegisterStart::kEmptyInMemory,
       SextantReading::kNone,
       30,
       "TWILIGHT STAR PLANNER"},
      {{"r", "R"},
       40,
       "(R) Run of Sights",
       activity::kSunMoonStar,
       RegisterStart::kSeries,
       SextantReading::kOfTheSight,
       28,
       "RUN OF SIGHTS"},
      {{"a", "A"},
       60,
       "(A) Almanac Pages",
       activity::kSunEvents,
       RegisterStart::kEmptyInMemory,
       SextantReading::kNone,
       34,
       "ALMANAC PAGES"},
  };
  for (const LetterCase& c : cases) {
    for (const char* key : c.keys) {
      SCOPED_TRACE(key);
      const ActivityEntry* entry = FindActivity(ProgramActivities(), key);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->menu.line.row, 24);
      EXPECT_EQ(entry->menu.line.column, c.column);
      EXPECT_EQ(entry->menu.line.text, c.text);
      EXPECT_EQ(entry->activity.choice, c.choice);
      EXPECT_EQ(entry->activity.registerStart, c.registerStart);
      EXPECT_EQ(entry->activity.sextantReading, c.sextant);
      EXPECT_FALSE(entry->activity.typedAlmanac);
      EXPECT_FALSE(entry->activity.sunAndMoonOnly);
      ASSERT_EQ(entry->activity.heading.size(), 1u);
      EXPECT_EQ(entry->activity.heading[0].column, c.headingColumn);
      EXPECT_EQ(entry->activity.heading[0].text, c.heading);
    }
  }
}

// What a test activity found when it ran.
struct Seen {
  int runs = 0;
  const Activity* activity = nullptr;
  std::int16_t choice = 0;
  std::int16_t sightNumber = 0;
  float firstLogReading = 0;
  std::string row5;  // the screen's row 5 as the activity began
  // The almanac call flags as the activity began.
  std::int16_t eventPass = -1;
  std::int16_t sunAndMoonOnly = -1;
};
Seen twilight;
Seen runOfSights;

void Note(Seen& seen, const Navigator& n) {
  ++seen.runs;
  seen.activity = n.activity;
  seen.choice = n.activityChoice;
  seen.sightNumber = n.sights.sightNumber;
  seen.firstLogReading = n.sights.slots[1].logReadingNm;
  seen.row5 = n.screen.trimmedRow(5);
  seen.eventPass = n.eventPass;
  seen.sunAndMoonOnly = n.sunAndMoonOnly;
}

bool RunEmptyingTestEntry(Navigator& n) {
  Note(twilight, n);
  return true;
}

// Shows its sight header, then ends the program.
bool RunSeriesTestEntry(Navigator& n) {
  Note(runOfSights, n);
  SightHeader(n);
  return false;
}

constexpr HeadingLine kTestSeriesHeading[] = {{30, "RUN OF SIGHTS"}};

// The digit entries of the program's table and two letter entries of the
// test: one that empties the register in memory, one that joins the series.
std::vector<ActivityEntry> WithLetterEntries() {
  std::vector<ActivityEntry> table;
  for (const ActivityEntry& entry : ProgramActivities()) {
    if (entry.menu.keys.size() == 1 &&
        std::isdigit(static_cast<unsigned char>(entry.menu.keys[0]))) {
      table.push_back(entry);
    }
  }
  table.push_back({.menu = {"Tt", {24, 17, "(T) Twilight Planner"}},
                   .activity = {.choice = activity::kSunEvents,
                                .heading = {},
                                .registerStart = RegisterStart::kEmptyInMemory},
                   .run = RunEmptyingTestEntry});
  table.push_back({.menu = {"Rr", {24, 40, "(R) Run of Sights"}},
                   .activity = {.choice = activity::kSunMoonStar,
                                .heading = kTestSeriesHeading,
                                .registerStart = RegisterStart::kSeries},
                   .run = RunSeriesTestEntry});
  return table;
}

// A register file whose first three slots hold a sight.
std::string ThreeStoredSights() {
  SightRegister stored;
  for (int k = 1; k <= 3; ++k) stored.slots[k] = {100.0f + k, 40, 30, 2460370, 200, -1.5f, 45};
  return RegisterFileText(stored);
}

TEST(ActivityTable, ALetterEntryStandsOnRowTwentyFourAndLeavesTheOtherRowsAlone) {
  const std::vector<ActivityEntry> table = WithLetterEntries();
  const std::vector<std::string> before = MenuRows(std::span<const ActivityEntry>(table).first(9));
  const std::vector<std::string> after = MenuRows(table);
  const std::vector<std::string> program = MenuRows(ProgramActivities());
  for (int r = 1; r <= 23; ++r) {
    EXPECT_EQ(after[r - 1], before[r - 1]) << "row " << r;
    // The program's own row 23 holds the sight log and the compass check.
    if (r != 23) {
      EXPECT_EQ(program[r - 1], before[r - 1]) << "row " << r;
    }
  }
  EXPECT_EQ(before[23], "");
  std::string row24 = At(17, "(T) Twilight Planner");
  row24.resize(39, ' ');
  EXPECT_EQ(after[23], row24 + "(R) Run of Sights");
  EXPECT_EQ(after[24], "");
}

TEST(ActivityTable, ALetterKeyStartsItsActivityWithTheRegisterMadeReady) {
  const std::vector<ActivityEntry> table = WithLetterEntries();
  twilight = {};
  runOfSights = {};
  ScriptedConsole c;
  const auto file = c.platform.files.workingDirectory / kRegisterFileName;
  testing::WriteFile(file, ThreeStoredSights());

  // Both cases of its letter start it; it empties the register in memory
  // without a question, and the file keeps the series.
  c.keyboard.key("t").key("T");
  EXPECT_FALSE(c.run([&](Platform& p) { RunMainMenu(p, table); })) << "back at the menu";
  EXPECT_EQ(twilight.runs, 2);
  EXPECT_EQ(twilight.activity, &table[table.size() - 2].activity);
  EXPECT_EQ(twilight.choice, activity::kSunEvents);
  EXPECT_EQ(twilight.sightNumber, 1);
  EXPECT_EQ(twilight.firstLogReading, 0);
  EXPECT_NE(twilight.row5, At(20, "Is this a new Series?     (y/n):"));
  EXPECT_EQ(FileText(file), ThreeStoredSights());
  EXPECT_EQ(runOfSights.runs, 0);

  // The series entry asks "Is this a new Series?"; "n" goes on with the
  // stored one, whose next sight the header numbers. Its run ends the
  // program.
  c.keyboard.key("r").key("n");
  EXPECT_TRUE(c.run([&](Platform& p) { RunMainMenu(p, table); })) << "the program has ended";
  EXPECT_EQ(runOfSights.runs, 1);
  EXPECT_EQ(runOfSights.activity, &table[table.size() - 1].activity);
  EXPECT_EQ(runOfSights.choice, activity::kSunMoonStar);
  EXPECT_EQ(runOfSights.row5, At(20, "Is this a new Series?     (y/n):"));
  EXPECT_EQ(runOfSights.sightNumber, 4);
  EXPECT_EQ(runOfSights.firstLogReading, 101.0f);
  EXPECT_EQ(c.row(3), At(30, "RUN OF SIGHTS"));
  EXPECT_EQ(c.row(10), At(15, "     This is Sight #  4  in this series"));
  EXPECT_EQ(twilight.runs, 2);
}

Seen sunAndMoon;

// Leaves both almanac flags set, as the events' searches would if they were
// cut short.
bool RunSunAndMoonTestEntry(Navigator& n) {
  Note(sunAndMoon, n);
  n.eventPass = 1;
  n.sunAndMoonOnly = 1;
  return true;
}

// An entry that says its almanac is of the Sun and the Moon alone begins
// with SunAndMoonOnly set and no event pass; the next entry begins with the
// flags its own entry gives, whatever the one before left in them.
TEST(ActivityTable, TheAlmanacFlagsAreThoseOfTheEntryWhateverTheActivityBeforeLeft) {
  std::vector<ActivityEntry> table = WithLetterEntries();
  table.push_back({.menu = {"Ss", {24, 60, "(S) Sun and Moon"}},
                   .activity = {.choice = activity::kSunEvents, .sunAndMoonOnly = true},
                   .run = RunSunAndMoonTestEntry});
  twilight = {};
  sunAndMoon = {};
  ScriptedConsole c;
  c.keyboard.key("s").key("t").key("S");
  EXPECT_FALSE(c.run([&](Platform& p) { RunMainMenu(p, table); })) << "back at the menu";
  EXPECT_EQ(sunAndMoon.runs, 2);
  EXPECT_EQ(sunAndMoon.eventPass, 0);
  EXPECT_EQ(sunAndMoon.sunAndMoonOnly, 1);
  EXPECT_EQ(twilight.runs, 1);
  EXPECT_EQ(twilight.eventPass, 0);
  EXPECT_EQ(twilight.sunAndMoonOnly, 0);
}

// Where the letter activities stand: at columns 17, 40 and 60 of row 24,
// which is full, or of row 23 for those to come; each within the room of
// its column, no two at one place.
TEST(ActivityTable, LetterActivitiesStandAtColumnsSeventeenFortyAndSixty) {
  const std::map<int, std::size_t> room = {{17, 23}, {40, 20}, {60, 21}};
  std::map<std::pair<int, int>, std::string> taken;
  for (const ActivityEntry& entry : ProgramActivities()) {
    if (std::isdigit(static_cast<unsigned char>(entry.menu.keys[0]))) continue;
    const MenuLine& line = entry.menu.line;
    SCOPED_TRACE(std::string(line.text));
    EXPECT_TRUE(line.row == 23 || line.row == 24);
    ASSERT_TRUE(room.count(line.column)) << line.column;
    EXPECT_LE(line.text.size(), room.at(line.column));
    EXPECT_TRUE(taken.emplace(std::pair{line.row, line.column}, line.text).second)
        << "the place of " << taken[{line.row, line.column}];
  }
  for (int column : {17, 40, 60}) EXPECT_TRUE(taken.count({24, column})) << "row 24 is full";
}

constexpr HeadingLine kWeatherHeading[] = {{33, "WEATHER LOG"}};

// What the imaginary activity found when it ran.
struct WeatherSeen {
  Seen seen;
  std::string heading;  // row 3 of its sight header
  double sunSha = 0;
  double firstStarSha = -1;
};
WeatherSeen weather;

// An activity of its own files: the date, time and DR by the steps the
// others take, then back to the menu.
bool RunWeatherTestEntry(Navigator& n) {
  Note(weather.seen, n);
  SightHeader(n);
  weather.heading = n.screen.trimmedRow(3);
  DateTimeStep(n);
  DrEntryStep(n);
  weather.sunSha = n.almanac.results.bodies.shaDegrees[kSun];
  weather.firstStarSha = n.almanac.results.bodies.shaDegrees[1];
  return true;
}

// The program's table and one more entry, on row 23 beside the compass
// check: all that adding an activity takes beside its own files.
std::vector<ActivityEntry> WithAWeatherLog() {
  std::vector<ActivityEntry> table(ProgramActivities().begin(), ProgramActivities().end());
  table.push_back({.menu = {"Ww", {23, 60, "(W) Weather Log"}},
                   .activity = {.choice = activity::kSunEvents,
                                .heading = kWeatherHeading,
                                .sunAndMoonOnly = true},
                   .run = RunWeatherTestEntry});
  return table;
}

// An imaginary activity on row 23, an entry of the table and a run function
// of its own: the menu gains its line on row 23 and nothing else, its keys
// start it, and the steps it takes do what its entry says (its heading, no
// series, the almanac of the Sun and the Moon alone).
TEST(ActivityTable, AnActivityOnRowTwentyThreeIsOneEntryOfTheTable) {
  const std::vector<ActivityEntry> table = WithAWeatherLog();
  const std::vector<std::string> program = MenuRows(ProgramActivities());
  const std::vector<std::string> added = MenuRows(table);
  for (int r = 1; r <= 25; ++r) {
    if (r != 23) {
      EXPECT_EQ(added[r - 1], program[r - 1]) << "row " << r;
    }
  }
  std::string row23 = At(17, "(L) Sight Log");
  row23.resize(39, ' ');
  row23 += "(C) Compass Check";
  EXPECT_EQ(program[22], row23);
  row23.resize(59, ' ');
  EXPECT_EQ(added[22], row23 + "(W) Weather Log");

  weather = {};
  ScriptedConsole c;
  const auto file = c.platform.files.workingDirectory / kRegisterFileName;
  testing::WriteFile(file, ThreeStoredSights());
  c.keyboard.key("w").key("y").line("12").line("40").line("30");
  c.keyboard.key("W").key("y").line("12").line("40").line("30");
  EXPECT_FALSE(c.run([&](Platform& p) { RunMainMenu(p, table); })) << "back at the menu";
  EXPECT_EQ(c.row(23), row23 + "(W) Weather Log");
  EXPECT_EQ(c.screen.row(), 23) << "the prompt leaves the cursor where it always did";
  EXPECT_EQ(c.screen.column(), 1);
  EXPECT_EQ(weather.seen.runs, 2);
  EXPECT_EQ(weather.seen.activity, &table.back().activity);
  EXPECT_NE(weather.seen.row5, At(20, "Is this a new Series?     (y/n):"));
  EXPECT_EQ(weather.seen.sightNumber, 1);
  EXPECT_EQ(weather.heading, At(33, "WEATHER LOG"));
  EXPECT_EQ(weather.seen.sunAndMoonOnly, 1);
  EXPECT_GT(weather.sunSha, 0) << "the Sun is placed";
  EXPECT_EQ(weather.firstStarSha, 0) << "a query of the Sun and the Moon alone places no star";
  EXPECT_EQ(FileText(file), ThreeStoredSights());
}

// The compass check, the program's own on row 23: "c" and "C" start it
// without the series question and with full queries (any body: the stars
// are placed).
TEST(ActivityTable, TheCompassCheckStandsOnRowTwentyThree) {
  const ActivityEntry* entry = FindActivity(ProgramActivities(), "c");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(FindActivity(ProgramActivities(), "C"), entry);
  EXPECT_EQ(entry->menu.line.row, 23);
  EXPECT_EQ(entry->menu.line.column, 40);
  EXPECT_EQ(entry->activity.registerStart, RegisterStart::kEmptyInMemory);
  EXPECT_FALSE(entry->activity.sunAndMoonOnly);
  EXPECT_EQ(entry->activity.sextantReading, SextantReading::kNone);
}

}  // namespace
}  // namespace sextavo
