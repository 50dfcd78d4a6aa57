// The sight log's activity from the main menu ("L"): the list newest first
// and its pages, the navigator's own error, the errors drawn and the export.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "Program.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "platform/TerminalKeys.h"
#include "plotting/ErrorsDrawing.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogSamples.h"

namespace sextavo::testing {
namespace {

// A row of texts at their columns.
std::string Placed(std::initializer_list<std::pair<int, std::string>> texts) {
  // Columns count from 1, as on the screen, and the texts must come in rising column order. The
  // resize both pads and cuts: {3, "Date (UTC)"} starts after two blanks and ends in column 12,
  // then one blank brings {14, "Time"} to its place; a text running past the next column would
  // lose its tail. Nothing is padded after the last text.
  std::string row;
  for (const auto& [column, text] : texts) {
    row.resize(column - 1, ' ');
    row += text;
  }
  return row;
}

// The tests store sights through this path before a run, so that the program finds them in the
// console's own directory when it opens the log.
std::filesystem::path LogIn(const ScriptedConsole& c) {
  return c.directory.path() / kSightLogFileName;
}

TEST(SightLogActivity, AnEmptyLogSaysSoAndXGoesBackToTheMenu) {
  ScriptedConsole c;
  // The script holds no key after this one, so the run stops waiting at the list and returns
  // false, leaving that screen to be read.
  c.keyboard.key("l");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(1), At(36, "SIGHT LOG"));
  EXPECT_EQ(c.row(3),
            At(3, "The log holds no sights yet: each sight stored in a series comes into it."));
  EXPECT_EQ(c.row(24),
            At(3, "PgUp/PgDn pages  <O> own error  <V> errors drawn  <E> export  <X> exit"));
  EXPECT_FALSE(std::filesystem::exists(LogIn(c))) << "looking makes no log";
  // This run begins at the main menu again: L opens the list, the first X leaves it and the second
  // ends the program, which is why the run returns true. Both letter cases are typed on purpose.
  c.keyboard.key("L").key("X").key("x");
  ASSERT_TRUE(c.run(RunProgram));
}

TEST(SightLogActivity, TheListNewestFirstInPagesOfSixteen) {
  ScriptedConsole c;
  // Forty sights make pages of 16, 16 and 8. Sight n is timed n minutes past 12 h, so a row's time
  // tells which sight stands there. The last three are altered to cover the other forms a row can
  // take.
  for (int n = 1; n <= 40; ++n) {
    LoggedSight s = StarSight(n);
    // The only sight with a known position: it alone fills the Error column and makes the count "1
    // at a known position".
    if (n == 40) {
      s.method = SightMethod::kRunOfSights;
      s.known = KnownPositionError{{40, -12}, -0.84};
    }
    if (n == 39) {
      s.record.bodyNumber = 200;
      s.bodyName = "SUN";
      s.upperLimb = false;
      s.method = SightMethod::kNoonLatitude;
    }
    if (n == 38) {
      // A Julian day of 0 stands for a sight without a time, shown as "no time". It still comes
      // third in the list, so its place follows the order of logging and not the instant of the
      // sight.
      s.method = SightMethod::kTypedAlmanac;
      s.record.julianDay = 0;
    }
    ASSERT_TRUE(LogSight(LogIn(c), s, {}).ok());
  }
  c.keyboard.key("l");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(2), At(3, "40 sights, 1 at a known position; newest first."));
  EXPECT_EQ(c.row(4), Placed({{3, "Date (UTC)"},
                              {14, "Time"},
                              {24, "Body"},
                              {44, "Ho"},
                              {52, "Int"},
                              {61, "Az"},
                              {67, "Error"}}));
  EXPECT_EQ(c.row(5), Placed({{41, "deg  min"}, {53, "nm"}, {61, "deg"}, {69, "min"}}));
  // Sight 40: 12:40 UT on 29 February 2024, Ho 30 11.7, intercept 1.5 nm
  // away, azimuth 175, 0.8' low.
  EXPECT_EQ(c.row(6), Placed({{3, "2024-02-29"},
                              {14, "12:40:00"},
                              {24, "Sirius"},
                              {42, "30 11.7"},
                              {53, "1.5"},
                              {57, "a"},
                              {60, "175.0"},
                              {68, "-0.8"},
                              {74, "run"}}));
  EXPECT_EQ(c.row(7), Placed({{3, "2024-02-29"},
                              {14, "12:39:00"},
                              {24, "SUN LL"},
                              {42, "30 11.7"},
                              {53, "1.4"},
                              {57, "a"},
                              {60, "174.0"},
                              {74, "noon"}}));
  EXPECT_EQ(c.row(8), Placed({{3, "no time"},
                              {24, "Sirius"},
                              {42, "30 11.7"},
                              {53, "1.3"},
                              {57, "a"},
                              {60, "173.0"},
                              {74, "typed"}}));
  // Row 6 holds sight 40, so the sixteenth and last row of the page, row 21, holds sight 25. Row
  // 22 stays empty here; the activity's messages appear on it.
  EXPECT_EQ(c.row(21).substr(13, 8), "12:25:00");
  EXPECT_EQ(c.row(22), "");
  EXPECT_EQ(c.row(25), At(3, "Page 1 of 3"));
  // Each run below starts the program again from its menu.
  c.keyboard.key("l").key(keys::kPageDown).key(keys::kPageDown).key(keys::kPageDown);
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(25), At(3, "Page 3 of 3")) << "PgDn on the last page does nothing";
  // Two full pages take sights 40 to 9, which leaves 8 down to 1 for rows 6 to 13.
  EXPECT_EQ(c.row(6).substr(13, 8), "12:08:00");
  EXPECT_EQ(c.row(13).substr(13, 8), "12:01:00");
  EXPECT_EQ(c.row(14), "");
  c.keyboard.key("l").key(keys::kPageDown).key(keys::kPageUp);
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(25), At(3, "Page 1 of 3"));
}

// Six lower-limb sights at known positions, their errors worked by hand:
// mean 0.8', s = sqrt(0.5 / 5) = 0.316'; t(0.975, 5) = 2.5706 gives the mean
// +0.47' to +1.13', chi-square(5) 12.8325 and 0.8312 the sd 0.20' to 0.78'.
// Three star sights are too few to tell.
TEST(SightLogActivity, OShowsTheOwnErrorOfEachKindAndBand) {
  ScriptedConsole c;
  const double errors[] = {0.3, 0.8, 1.3, 0.8, 0.8, 0.8};
  for (int n = 1; n <= 9; ++n) {
    LoggedSight s = StarSight(n);
    // The Sun sights keep the sample's altitude of about 30 degrees and the stars are set to 50,
    // so the two kinds land in different altitude bands.
    if (n <= 6) {
      s.record.bodyNumber = 200;
      s.bodyName = "SUN";
      s.upperLimb = false;
      s.known = KnownPositionError{{40, -12}, errors[n - 1]};
    } else {
      s.known = KnownPositionError{{40, -12}, 0.5};
      s.observedAltitudeDegrees = 50;
    }
    ASSERT_TRUE(LogSight(LogIn(c), s, {}).ok());
  }
  c.keyboard.key("l").key("o");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(1), At(27, "YOUR OWN ERROR OF A SIGHT"));
  EXPECT_EQ(c.row(2),
            "Minutes of arc, + where a sight reads high; from 9 sights at known positions.");
  EXPECT_EQ(c.row(3), "95 % intervals: Student's t for the mean, chi-square for the SD.");
  EXPECT_EQ(c.row(4), Placed({{1, "Kind"},
                              {17, "Altitude"},
                              {26, "Sights"},
                              {34, "Mean"},
                              {41, "95 % interval"},
                              {57, "SD"},
                              {63, "95 % interval"}}));
  // The half-width of the mean's interval is 2.5706 x 0.316 / sqrt(6) = 0.33, giving 0.47 to 1.13.
  // The SD's limits are sqrt(0.5 / 12.8325) = 0.20 and sqrt(0.5 / 0.8312) = 0.78. All are shown to
  // one decimal.
  EXPECT_EQ(c.row(5), Placed({{1, "Sun lower limb"},
                              {17, "all"},
                              {31, "6"},
                              {35, "+0.8"},
                              {42, "+0.5 to  +1.1"},
                              {58, "0.3"},
                              {64, "0.2 to  0.8"}}));
  // Each kind takes four rows, "all" and then three bands, with its name on the first only. A
  // count of 0 leaves the rest of the row blank, unlike a count too small to judge.
  EXPECT_EQ(c.row(6), Placed({{17, "below 15"}, {31, "0"}}));
  EXPECT_EQ(c.row(7), Placed({{17, "15-40"},
                              {31, "6"},
                              {35, "+0.8"},
                              {42, "+0.5 to  +1.1"},
                              {58, "0.3"},
                              {64, "0.2 to  0.8"}}));
  EXPECT_EQ(c.row(9), Placed({{1, "Sun upper limb"}, {17, "all"}, {31, "0"}}));
  // The Stars are the fifth block of four rows: 5 + 4 x 4 = 21.
  EXPECT_EQ(c.row(21), Placed({{1, "Stars"}, {17, "all"}, {31, "3"}, {34, "too few to tell"}}));
  EXPECT_EQ(c.row(24), Placed({{17, "above 40"}, {31, "3"}, {34, "too few to tell"}}));
  EXPECT_EQ(c.row(25), At(3, "Press any key for the list."));
  c.keyboard.key("l").key("o").key("z");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(1), At(36, "SIGHT LOG"));
}

TEST(SightLogActivity, VDrawsTheErrorsAndEWritesBothFilesAndSaysWhich) {
  ScriptedConsole c;
  LoggedSight s = StarSight(1);
  s.known = KnownPositionError{{40, -12}, 0.5};
  ASSERT_TRUE(LogSight(LogIn(c), s, {}).ok());
  c.keyboard.key("l").key("v").line("");
  ASSERT_FALSE(c.run(RunProgram));
  ASSERT_EQ(c.canvas.shown().size(), 1u);
  EXPECT_EQ(c.canvas.title(), kErrorsWindowTitle);
  EXPECT_EQ(c.canvas.shown()[0].text.trimmedRow(1),
            At(10, "ERRORS OF THE SIGHTS AT KNOWN POSITIONS"));
  EXPECT_EQ(c.row(1), At(36, "SIGHT LOG")) << "the list again";

  c.keyboard.key("l").key("e");
  ASSERT_FALSE(c.run(RunProgram));
  // The eight digits vary from run to run, so they are captured and used below to look for the
  // very files the message names.
  const std::regex told(R"(  Written: sightlog-(\d{8})\.csv\. Written: fixes-(\d{8})\.gpx\.)");
  std::smatch m;
  // The match results point into this string, so it needs a name and must outlive m; a temporary
  // would not compile.
  const std::string row = c.row(22);
  ASSERT_TRUE(std::regex_match(row, m, told)) << row;
  EXPECT_TRUE(std::filesystem::exists(c.directory.path() / ("sightlog-" + m[1].str() + ".csv")));
  EXPECT_TRUE(std::filesystem::exists(c.directory.path() / ("fixes-" + m[2].str() + ".gpx")));
  // The list drawn again after it (the own error looked at) is without it.
  c.keyboard.key("l").key("e").key("o").key("z");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(22), "");
}

TEST(SightLogActivity, ADamagedLogIsKeptAsideAndSaidSo) {
  ScriptedConsole c;
  // The bytes are no valid log, and the same 2048 are expected back from the .bad file: the
  // damaged log is set aside unchanged.
  WriteFile(LogIn(c), std::string(2048, 'x'));
  c.keyboard.key("l");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(22), "  Sightlog.db was damaged: kept as Sightlog.db.bad; a new log is begun.");
  EXPECT_EQ(FileText(c.directory.path() / "Sightlog.db.bad"), std::string(2048, 'x'));
}

}  // namespace
}  // namespace sextavo::testing
