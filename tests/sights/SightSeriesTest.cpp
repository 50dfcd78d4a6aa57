#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedConsole.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

struct SeriesConsole : ScriptedConsole {
  explicit SeriesConsole(std::int16_t choice) : navigator(platform) {
    navigator.activityChoice = choice;
  }
  bool runSteps(const std::function<void(Navigator&)>& steps) {
    return run([&](Platform&) { steps(navigator); });
  }
  Navigator navigator;
};

TEST(SightHeader, WritesTheHeadingNotesAndSightNumber) {
  SeriesConsole c(activity::kSunMoonStar);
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

TEST(SightHeader, ExternalAlmanacAndSunEventsHeadings) {
  SeriesConsole four(activity::kExternalAlmanac);
  ASSERT_TRUE(four.runSteps(SightHeader));
  EXPECT_EQ(four.row(3), At(18, "SIGHT REDUCTION FOR EXTERNAL ALMANAC DATA"));
  EXPECT_EQ(four.row(5), At(13, "This program does not calculate sd for the Sun or Moon."));
  EXPECT_EQ(four.row(12), At(15, "     This is Sight #  1  in this series"));

  SeriesConsole nine(activity::kSunEvents);
  ASSERT_TRUE(nine.runSteps(SightHeader));
  EXPECT_EQ(nine.row(3), At(32, "SUN AZIMUTH"));
  EXPECT_EQ(nine.row(4), At(29, "RISE & SET EVENTS"));
  EXPECT_EQ(nine.find("This is Sight"), 0);
  EXPECT_EQ(nine.navigator.work.currentBody, kSun);
  EXPECT_EQ(nine.navigator.sunAndMoonOnly, 1);
}

TEST(DateTimeStep, TakesTheComputersDateAndTheTypedTime) {
  SeriesConsole c(activity::kSunMoonStar);
  c.navigator.almanac.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  c.keyboard.key("Y").key("N").key("y").line("").line("8.3");
  ASSERT_TRUE(c.runSteps(DateTimeStep));
  EXPECT_EQ(c.row(2), At(20, "The present date is  3/ 7/2024"));
  EXPECT_EQ(c.row(3), At(20, "Is this the date to use?  (y/n):"));
  EXPECT_EQ(c.row(4), "                   UTC Time              (hh.mmss):");
  EXPECT_EQ(c.row(5), "                   UTC Time              (hh.mmss): 8.3");
  EXPECT_EQ(c.row(8), At(20, "Updating Earth & Star Coordinates."));
  EXPECT_EQ(c.row(9), At(30, "Please wait!"));
  const SightWork& w = c.navigator.work;
  EXPECT_EQ(w.month, 3);
  EXPECT_EQ(w.day, 7);
  EXPECT_EQ(w.year, 2024);
  EXPECT_DOUBLE_EQ(w.utHours, 8.5);
  EXPECT_DOUBLE_EQ(w.julianDay, 2460376.5 + 8.5 / 24);
  EXPECT_DOUBLE_EQ(c.navigator.sights.current().julianDay, w.julianDay);
  EXPECT_EQ(c.navigator.almanacPrepared, 1);
  EXPECT_EQ(c.navigator.almanac.bodies.name[kSun], "SUN");
}

TEST(DateTimeStep, RefusesAnImpossibleTypedDateAndShowsTheDateUsed) {
  SeriesConsole c(activity::kSunMoonStar);
  c.keyboard.key("n").line("13,1,24").line("2,29,24").line("12").key("x");
  EXPECT_TRUE(c.runSteps(DateTimeStep));
  EXPECT_EQ(c.row(5), At(20, "UTC date             (mm,dd,yy): 13,1,24"));
  EXPECT_EQ(c.row(6), "     There is no such date.");
  EXPECT_EQ(c.row(7), At(20, "UTC date             (mm,dd,yy): 2,29,24"));
  EXPECT_EQ(c.row(8), At(20, "The date used is  2/29/2024"));
  EXPECT_EQ(c.navigator.work.year, 2024);
  EXPECT_DOUBLE_EQ(c.navigator.work.midnightJulianDay, 2460369.5);
}

TEST(DateTimeStep, TimeTextReadsTheNumberAtItsStart) {
  SeriesConsole c(activity::kStarList);
  c.keyboard.key("y").line("23.5959 utc");
  ASSERT_TRUE(c.runSteps(DateTimeStep));
  EXPECT_NEAR(c.navigator.work.utHours, 23 + 59 / 60.0 + 59 / 3600.0, 1e-12);
  EXPECT_EQ(c.navigator.sights.current().julianDay, 0);  // only activities 5 and 6 keep it
}

TEST(LogStep, CarriesTheDrForwardBySightTwo) {
  SeriesConsole c(activity::kSunMoonStar);
  SightRegister& r = c.navigator.sights;
  r.slots[1] = {100.0f, 40, 30, 2460370, 200, 1, 90};
  r.sightNumber = 2;
  r.previousSightNumber = 1;
  c.keyboard.line("0").line("112").line("0").line("90");
  ASSERT_TRUE(c.runSteps([](Navigator& n) { LogStep(n, true); }));
  EXPECT_EQ(c.row(3), At(20, "Log reading....................: 0"));
  EXPECT_EQ(c.row(4), "     This entry has no default value!");
  EXPECT_EQ(c.row(5), At(20, "Log reading....................: 112"));
  EXPECT_EQ(c.row(6), At(20, "True Course (use 360 for north): 0"));
  EXPECT_EQ(c.row(7), "     This entry has no default value!");
  EXPECT_EQ(c.row(8), At(20, "True Course (use 360 for north): 90"));
  EXPECT_EQ(c.row(10), At(20, "The new DR Lat is           +40 Deg   0.0 min"));
  EXPECT_EQ(c.row(11), At(20, "The new DR Long is          +29 Deg  44.3 min"));
  EXPECT_NEAR(r.slots[2].drLongitude, 29.7389, 1e-4);
  EXPECT_DOUBLE_EQ(r.slots[2].drLatitude, 40);
  EXPECT_FLOAT_EQ(r.slots[2].logReading, 112);
}

TEST(LogStep, RefusesALogThatGoesBackwards) {
  SeriesConsole c(activity::kExternalAlmanac);
  SightRegister& r = c.navigator.sights;
  r.slots[1] = {100.0f, 40, 30, 0, 197, 1, 90};
  r.sightNumber = 2;
  r.previousSightNumber = 1;
  c.screen.locate(12, 1);
  c.keyboard.line("99.5").line("100").line("45");
  ASSERT_TRUE(c.runSteps([](Navigator& n) { LogStep(n, false); }));
  EXPECT_EQ(c.row(14), At(20, "Log reading....................: 99.5"));
  EXPECT_EQ(c.row(15), At(25, "   The log can't go backwards!"));
  EXPECT_EQ(c.row(18), At(20, "Log reading....................: 100"));
  // A run of zero leaves the DR where it was.
  EXPECT_DOUBLE_EQ(r.slots[2].drLatitude, 40);
  EXPECT_DOUBLE_EQ(r.slots[2].drLongitude, 30);
  EXPECT_FLOAT_EQ(r.slots[1].logReading, 100);
}

TEST(LogStep, FirstSightTakesTheTypedDr) {
  SeriesConsole c(activity::kSunMoonStar);
  c.keyboard.line("12.3").line("-33.30").line("-151");
  ASSERT_TRUE(c.runSteps([](Navigator& n) { LogStep(n, true); }));
  EXPECT_EQ(c.row(4), At(20, "DR latitude        (+/-dd.mmss): -33.30"));
  EXPECT_EQ(c.row(5), At(20, "DR longitude       (+/-dd.mmss): -151"));
  EXPECT_DOUBLE_EQ(c.navigator.sights.slots[1].drLatitude, -33.5);
  EXPECT_DOUBLE_EQ(c.navigator.sights.slots[1].drLongitude, -151);
  EXPECT_FLOAT_EQ(c.navigator.sights.slots[1].logReading, 12.3f);
}

TEST(SextantStep, AsksTemperatureAndPressureAtFifteenDegreesOrBelow) {
  SeriesConsole c(activity::kSunMoonStar);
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
  EXPECT_DOUBLE_EQ(w.sextantAltitude, 4.5);
  EXPECT_EQ(w.airTemperature, 10);
  EXPECT_EQ(w.airPressure, 1030);
  EXPECT_FLOAT_EQ(w.heightOfEye, 8);
}

TEST(SextantStep, AboveFifteenDegreesAsksOnlyTheHeightOfEye) {
  SeriesConsole c(activity::kSunMoonStar);
  c.navigator.work.airTemperature = -3;
  c.keyboard.line("16").line("12");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(4), At(20, "Height of eye 8 ft ?...........: 12"));
  EXPECT_EQ(c.navigator.work.airTemperature, -3);  // kept from before, not used
  EXPECT_FLOAT_EQ(c.navigator.work.heightOfEye, 12);
  SeriesConsole fifteen(activity::kSunMoonStar);
  fifteen.keyboard.line("15").line("5").line("990").line("");
  ASSERT_TRUE(fifteen.runSteps(SextantStep));
  EXPECT_EQ(fifteen.navigator.work.airTemperature, 5);
}

TEST(SextantStep, NoonSightAsksTheLimbByKey) {
  SeriesConsole c(activity::kNoonSights);
  c.navigator.work.noonMode = 1;
  c.navigator.work.currentBody = kSun;
  c.keyboard.line("60").line("").key("x").key("U");
  ASSERT_TRUE(c.runSteps(SextantStep));
  EXPECT_EQ(c.row(2), At(20, "Sextant reading   (dd.mmss) at transit"));
  EXPECT_EQ(c.row(5), At(20, "Which Limb?...............(u/l):"));
  EXPECT_EQ(c.navigator.work.limb, "U");
  SeriesConsole longitude(activity::kNoonSights);
  longitude.navigator.work.noonMode = 2;
  ASSERT_TRUE(longitude.runSteps(SextantStep));
  EXPECT_EQ(longitude.screen.row(), 1);
}

}  // namespace
}  // namespace sextavo
