// A navigator's two-sight Sun series through the whole program: new series,
// store, continue with the DR carried forward, store, the table, the fix and
// back to the menu. The sextant readings were made for a ship truly at
// 40 05.0 N, 30 10.0 W at 12h UT on 7 March 2024, then 24 nm east by 15h,
// with the Sun's places from an independent ephemeris (python3-ephem; the
// readings are made by tools/make_sight_readings.py), so the fix must find
// the true position of 15h: 40 05.0 N, 29 38.6 W.

#include <gtest/gtest.h>

#include "Program.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

void FirstSight(ScriptedKeyboard& k) {
  k.key("5").key("y");                  // new series
  k.key("y").line("12");                // the computer's date, 12h UTC
  k.line("100").line("40").line("30");  // log, DR 40 N 30 W
  k.line("35.3250").line("");           // sextant, height of eye 8 ft
  k.key("1").line("200").line("l");     // the Sun's lower limb
}

void SecondSight(ScriptedKeyboard& k) {
  k.key("5").key("n");  // continue the series
  k.key("y").line("15");
  k.line("124").line("90");  // 24 nm run on 090
  k.line("43.1808").line("");
  k.key("1").line("200").line("l");
}

// The fix must find the true position of 15h, 40 05.0 N 29 38.6 W, within
// what the almanac and the two-minute-of-arc crossing allow: 0.3' each way.
void ExpectTruePosition(const ScriptedConsole& c) {
  ASSERT_EQ(c.row(5).substr(0, 53), At(20, "The Latitude is        +40 Deg    "));
  EXPECT_NEAR(std::stod(c.row(5).substr(53, 4)), 5.0, 0.3);
  ASSERT_EQ(c.row(6).substr(0, 53), At(20, "The Longitude is       +29 Deg    "));
  EXPECT_NEAR(std::stod(c.row(6).substr(53, 4)), 38.6, 0.3);
  EXPECT_EQ(c.row(6).substr(57), " min");
}

TEST(SunSightRoad, FirstSightResultScreen) {
  ScriptedConsole c;
  FirstSight(c.keyboard);
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(32, "SUN"));
  // The ephemeris gives Hc 35.8965 at the DR and Ho 35.7494 at the true
  // position: 8.83 nm away, azimuth 138.3 (the almanac's own error is about
  // 0.1').
  const std::string intercept = c.row(7);
  ASSERT_EQ(intercept.substr(0, 41), At(20, "The intercept is      "));
  EXPECT_EQ(intercept.substr(47), " nm Away");
  EXPECT_NEAR(std::stod(intercept.substr(41, 6)), 8.83, 0.15);
  EXPECT_EQ(c.row(8), At(20, "The azimuth is         138.3 Deg"));
  EXPECT_EQ(c.row(12), At(20, "Do you want to store these data? (y/n)"));
}

TEST(SunSightRoad, TwoSightsStoredAndCrossedIntoAFix) {
  ScriptedConsole c;
  FirstSight(c.keyboard);
  c.keyboard.key("Y").key("y");  // capital ignored at the store question
  c.keyboard.key("x");           // table -> menu
  SecondSight(c.keyboard);
  c.keyboard.key("y");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  EXPECT_EQ(c.row(7), At(14, "Body Nr   200     200       0       0       0       0"));
  EXPECT_EQ(c.row(9), At(16, "SN        1       2       3       4       5       6"));

  ScriptedConsole fix;
  FirstSight(fix.keyboard);
  fix.keyboard.key("y").key("x");
  SecondSight(fix.keyboard);
  fix.keyboard.key("y").key("c").line("2,1");
  ASSERT_FALSE(fix.run(RunProgram));
  ExpectTruePosition(fix);
  EXPECT_EQ(fix.row(8), At(20, "Return to the table?       (y/n):"));
}

TEST(SunSightRoad, SecondSightCarriesTheDrForward) {
  ScriptedConsole c;
  FirstSight(c.keyboard);
  c.keyboard.key("y").key("x");
  c.keyboard.key("5").key("n").key("y").line("15").line("124").line("90");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3), At(20, "Log reading....................: 124"));
  EXPECT_EQ(c.row(4), At(20, "True Course (use 360 for north): 90"));
  EXPECT_EQ(c.row(6), At(20, "The new DR Lat is           +40 Deg   0.0 min"));
  EXPECT_EQ(c.row(7), At(20, "The new DR Long is          +29 Deg  28.7 min"));
}

TEST(SunSightRoad, SeriesSurvivesARestartBetweenSights) {
  ScriptedConsole c;
  FirstSight(c.keyboard);
  c.keyboard.key("y").key("x").key("x");  // store, table, menu, end the program
  ASSERT_TRUE(c.run(RunProgram));
  std::string stored = testing::FileText(c.directory.path() / "Sightfil.e");
  EXPECT_EQ(stored.substr(0, 5), "100\r\n");

  SecondSight(c.keyboard);  // a new run of the program in the same directory
  c.keyboard.key("y").key("c").line("1,2");
  ASSERT_FALSE(c.run(RunProgram));
  ExpectTruePosition(c);
}

TEST(SunSightRoad, SecondSightHeaderNamesSightTwo) {
  ScriptedConsole c;
  FirstSight(c.keyboard);
  c.keyboard.key("y").key("x").key("5").key("n");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3), At(21, "SUN, MOON AND STAR REDUCTION"));
  EXPECT_EQ(c.row(10), At(15, "     This is Sight #  2  in this series"));
}

}  // namespace
}  // namespace sextavo
