/*
 * Scripted keystrokes and typed lines drive the console steps of a sight, and the tests then read
 * back the screen rows and the state the steps left. Most tests build a console for one activity,
 * preset the navigator's work or register, queue the answers and run a single step; two run the
 * whole program from its menu. The answers are queued before the run, so they must stand in the
 * order in which the prompts come. Rows are checked by absolute number, and a refused answer adds
 * its own message and a new prompt, so one more or fewer printed line moves the rows checked after
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>

#include "Program.h"
#include "SightsTestSupport.h"
#include "TestFiles.h"
#include "sightmath/RegisterFile.h"
#include "sights/RegisterOperations.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"

namespace sextavo {
namespace {

using testing::At;
using testing::NavigatorConsole;
using testing::ScriptedConsole;
namespace fs = std::filesystem;

// The sight number is set to 2 beforehand, so row 10 shows that the heading prints the register's
// number and not a fixed 1. The cursor is checked as well, because the steps that follow print
// from wherever the header leaves it.
TEST(SightHeader, WritesTheHeadingNotesAndSightNumber) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.navigator.sights.sightNumber = 2;
  ASSERT_TRUE(c.runSteps(SightHeader));
  EXPECT_EQ(c.row(3), At(21, "SUN, MOON AND STAR REDUCTION"));
  EXPECT_EQ(c.row(4), "");
  EXPECT_EQ(c.row(5), At(8, "Note: Enter negative Latitudes for South Latitudes"));
  EXPECT_EQ(c.row(6), At(14, "Enter negative Longitudes for East Longitudes"));
  EXPECT_EQ(c.row(7), At(14, "Observe the special input format for times & angles"));
  EXPECT_EQ(c.row(8), At(14, "If Default Values are correct, press RETURN to continue"));
  EXPECT_EQ(c.row(9), "");
  EXPECT_EQ(c.row(10), At(15, "     This is Sight #  2  in this series"));
  EXPECT_EQ(c.screen.row(), 12);
}

// The sight number stands on row 12 for the external almanac and on row 10 for the Sun, Moon and
// stars, since the notes between differ. The Sun events print no sight number: find gives 0 for a
// text that is nowhere on the screen, and later tests rely on that in both directions.
TEST(SightHeader, ExternalAlmanacAndSunEventsHeadings) {
  NavigatorConsole four(activity::kExternalAlmanac);
  ASSERT_TRUE(four.runSteps(SightHeader));
  EXPECT_EQ(four.row(3), At(18, "SIGHT REDUCTION FOR EXTERNAL ALMANAC DATA"));
  EXPECT_EQ(four.row(5), At(13, "This program does not calculate sd for the Sun or Moon."));
  EXPECT_EQ(four.row(12), At(15, "     This is Sight #  1  in this series"));

  NavigatorConsole nine(activity::kSunEvents);
  ASSERT_TRUE(nine.runSteps(SightHeader));
  EXPECT_EQ(nine.row(3), At(32, "SUN AZIMUTH"));
  EXPECT_EQ(nine.row(4), At(29, "RISE & SET EVENTS"));
  EXPECT_EQ(nine.find("This is Sight"), 0);
}

// The capitals Y and N are passed over at the date question and only the small y answers it; had a
// capital been taken, the keys after it would have landed in the time on row 4. The empty line
// then gets the time prompt again on row 5, as a time has no default. 8.3 is read as hh.mmss, 8 h
// 30 min, so the hours are 8.5 and the Julian day is the midnight value 2460376.5 plus 8.5/24.
TEST(DateTimeStep, TakesTheComputersDateAndTheTypedTime) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.navigator.almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  c.keyboard.key("Y").key("N").key("y").line("").line("8.3");
  ASSERT_TRUE(c.runSteps(DateTimeStep));
  EXPECT_EQ(c.row(2), At(20, "The present date is  3/ 7/2024"));
  EXPECT_EQ(c.row(3), At(20, "Is this the date to use?  (y/n):"));
  EXPECT_EQ(c.row(4), "                   UTC Time              (hh.mmss):");
  EXPECT_EQ(c.row(5), "                   UTC Time              (hh.mmss): 8.3");
  EXPECT_EQ(c.row(8), At(20, "Updating Earth & Star Coordinates."));
  EXPECT_EQ(c.row(9), At(30, "Please wait!"));
  const SightWork& w = c.navigator.work;
  EXPECT_EQ(w.date, DateOfNumbers(2024, 3, 7));
  EXPECT_DOUBLE_EQ(w.utHours, 8.5);
  EXPECT_DOUBLE_EQ(w.julianDay, 2460376.5 + 8.5 / 24);
  EXPECT_DOUBLE_EQ(c.navigator.sights.current().julianDay, w.julianDay);
  EXPECT_EQ(c.navigator.almanacPrepared, 1);
  EXPECT_EQ(c.navigator.almanac.results.bodies.name[kSun], "SUN");
}

// Month 13 is refused and only the date is asked again. 29 February 2024 exists, and its midnight,
// 2460369.5, is seven days before the 2460376.5 of 7 March in the test above.
TEST(DateTimeStep, RefusesAnImpossibleTypedDateAndShowsTheDateUsed) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.key("n").line("13,1,24").line("2,29,24").line("12").key("x");
  EXPECT_TRUE(c.runSteps(DateTimeStep));
  EXPECT_EQ(c.row(5), At(20, "UTC date             (mm,dd,yy): 13,1,24"));
  EXPECT_EQ(c.row(6), "     There is no such date.");
  EXPECT_EQ(c.row(7), At(20, "UTC date             (mm,dd,yy): 2,29,24"));
  EXPECT_EQ(c.row(8), At(20, "The date used is  2/29/2024"));
  EXPECT_EQ(c.navigator.work.date, DateOfNumbers(2024, 2, 29));
  EXPECT_DOUBLE_EQ(c.navigator.work.midnightJulianDay, 2460369.5);
}

// A word after a blank is ignored, so this reads as 23 h 59 min 59 s, the last whole second a day
// has. Not everything may follow the blank: "12 30" and words with characters outside ASCII are
// refused in the table of bad times further down.
TEST(DateTimeStep, TimeTextReadsTheNumberAtItsStart) {
  NavigatorConsole c(activity::kStarList);
  c.keyboard.key("y").line("23.5959 utc");
  ASSERT_TRUE(c.runSteps(DateTimeStep));
  EXPECT_NEAR(c.navigator.work.utHours, 23 + 59 / 60.0 + 59 / 3600.0, 1e-12);
  EXPECT_EQ(c.navigator.sights.current().julianDay, 0);  // only activities 5 and 6 keep it
}

// The run is 112 - 100 = 12 nm due east. At latitude 40 that is 12 / cos 40 = 15.67 minutes of
// longitude, or 0.2611 degrees, and with west positive the longitude falls from 30 to 29.7389,
// shown as 29 degrees 44.3 minutes. The first sight's intercept of 1 is not applied: the new DR
// starts from the old DR, not from a fix. A course of 0 counts as no entry, which is why north is
// typed as 360.
TEST(LogStep, CarriesTheDrForwardBySightTwo) {
  NavigatorConsole c(activity::kSunMoonStar);
  SightRegister& r = c.navigator.sights;
  r.slots[1] = {100.0f, 40, 30, 2460370, 200, 1, 90};
  r.sightNumber = 2;
  r.previousSightNumber = 1;
  c.keyboard.line("0").line("112").line("0").line("90");
  ASSERT_TRUE(c.runSteps([](Navigator& n) {
    n.screen.clear();
    LogStep(n);
  }));
  EXPECT_EQ(c.row(3), At(20, "Log reading....................: 0"));
  EXPECT_EQ(c.row(4), "     This entry has no default value!");
  EXPECT_EQ(c.row(5), At(20, "Log reading....................: 112"));
  EXPECT_EQ(c.row(6), At(20, "True Course (use 360 for north): 0"));
  EXPECT_EQ(c.row(7), "     This entry has no default value!");
  EXPECT_EQ(c.row(8), At(20, "True Course (use 360 for north): 90"));
  EXPECT_EQ(c.row(10), At(20, "The new DR Lat is           +40 Deg   0.0 min"));
  EXPECT_EQ(c.row(11), At(20, "The new DR Long is          +29 Deg  44.3 min"));
  EXPECT_NEAR(r.slots[2].drLongitudeDegrees, 29.7389, 1e-4);
  EXPECT_DOUBLE_EQ(r.slots[2].drLatitudeDegrees, 40);
  EXPECT_FLOAT_EQ(r.slots[2].logReadingNm, 112);
}

// A reading below the previous sight's 100 is refused, but one equal to it is taken, since a ship
// may lie still between two sights. The last check makes sure that the earlier sight's slot is
// left as it was.
TEST(LogStep, RefusesALogThatGoesBackwards) {
  NavigatorConsole c(activity::kExternalAlmanac);
  SightRegister& r = c.navigator.sights;
  r.slots[1] = {100.0f, 40, 30, 0, 197, 1, 90};
  r.sightNumber = 2;
  r.previousSightNumber = 1;
  // The step prints from the cursor, with its first prompt two rows below: from row 12 the log is
  // asked on row 14. The tests that clear the screen first find it on row 3 for the same reason.
  c.screen.locate(12, 1);
  c.keyboard.line("99.5").line("100").line("45");
  ASSERT_TRUE(c.runSteps(LogStep));
  EXPECT_EQ(c.row(14), At(20, "Log reading....................: 99.5"));
  EXPECT_EQ(c.row(15), At(25, "   The log can't go backwards!"));
  EXPECT_EQ(c.row(18), At(20, "Log reading....................: 100"));
  // A run of zero leaves the DR where it was.
  EXPECT_DOUBLE_EQ(r.slots[2].drLatitudeDegrees, 40);
  EXPECT_DOUBLE_EQ(r.slots[2].drLongitudeDegrees, 30);
  EXPECT_FLOAT_EQ(r.slots[1].logReadingNm, 100);
}

// A reading no log shows would be stored and then refuse the whole register
// as damaged: it is asked again (999999.99 is a million in single
// precision). 999999.9 is taken.
TEST(LogStep, RefusesAReadingOfAMillionMilesOrMore) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.line("-1e30").line("1000000").line("999999.99").line("999999.9");
  c.keyboard.line("40").line("-5");
  ASSERT_TRUE(c.runSteps([](Navigator& n) {
    n.screen.clear();
    LogStep(n);
  }));
  EXPECT_EQ(c.row(3), At(20, "Log reading....................: -1e30"));
  // Rows 4, 6 and 8 follow the three refused readings on rows 3, 5 and 7. The first of them is
  // -1e30, so the limit is on the size of the number whatever its sign.
  for (int row : {4, 6, 8}) EXPECT_EQ(c.row(row), "     No log reads 1000000 nm or more!") << row;
  EXPECT_EQ(c.row(9), At(20, "Log reading....................: 999999.9"));
  EXPECT_FLOAT_EQ(c.navigator.sights.slots[1].logReadingNm, 999999.9f);
}

// With no earlier sight there is nothing to carry forward, so no course is asked and the DR is
// typed instead. -33.30 is dd.mmss, 33 degrees 30 minutes south, and is kept as -33.5: the minutes
// take the sign of the degrees. -151 is an east longitude.
TEST(LogStep, FirstSightTakesTheTypedDr) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.line("12.3").line("-33.30").line("-151");
  ASSERT_TRUE(c.runSteps([](Navigator& n) {
    n.screen.clear();
    LogStep(n);
  }));
  EXPECT_EQ(c.row(4), At(20, "DR latitude        (+/-dd.mmss): -33.30"));
  EXPECT_EQ(c.row(5), At(20, "DR longitude       (+/-dd.mmss): -151"));
  EXPECT_DOUBLE_EQ(c.navigator.sights.slots[1].drLatitudeDegrees, -33.5);
  EXPECT_DOUBLE_EQ(c.navigator.sights.slots[1].drLongitudeDegrees, -151);
  EXPECT_FLOAT_EQ(c.navigator.sights.slots[1].logReadingNm, 12.3f);
}

// The typed 0 is refused because a reading has no default, and the whole two-row prompt returns.
// 4.30 means 4 degrees 30 minutes and is low enough to bring the warning and the two questions on
// the air. Enter keeps 10 degrees and 8 ft while 1030 replaces the offered pressure, so defaults
// and typed values are seen side by side.
TEST(SextantStep, AsksTemperatureAndPressureAtFifteenDegreesOrBelow) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.line("0").line("4.30").line("").line("1030").line("");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(2), At(20, "Sextant reading   (dd.mmss)"));
  EXPECT_EQ(c.row(3), At(24, "(corrected for index error): 0"));
  EXPECT_EQ(c.row(4), "         No default value for this entry!");
  EXPECT_EQ(c.row(6), At(24, "(corrected for index error): 4.30"));
  EXPECT_EQ(c.row(7), "         CAUTION! Altitude very low!");
  EXPECT_EQ(c.row(8), At(20, "Temperature 10 Deg C ?..........:"));
  EXPECT_EQ(c.row(9), At(20, "Barometer 1010 millibar ?.......:1030"));
  EXPECT_EQ(c.row(10), At(20, "Height of eye 8 ft ?...........:"));
  const SightWork& w = c.navigator.work;
  EXPECT_DOUBLE_EQ(w.sextantAltitudeDegrees, 4.5);
  EXPECT_EQ(w.airTemperatureCelsius, 10);
  EXPECT_EQ(w.airPressureMillibars, 1030);
  EXPECT_FLOAT_EQ(w.heightOfEyeFeet, 8);
}

TEST(SextantStep, AboveFifteenDegreesAsksOnlyTheHeightOfEye) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.navigator.work.airTemperatureCelsius = -3;
  c.keyboard.line("16").line("12");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(4), At(20, "Height of eye 8 ft ?...........: 12"));
  EXPECT_EQ(c.navigator.work.airTemperatureCelsius, -3);  // kept from before, not used
  EXPECT_FLOAT_EQ(c.navigator.work.heightOfEyeFeet, 12);
  // The limit itself belongs to the low side: exactly 15 degrees still asks temperature and
  // pressure, while the 16 above went straight to the height of eye.
  NavigatorConsole fifteen(activity::kSunMoonStar);
  fifteen.keyboard.line("15").line("5").line("990").line("");
  ASSERT_TRUE(fifteen.runSteps(SextantStep));
  EXPECT_EQ(fifteen.navigator.work.airTemperatureCelsius, 5);
}

// The second sight of a series offers the height of eye typed for the
// first, and Enter takes it: two sights from one bridge do not differ by
// the dip of 8 ft and 9.84 ft (0.3'). A new run of the program offers 8 ft.
TEST(SextantStep, TheHeightTypedLastIsOfferedWithinARun) {
  NavigatorConsole c(activity::kSunMoonStar);
  // All four readings are above 15 degrees, so each sight takes just two answers, the altitude and
  // the height, and fills four rows. That puts the height prompts on rows 4, 8, 12 and 16.
  c.keyboard.line("30").line("9.84").line("31").line("").line("32").line("12.5").line("33");
  c.keyboard.line("");
  ASSERT_TRUE(c.runSteps([](Navigator& n) {
    for (int sight = 0; sight < 4; ++sight) SextantStep(n);
  }));
  EXPECT_EQ(c.row(4), At(20, "Height of eye 8 ft ?...........: 9.84"));
  EXPECT_EQ(c.row(8), At(20, "Height of eye 9.84 ft ?........:"));
  EXPECT_EQ(c.row(12), At(20, "Height of eye 9.84 ft ?........: 12.5"));
  EXPECT_EQ(c.row(16), At(20, "Height of eye 12.5 ft ?........:"));
  EXPECT_FLOAT_EQ(c.navigator.work.heightOfEyeFeet, 12.5f);
  // The dots give way to the number so that the colon keeps its column: 8 is followed by eleven
  // dots, 100 by nine and 1234.5 by six, and the text before the colon is 31 characters long each
  // time.
  EXPECT_EQ(HeightOfEyePrompt(8), "Height of eye 8 ft ?...........: ");
  EXPECT_EQ(HeightOfEyePrompt(100), "Height of eye 100 ft ?.........: ");
  EXPECT_EQ(HeightOfEyePrompt(1234.5f), "Height of eye 1234.5 ft ?......: ");
  // A second console stands for a new run of the program. It must offer 8 ft again, so the height
  // typed last has to live in the navigator's state and not in a static variable that would
  // outlast it.
  NavigatorConsole next(activity::kSunMoonStar);
  next.keyboard.line("30").line("");
  ASSERT_TRUE(next.runSteps(SextantStep));
  EXPECT_EQ(next.row(4), At(20, "Height of eye 8 ft ?...........:"));
  EXPECT_FLOAT_EQ(next.navigator.work.heightOfEyeFeet, 8);
}

// The limb is asked only after the reading and the height, and by a single key without Enter. The
// x is passed over without a message, and the capital U is accepted and stored, unlike the
// capitals at the date question.
TEST(SextantStep, NoonSightAsksTheLimbByKey) {
  NavigatorConsole c(activity::kNoonSights);
  c.navigator.work.noonMode = 1;
  c.navigator.work.currentBody = kSun;
  c.keyboard.line("60").line("").key("x").key("U");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(2), At(20, "Sextant reading   (dd.mmss) at transit"));
  EXPECT_EQ(c.row(5), At(20, "Which Limb?...............(u/l):"));
  EXPECT_EQ(c.navigator.work.limb, "U");
}

// An activity that reads no sextant is asked nothing (the longitude mode of
// the noon sights asks no reading either: NoonSights.LongitudeByEqualAltitudes).
TEST(SextantStep, AnActivityWithoutAReadingIsAskedNothing) {
  NavigatorConsole c(activity::kStarList);
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.screen.row(), 1);
  // Comparing with the dump of a fresh screen shows that nothing at all was written, which the
  // cursor row alone would not prove.
  EXPECT_EQ(c.screen.dump(), Screen().dump());
}

// A typed date the calendar does not have is named and asked again; the
// date taken is shown with its four-digit year.
TEST(DateTimeStep, ImpossibleDatesAreNamedAndAskedAgain) {
  // 1900 and 2100 divide by 4 but are no leap years, as a century year must divide by 400, so
  // their 29 February is refused here while that of 2000 is taken in the next test. The zero, the
  // negative month and the days past the month's end cover both sides of each range.
  for (const char* refused : {"13,1,2025", "0,5,2025", "2,30,2025", "4,31,2025", "2,29,2025",
                              "2,29,2100", "2,29,1900", "6,0,2025", "6,32,25", "-1,1,2025"}) {
    NavigatorConsole c(activity::kStarList);
    c.keyboard.key("n").line(refused).line("6,15,25").line("12");
    ASSERT_TRUE(c.runSteps(DateTimeStep)) << refused;
    EXPECT_EQ(c.row(5), At(20, "UTC date             (mm,dd,yy): ") + refused);
    EXPECT_EQ(c.row(6), "     There is no such date.") << refused;
    EXPECT_EQ(c.row(7), At(20, "UTC date             (mm,dd,yy): 6,15,25")) << refused;
    EXPECT_EQ(c.row(8), At(20, "The date used is  6/15/2025")) << refused;
    EXPECT_EQ(c.row(9), "                   UTC Time              (hh.mmss): 12") << refused;
    EXPECT_EQ(c.navigator.work.date, DateOfNumbers(2025, 6, 15)) << refused;
  }
}

// The Julian days are counted from 2000-01-01 (2451544.5) by the calendar's
// own day count (Python's datetime.date), not by the program's formula.
TEST(DateTimeStep, TwoDigitYearsAndTheDateUsed) {
  // The turn lies between 49 and 50: 49 gives 2049 and 50 gives 1950. A year of 150 becomes 2050,
  // as if counted from 1900, and years typed with four digits stand as they are.
  const struct {
    const char *typed, *used;
    double midnightJulianDay;
  } cases[] = {
      {"6,15,25", "The date used is  6/15/2025", 2460841.5},
      {"6,15,75", "The date used is  6/15/1975", 2442578.5},
      {"1,1,0", "The date used is  1/ 1/2000", 2451544.5},
      {"12,31,49", "The date used is 12/31/2049", 2469806.5},
      {"1,1,50", "The date used is  1/ 1/1950", 2433282.5},
      {"2,29,2000", "The date used is  2/29/2000", 2451603.5},
      {"12,31,1999", "The date used is 12/31/1999", 2451543.5},
      {"1,5,150", "The date used is  1/ 5/2050", 2469811.5},
  };
  for (const auto& k : cases) {
    NavigatorConsole c(activity::kStarList);
    c.keyboard.key("n").line(k.typed).line("0");
    ASSERT_TRUE(c.runSteps(DateTimeStep)) << k.typed;
    EXPECT_EQ(c.row(6), At(20, k.used)) << k.typed;
    EXPECT_DOUBLE_EQ(c.navigator.work.midnightJulianDay, k.midnightJulianDay) << k.typed;
  }
  NavigatorConsole today(activity::kStarList);
  today.keyboard.key("y").line("0");
  ASSERT_TRUE(today.runSteps(DateTimeStep));
  EXPECT_EQ(today.find("The date used is"), 0) << "only a typed date is shown back";
}

// Outside the planet files' years the Sun, Moon and stars are still there;
// only Jupiter and Saturn are refused, with the planet message.
TEST(DateTimeStep, YearsOutsideThePlanetFilesStillGiveTheSunMoonAndStars) {
  for (const char* typed : {"3,7,1750", "3,7,1799", "3,7,2200", "3,7,2250", "3,7,1000"}) {
    NavigatorConsole c(activity::kSunMoonStar);
    c.keyboard.key("n").line(typed).line("12");
    ASSERT_TRUE(c.runSteps(DateTimeStep)) << typed;
    const Almanac& a = c.navigator.almanac;
    // The braces make every body constant an int, because the list must have one element type for
    // the loop to compile.
    for (int body : {1, 59, 190, int{kMercury}, int{kVenus}, int{kMars}, int{kMoon}, int{kSun}}) {
      EXPECT_TRUE(std::isfinite(a.results.bodies.shaDegrees[body])) << typed << " body " << body;
      EXPECT_TRUE(std::isfinite(a.results.bodies.declinationDegrees[body]))
          << typed << " body " << body;
    }
    // In early March the Sun's declination rises by about 0.4 degrees a day, so 2.5 degrees allows
    // some six days either way over these centuries. It is still narrow enough to fail a value
    // left at 0 or one from another season.
    EXPECT_NEAR(a.results.bodies.declinationDegrees[kSun], -5, 2.5) << typed << ": early March";
    EXPECT_FALSE(a.results.outerPlanetsAvailable) << typed;
    EXPECT_NE(c.find("Jupiter and Saturn are not available"), 0) << typed;
  }
}

// In activity 5 the log step clears the screen: what the almanac found
// wrong heads the log's screen, each message whole, in whole words.
TEST(LogStep, TheAlmanacsMessagesHeadTheLogsScreenWhole) {
  ScriptedConsole c;
  // Two faults are set up on purpose. An empty planet file is found but holds no numbers, and a
  // directory under the star cache's name makes writing that file fail, so two separate messages
  // have to share the screen with the log prompt.
  testing::WriteFile(c.directory.path() / "yr-2020.dat", "");
  std::filesystem::create_directory(c.directory.path() / "Star.fle");
  c.keyboard.key("5").key("y").key("n").line("3,7,2024").line("12");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(1),
            "     Jupiter and Saturn are not available for 2024: planet file yr-2020.dat");
  EXPECT_EQ(c.row(2), "     holds 0 numbers, not 43");
  EXPECT_EQ(c.row(3), "     Star.fle could not be written: Is a directory");
  EXPECT_EQ(c.row(6), At(20, "Log reading....................:"));
  // Each row of the 25 must end by column 79, which catches a message that was cut or run over the
  // edge instead of being broken between words.
  for (int row = 1; row <= 25; ++row) EXPECT_LE(c.row(row).size(), 79u) << row;
}

// Noon sights ask the almanac for the Sun and the Moon only: what an
// earlier full query of the run found is not told again as if it were new.
TEST(DateTimeStep, ASunAndMoonQueryTellsNoPlanetFileOrStarCacheMessage) {
  ScriptedConsole c;
  testing::WriteFile(c.directory.path() / "yr-2020.dat", "");
  // The star list of 2024, then noon sights of the same day.
  c.keyboard.key("8").key("n").line("3,7,2024").line("12").line("40").line("10").key("x");
  c.keyboard.key("6").key("y").key("1").line("5").line("40").line("10").key("n").line("3,7,2024");
  EXPECT_FALSE(c.run(RunProgram));
  // Reaching the sextant prompt proves that the noon sight got past its almanac query. Without
  // this check the next line would also hold if the program had stopped earlier.
  EXPECT_NE(c.find("(corrected for index error):"), 0) << c.screen.dump();
  EXPECT_EQ(c.find("Jupiter and Saturn"), 0) << c.screen.dump();
}

TEST(DateTimeStep, TimesThatAreNoTimeOfDayAreRedoneFromStart) {
  // The typed times probe the edges of hh.mmss: 24 is no hour of the day, -0.0001 is one second
  // before midnight, 12.60 and 12.3060 have sixty minutes or seconds, and 1O.30 holds the letter
  // O. The flag marks numbers so large that an overflow line is printed as well.
  const struct {
    const char* typed;
    bool overflow;
  } cases[] = {
      {"abc", false},
      {"24", false},
      {"24.30", false},
      {"-1", false},
      {"-0.0001", false},
      {"12.60", false},
      {"12.3060", false},
      {"12 30", false},
      {"1O.30", false},
      {"12,30", false},
      {"noon", false},
      {"1e999", true},
      {"300000", true},
      // Characters outside ASCII, in the number or in the words after it.
      {"\uFF11\uFF12.30", false},
      {"12.30\u00B0", false},
      {"12.30 \u20AC", false},
      {"12.30 \uFF15", false},
      {"12.30 UTC\u00B0", false},
  };
  for (const auto& k : cases) {
    NavigatorConsole c(activity::kStarList);
    c.keyboard.key("y").line(k.typed).line("12.3045");
    ASSERT_TRUE(c.runSteps(DateTimeStep)) << k.typed;
    EXPECT_EQ(c.row(4),
              std::string("                   UTC Time              (hh.mmss): ") + k.typed);
    // The overflow line takes row 5 and pushes the redo message and the new prompt down by one.
    int redo = k.overflow ? 6 : 5;
    if (k.overflow) {
      EXPECT_EQ(c.row(5), "Overflow") << k.typed;
    }
    EXPECT_EQ(c.row(redo), "Redo from start") << k.typed;
    EXPECT_EQ(c.row(redo + 1), "                   UTC Time              (hh.mmss): 12.3045");
    // 12.3045 is 12 + 30/60 + 45/3600 = 12.5125 hours, so the refused text has left nothing behind
    // in the result.
    EXPECT_DOUBLE_EQ(c.navigator.work.utHours, 12.5125) << k.typed;
  }
}

TEST(SextantStep, ANegativeHeightOfEyeIsRefusedAndAskedAgain) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.line("30").line("-8").line("-0.1").line("");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(4), At(20, "Height of eye 8 ft ?...........: -8"));
  EXPECT_EQ(c.row(5), "         A height of eye cannot be negative!");
  EXPECT_EQ(c.row(6), At(20, "Height of eye 8 ft ?...........: -0.1"));
  EXPECT_EQ(c.row(7), "         A height of eye cannot be negative!");
  // The offer is still 8 ft after two refusals: a refused height must not become the default for
  // the next prompt.
  EXPECT_EQ(c.row(8), At(20, "Height of eye 8 ft ?...........:"));
  EXPECT_FLOAT_EQ(c.navigator.work.heightOfEyeFeet, 8);
}

// No altitude passes the zenith: a reading above 90 degrees is refused with
// its own line, like a negative one, and the two-row prompt comes again.
// 90 itself is taken.
TEST(SextantStep, AReadingAboveNinetyDegreesIsRefusedLikeANegativeOne) {
  // 90.0001 is 90 degrees and one second, the smallest excess the format can express in whole
  // seconds. Each refusal has its own wording, and both rows of the prompt are printed again,
  // which puts the accepted reading on row 6.
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"95", "         A sextant reading cannot be above 90 degrees!"},
      {"90.0001", "         A sextant reading cannot be above 90 degrees!"},
      {"-12", "         A sextant reading cannot be negative!"},
      {"0", "         No default value for this entry!"},
  };
  for (std::int16_t choice : {activity::kSunMoonStar, activity::kStarIdentification}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(::testing::Message() << choice << " " << k.typed);
      NavigatorConsole c(choice);
      c.keyboard.line(k.typed).line("90").line("");
      ASSERT_TRUE(c.runSteps(SextantStep));
      EXPECT_EQ(c.row(2), At(20, "Sextant reading   (dd.mmss)"));
      EXPECT_EQ(c.row(3), At(24, "(corrected for index error): ") + k.typed);
      EXPECT_EQ(c.row(4), k.message);
      EXPECT_EQ(c.row(5), At(20, "Sextant reading   (dd.mmss)"));
      EXPECT_EQ(c.row(6), At(24, "(corrected for index error): 90"));
      EXPECT_EQ(c.row(7), At(20, "Height of eye 8 ft ?...........:"));
      EXPECT_DOUBLE_EQ(c.navigator.work.sextantAltitudeDegrees, 90);
    }
  }
}

// 75 minutes make the text malformed, not merely out of range, so the answer is the general redo
// line and only the second row of the prompt returns, on row 5. 40.15 is then 40 degrees 15
// minutes, or 40.25.
TEST(SextantStep, ASextantReadingWithSixtyMinutesIsRedone) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.line("40.75").line("40.15").line("");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(3), At(24, "(corrected for index error): 40.75"));
  EXPECT_EQ(c.row(4), "Redo from start");
  EXPECT_EQ(c.row(5), At(24, "(corrected for index error): 40.15"));
  EXPECT_DOUBLE_EQ(c.navigator.work.sextantAltitudeDegrees, 40.25);
}

// Latitude and longitude are checked one at a time as they are typed. The bad longitude repeats
// only its own prompt, and the latitude accepted before it stays.
TEST(LogStep, ATypedDrBeyondThePolesOrTheDateLineIsRedone) {
  NavigatorConsole c(activity::kSunMoonStar);
  c.keyboard.line("12.3").line("91").line("-33.30").line("-181").line("-151");
  ASSERT_TRUE(c.runSteps([](Navigator& n) {
    n.screen.clear();
    LogStep(n);
  }));
  EXPECT_EQ(c.row(4), At(20, "DR latitude        (+/-dd.mmss): 91"));
  EXPECT_EQ(c.row(5), "Redo from start");
  EXPECT_EQ(c.row(6), At(20, "DR latitude        (+/-dd.mmss): -33.30"));
  EXPECT_EQ(c.row(7), At(20, "DR longitude       (+/-dd.mmss): -181"));
  EXPECT_EQ(c.row(8), "Redo from start");
  EXPECT_EQ(c.row(9), At(20, "DR longitude       (+/-dd.mmss): -151"));
  EXPECT_DOUBLE_EQ(c.navigator.sights.slots[1].drLatitudeDegrees, -33.5);
  EXPECT_DOUBLE_EQ(c.navigator.sights.slots[1].drLongitudeDegrees, -151);
}

// A DR carried 59.97 nm north of 40 deg (or of 69 deg) shows the next degree.
TEST(LogStep, CarriedDrMinutesThatRoundToSixtyCarryIntoTheDegrees) {
  for (auto [from, shown] : {std::pair{40.0, "The new DR Lat is           +41 Deg   0.0 min"},
                             {69.0, "The new DR Lat is           +70 Deg   0.0 min"},
                             {-70.0, "The new DR Lat is           -69 Deg   0.0 min"}}) {
    NavigatorConsole c(activity::kSunMoonStar);
    SightRegister& r = c.navigator.sights;
    r.slots[1] = {100.0f, from, 30, 2460370, 200, 1, 90};
    r.sightNumber = 2;
    r.previousSightNumber = 1;
    // The log runs 59.97 nm due north, which is 59.97 minutes of latitude. From 40 the minutes
    // would round to 60.0 and must show as 41 degrees 0.0. From -70 the ship comes to 69 degrees
    // 0.03 minutes south, which rounds down to 0.0 with no carry.
    c.keyboard.line("159.97").line("360");
    ASSERT_TRUE(c.runSteps([](Navigator& n) {
      n.screen.clear();
      LogStep(n);
    })) << from;
    EXPECT_EQ(c.row(6), At(20, shown)) << from;
    EXPECT_EQ(c.row(7), At(20, "The new DR Long is          +30 Deg   0.0 min")) << from;
    // The exact 40.9995 and the displayed 41 differ by 0.0005 degrees, fifty times this tolerance,
    // so storing the rounded value would fail.
    EXPECT_NEAR(r.slots[2].drLatitudeDegrees, from + 59.97 / 60, 1e-5)
        << "the slot keeps the exact DR";
  }
}

// A sight whose intercept or azimuth comes out as no number (a broken
// almanac value) is said to be unreducible; it reaches neither the screen,
// the table nor the file, and the series stored before it is kept.
TEST(SightReduction, ASightThatDoesNotReduceIsNeitherShownNorStored) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The third case has finite inputs throughout, so looking for bad inputs is not enough: the
  // intercept that comes out of them has to be judged.
  const struct {
    const char* what;
    double sha, declination, observedAltitude;
  } cases[] = {
      {"declination not a number", 100, nan, 30},
      {"infinite SHA", inf, 10, 30},
      {"observed altitude too large for the intercept", 100, 10, 1e300},
      {"infinite observed altitude", 100, 10, -inf},
  };
  for (const auto& k : cases) {
    NavigatorConsole c(activity::kSunMoonStar);
    SightRegister stored;
    stored.slots[1] = {100.0f, 40, 30, 2460370, 200, -1.5f, 45};
    const fs::path file = c.registerFile();
    testing::WriteFile(file, RegisterFileText(stored));
    SightRegister& r = c.navigator.sights;
    r = stored;
    r.sightNumber = 2;
    r.previousSightNumber = 1;
    // The second slot is filled as the date and log steps would leave it, with no intercept or
    // azimuth yet. The refusal must therefore clear a slot that is already partly written.
    r.slots[2] = {112.0f, 40, 29.7, 2460370.2, 200, 0, 0};
    c.navigator.almanac.results.bodies.shaDegrees[kSun] = k.sha;
    c.navigator.almanac.results.bodies.declinationDegrees[kSun] = k.declination;
    c.navigator.work.currentBody = kSun;
    c.navigator.work.observedAltitudeDegrees = k.observedAltitude;
    c.keyboard.line("");
    // The flag starts at the opposite of the expected answer, here and in the good case below, so
    // a check that never ran could not pass. The altitude step comes first because the check
    // judges its result.
    bool reduced = true;
    ASSERT_TRUE(c.runSteps([&](Navigator& n) {
      ComputedAltitudeStep(n);
      reduced = CheckSightReduced(n);
    })) << k.what;
    EXPECT_FALSE(reduced) << k.what;
    EXPECT_EQ(c.row(2), "     This sight cannot be reduced: it is not stored.") << k.what;
    EXPECT_EQ(c.row(3), "     Press return for menu?") << k.what;
    const std::string screen = c.screen.dump();
    for (const char* bad : {"nan", "NaN", "inf", "Inf", "%"}) {
      EXPECT_EQ(screen.find(bad), std::string::npos) << k.what << ": " << bad;
    }
    EXPECT_EQ(r.slots[2].logReadingNm, 0) << k.what << ": out of the table";
    EXPECT_EQ(r.slots[2].bodyNumber, 0) << k.what;
    EXPECT_EQ(r.slots[1].interceptNm, -1.5f) << k.what << ": the stored sight stays";
    EXPECT_EQ(testing::FileText(file), RegisterFileText(stored)) << k.what;
  }
  // The counterpart with ordinary values guards against a check that refuses everything. No answer
  // is queued for it, as a sight that reduces must ask for nothing and print nothing.
  NavigatorConsole good(activity::kSunMoonStar);
  good.navigator.sights.slots[1] = {100.0f, 40, 30, 2460370, 200, 0, 0};
  good.navigator.almanac.results.bodies.declinationDegrees[kSun] = 10;
  good.navigator.work.currentBody = kSun;
  good.navigator.work.observedAltitudeDegrees = 30;
  bool reduced = false;
  ASSERT_TRUE(good.runSteps([&](Navigator& n) {
    ComputedAltitudeStep(n);
    reduced = CheckSightReduced(n);
  }));
  EXPECT_TRUE(reduced);
  EXPECT_EQ(good.screen.dump(), Screen().dump()) << "a reduced sight goes on without a word";
}

// The ship's zone after the DR: Enter takes the nautical zone of the DR
// longitude, which the prompt offers; a zone typed replaces it; what is no
// whole zone from -12 to +12 is told and asked again.
TEST(ZoneStep, EnterTakesTheDrsZoneOrOneIsTyped) {
  // The offered zone is the longitude over 15 degrees, rounded to the nearest hour, west positive:
  // 50.5 / 15 = 3.4 gives +3, -151.2 / 15 = -10.1 gives -10 and 175 / 15 = 11.7 gives +12. The
  // padding before the bracket shrinks as the zone grows, which holds the colon in place. A typed
  // 0 is a real zone and not an empty answer, and blanks around a number are ignored.
  const struct {
    double longitude;
    const char* typed;
    const char* prompt;
    int zone;
  } cases[] = {
      {4, "", "Zone description     (Enter: 0): ", 0},
      {50.5, "", "Zone description    (Enter: +3): ", 3},
      {-151.2, "", "Zone description   (Enter: -10): ", -10},
      {175, "", "Zone description   (Enter: +12): ", 12},
      {50.5, "0", "Zone description    (Enter: +3): ", 0},
      {50.5, " +4 ", "Zone description    (Enter: +3): ", 4},
      {-151.2, "-11", "Zone description   (Enter: -10): ", -11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    NavigatorConsole n(activity::kSunEvents);
    n.navigator.work.drLongitudeDegrees = c.longitude;
    n.keyboard.line(c.typed);
    ASSERT_TRUE(n.runSteps(ZoneStep));
    std::string shown = At(20, std::string(c.prompt) + c.typed);
    // Rows are read back without trailing blanks, but the prompt ends in one and so does the typed
    // " +4 ", so the expected text is trimmed the same way.
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(n.row(1), shown);
    EXPECT_EQ(n.navigator.work.zoneDescription, c.zone);
  }
  // Fractions are refused and not rounded, even 3.5, which lies within the range, and a number
  // followed by a letter is no zone either. The -12 typed next shows that the end of the range
  // itself is accepted.
  for (const char* refused : {"13", "-12.5", "3.5", "abc", "+3 W"}) {
    SCOPED_TRACE(refused);
    NavigatorConsole n(activity::kSunEvents);
    n.navigator.work.drLongitudeDegrees = 50.5;
    n.keyboard.line(refused).line("-12");
    ASSERT_TRUE(n.runSteps(ZoneStep));
    EXPECT_EQ(n.row(2), "     A zone is a whole number of hours from -12 to +12, west positive.");
    EXPECT_EQ(n.row(3), At(20, "Zone description    (Enter: +3): -12"));
    EXPECT_EQ(n.navigator.work.zoneDescription, -12);
  }
}

}  // namespace
}  // namespace sextavo
