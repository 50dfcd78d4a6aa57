// One series of three sights of different kinds, the program ended and
// started again between them: Jupiter reduced from typed almanac data (menu
// 4), the Sun with the built-in almanac (menu 5) and a noon latitude (menu 6).
// The ship lay stopped at 40 05.0 N, 30 10.0 W on 7 March 2024 (DR 40 N 30 W);
// sextant readings and the typed almanac data (to 0.1') are made by
// tools/make_sight_readings.py from an independent ephemeris
// (python3-ephem). Any two of the lines must cross at the true position.

#include <gtest/gtest.h>

#include "Program.h"
#include "ScriptedConsole.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

void ExternalAlmanacSight(ScriptedKeyboard& k) {
  k.key("4").key("y");
  k.line("100").line("40").line("30");               // log, DR
  k.line("39.2534").line("");                        // sextant at 21h UT, height of eye 8 ft
  k.line("121.040").line("319.381").line("14.449");  // GHA Aries, SHA, declination
  k.key("y").key("x").key("x");                      // store, table, end the program
}

void SunSight(ScriptedKeyboard& k) {
  k.key("5").key("n");
  k.key("y").line("12");
  k.line("100").line("360");  // stopped: no run
  k.line("35.3250").line("");
  k.key("1").line("200").line("l");
  k.key("y").key("x").key("x");
}

void NoonLatitude(ScriptedKeyboard& k) {
  k.key("6").key("n");
  k.key("1");  // latitude
  k.line("100").line("360");
  k.key("y");                           // the date; the time is noon's own
  k.line("44.4604").line("").key("l");  // meridian altitude, lower limb
  k.line("180");                        // approximate azimuth: the Sun bears south
  k.key("y");
}

// Crossing two of the lines gives the true position within what the typed
// almanac data (0.1'), the almanac and the noon declination (taken for the
// approximate noon, 12 minutes before the transit: 0.2') allow.
void ExpectTruePosition(const ScriptedConsole& c, double longitudeTolerance = 0.4) {
  ASSERT_EQ(c.row(5).substr(0, 53), At(20, "The Latitude is        +40 Deg    "));
  EXPECT_NEAR(std::stod(c.row(5).substr(53, 4)), 5.0, 0.4);
  ASSERT_EQ(c.row(6).substr(0, 53), At(20, "The Longitude is       +30 Deg    "));
  EXPECT_NEAR(std::stod(c.row(6).substr(53, 4)), 10.0, longitudeTolerance);
}

class MixedSeries : public ::testing::Test {
 protected:
  void SetUp() override {
    ExternalAlmanacSight(c.keyboard);
    ASSERT_TRUE(c.run(RunProgram));
    SunSight(c.keyboard);
    ASSERT_TRUE(c.run(RunProgram));
    NoonLatitude(c.keyboard);
  }
  ScriptedConsole c;
};

TEST_F(MixedSeries, TableHoldsTheThreeSights) {
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  EXPECT_EQ(c.row(7), At(14, "Body Nr   197     200     200       0       0       0"));
  EXPECT_EQ(c.row(15).substr(0, 43), At(16, "Az     255.1   138.3   180.0"));
}

TEST_F(MixedSeries, TypedAlmanacAndNoonLinesCross) {
  c.keyboard.key("c").line("1,3");
  ASSERT_FALSE(c.run(RunProgram));
  ExpectTruePosition(c);
}

TEST_F(MixedSeries, SunAndNoonLinesCross) {
  c.keyboard.key("c").line("3,2");
  ASSERT_FALSE(c.run(RunProgram));
  // The lines cross at 42 degrees: the noon latitude's 0.2' slides the fix
  // 0.2' / tan 42 / cos 40 = 0.3' along the Sun's line.
  ExpectTruePosition(c, 0.5);
}

TEST_F(MixedSeries, TypedAlmanacAndSunLinesCross) {
  c.keyboard.key("c").line("1,2");
  ASSERT_FALSE(c.run(RunProgram));
  ExpectTruePosition(c);
}

}  // namespace
}  // namespace sextavo
