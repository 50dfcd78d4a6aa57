#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "ActivityTable.h"
#include "ScriptedConsole.h"
#include "core/Angles.h"
#include "sightmath/AltitudeCorrections.h"
#include "sights/NoonSights.h"
#include "sights/RegisterOperations.h"
#include "sights/SightSeries.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// The rows of the noon screens were worked out independently: the Sun's
// equation of time, declination, semidiameter and distance from
// python3-ephem (the equation of time as the Greenwich hour angle of the Sun
// less that of the mean Sun), then the corrections and the latitude or
// longitude by hand. The almanac's equation of time leaves out the equation
// of the equinoxes and lags dynamical time, so it differs from that by up to
// two seconds of time (0.035 min, 0.5' of longitude); where a shown figure
// can fall on either side of its last digit for that, the row is compared
// around the figure.
constexpr double kEquationOfTimeLimitMinutes = 0.035;
constexpr double kLongitudeLimitMinutes = 0.5;

// The Sun at 12h UT on 7 March 2024 by the low-precision solar formulas
// (mean longitude, equation of centre, aberration and nutation in longitude):
// equation of time -10.88 min, declination -4.975 deg. The almanac agrees to
// a tenth of a minute of time and one arcminute.
constexpr double kMarch7EquationOfTime = -10.88;
constexpr double kMarch7Declination = -4.975;
constexpr double kTenthMinuteOfTime = 0.1;
constexpr double kOneArcminute = 1.0 / 60;
constexpr double kTwentiethMile = 0.05;

struct NoonConsole : ScriptedConsole {
  NoonConsole() : navigator(platform) {
    navigator.begin(FindActivity(ProgramActivities(), "6")->activity);
  }
  bool runActivity() {
    return run([&](Platform&) { RunNoonSights(navigator); });
  }
  // Compares a row with its text around a number of one decimal, and the
  // number with a value worked out independently, within the almanac's own
  // limit and half the last digit.
  void expectRowAround(int r, const std::string& before, double value, double tolerance,
                       const std::string& after) const {
    const std::string text = row(r);
    ASSERT_GE(text.size(), before.size() + after.size()) << "row " << r << ": " << text;
    EXPECT_EQ(text.substr(0, before.size()), before) << "row " << r;
    EXPECT_EQ(text.substr(text.size() - after.size()), after) << "row " << r;
    const std::string number =
        text.substr(before.size(), text.size() - before.size() - after.size());
    EXPECT_NEAR(std::stod(number), value, tolerance + 0.05) << "row " << r << ": " << text;
  }
  // Compares rows of the grid with their texts, naming the row that differs.
  void expectRows(std::initializer_list<std::pair<int, std::string>> rows) const {
    for (const auto& [r, text] : rows) EXPECT_EQ(row(r), text) << "row " << r;
  }
  Navigator navigator;
};

// Latitude mode, first sight, DR 49 deg 30 min N on the Greenwich meridian,
// the computer's date (7 March 2024); Sun's lower limb at 35 deg 20 min, 8 ft;
// an approximate azimuth of 0, refused. The tests type the 180 that follows.
void LatitudeSightToTheAzimuth(ScriptedKeyboard& k) {
  k.key("3").key("1");  // only 1 and 2 choose
  k.line("100").line("49.30").line("0");
  k.key("y");
  k.line("35.20").line("").key("x").key("l");
  k.line("0");
}

TEST(NoonSights, ModeQuestionAfterTheHeader) {
  NoonConsole c;
  c.keyboard.key("3");
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {3, At(18, "LATITUDE AND LONGITUDE BY NOONSIGHTS")},
      {10, At(15, "     This is Sight #  1  in this series")},
      {12, ""},
      {13, At(20, "Do you want to determine")},
      {14, At(22, "(1) Latitude")},
      {15, At(19, "or (2) Longitude?")},
      {16, ""},
      {17, At(14, "Your choice:")},
  });
  EXPECT_EQ(c.navigator.work.currentBody, kSun);
  EXPECT_EQ(c.navigator.sunAndMoonOnly, 1);
}

TEST(NoonSights, LogDrAndDateWithoutATime) {
  NoonConsole c;
  c.keyboard.key("1").line("100").line("49.30").line("0").key("y");
  c.keyboard.line("35.20");  // the sextant reading comes next: no time is asked
  ASSERT_FALSE(c.runActivity());
  EXPECT_EQ(c.row(10), At(24, "(corrected for index error): 35.20"));
  SightRecord& sight = c.navigator.sights.slots[1];
  EXPECT_EQ(sight.bodyNumber, kSun);
  EXPECT_FLOAT_EQ(sight.logReadingNm, 100);
  EXPECT_DOUBLE_EQ(sight.drLatitudeDegrees, 49.5);
  EXPECT_DOUBLE_EQ(c.navigator.work.utHours, 12);
  EXPECT_DOUBLE_EQ(sight.julianDay, 2460377.0) << "7 March 2024 at local mean noon, 0 deg";
}

TEST(NoonSights, LatitudeAtTransitScreens) {
  NoonConsole c;
  LatitudeSightToTheAzimuth(c.keyboard);
  c.keyboard.line("180");
  ASSERT_FALSE(c.runActivity());  // at the store question
  const Almanac& a = c.navigator.almanac;
  ASSERT_NEAR(a.results.equationOfTimeMinutes, kMarch7EquationOfTime, kTenthMinuteOfTime);
  ASSERT_NEAR(a.results.bodies.declinationDegrees[kSun], kMarch7Declination, kOneArcminute);

  Observation o;
  o.sextantAltitudeDegrees = 35 + 20.0 / 60;
  o.body = kSun;
  double ho = ObservedAltitude(o, a);
  double latitude = a.results.bodies.declinationDegrees[kSun] + 90 - ho;
  const SightRecord& sight = c.navigator.sights.slots[1];
  EXPECT_NEAR(sight.interceptNm, (latitude - 49.5) * 60, kTwentiethMile);
  EXPECT_EQ(sight.azimuthDegrees, 180);
  EXPECT_EQ(sight.bodyNumber, kSun);

  c.expectRows({
      {3, ""},
      {4, At(15, "The DR Latitude is           +49 deg, 30.0 min")},
      {5, At(15, "The DR Longitude is           +0 deg,  0.0 min")},
      {6, ""},
      {7, At(15, "The Latitude fix is          +49 deg, 29.3 min")},
      {8, ""},
      {9, At(20, "The intercept is         0.7 nm Toward")},
      {10, At(20, "The azimuth is         180.0 Deg")},
      {13, ""},
      {14, At(20, "Do you want to store these data? (y/n)")},
  });
  EXPECT_NE(c.row(7).find(" +49 deg, 29."), std::string::npos) << "within a mile of the DR";
}

TEST(NoonSights, ExpectedTransitThenTheSightAtTransit) {
  NoonConsole c;
  LatitudeSightToTheAzimuth(c.keyboard);
  ASSERT_FALSE(c.runActivity());
  double transit = 12 - c.navigator.almanac.results.equationOfTimeMinutes / 60;
  c.expectRows({
      {3, ""},
      {4, At(18, "===========================================")},
      {5, ""},
      {7, At(18, "===========================================")},
      {8, ""},
      {9, At(20, "Sextant reading   (dd.mmss) at transit")},
      {10, At(24, "(corrected for index error): 35.20")},
      {11, At(20, "Height of eye 8 ft ?...........:")},
      {12, At(20, "Which Limb?...............(u/l):")},
      {13, ""},
      {14, ""},
      {15, At(20, "Approximate Azimuth.......(ddd): 0")},
      {16, ""},
      {17, At(20, "Approximate Azimuth.......(ddd):")},
  });
  // ephem: equation of time -10.869 min at 12h UT, transit at 12 h 10.87 min.
  c.expectRowAround(6, At(18, "EXPECT TRANSIT AT 12 Hr "), 10.87, kEquationOfTimeLimitMinutes,
                    " min UTC Time");
  EXPECT_NEAR(transit, 12 - kMarch7EquationOfTime / 60, kTenthMinuteOfTime / 60);
  EXPECT_EQ(c.navigator.work.limb, "l");
}

TEST(NoonSights, ExpectedTransitOnAnotherUtDayIsShownUnreduced) {
  struct Case {
    const char *date, *longitude, *shown;
    double minutes;  // ephem: 12 h + longitude / 15 - equation of time
  };
  const Case cases[] = {
      // 179 deg 30 min W, Sun slow (March, -10.748 min): after midnight UT, 24 h and more.
      {"3,7,2024", "179.30", "EXPECT TRANSIT AT 24 Hr ", 8.75},
      // 179 deg 30 min E, Sun fast (November, +16.453 min): before midnight UT, a
      // negative time.
      {"11,3,2024", "-179.30", "EXPECT TRANSIT AT -0 Hr ", 14.45},
  };
  for (const Case& k : cases) {
    NoonConsole c;
    c.keyboard.key("1").line("100").line("10").line(k.longitude).key("n").line(k.date);
    ASSERT_FALSE(c.runActivity());  // at the sextant reading
    EXPECT_EQ(c.row(6).substr(17, 24), k.shown) << k.longitude;
    c.expectRowAround(6, At(18, k.shown), k.minutes, kEquationOfTimeLimitMinutes, " min UTC Time");
  }
}

TEST(NoonSights, LatitudeSightStoredIntoTheTable) {
  NoonConsole c;
  LatitudeSightToTheAzimuth(c.keyboard);
  c.keyboard.line("180");
  c.keyboard.key("y").key("x");
  ASSERT_TRUE(c.runActivity());
  EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  EXPECT_EQ(c.row(7), At(14, "Body Nr   200       0       0       0       0       0"));
  EXPECT_EQ(c.row(15), At(16, "Az     180.0     0.0     0.0     0.0     0.0     0.0"));
  EXPECT_TRUE(std::filesystem::exists(c.platform.files.workingDirectory / kRegisterFileName));
}

// Longitude mode, sight 2 of a series: 12 miles on 090 from 40 N, 10 W, then
// equal altitudes at 11:30 and 13:30 on a typed date, 21 June 2024.
TEST(NoonSights, LongitudeByEqualAltitudes) {
  NoonConsole c;
  SightRegister& r = c.navigator.sights;
  r.slots[1] = {100.0f, 40, 10, 2460370, 197, 1, 90};
  r.sightNumber = 2;
  r.previousSightNumber = 1;
  c.keyboard.key("2").line("112").line("90").key("n").line("6,21,2024");
  c.keyboard.line("11.3000").line("13.3000");
  ASSERT_FALSE(c.runActivity());  // at the store question
  const SightRecord& sight = r.slots[2];
  const double e = c.navigator.almanac.results.equationOfTimeMinutes;
  EXPECT_NEAR(e, -1.6, 0.3) << "the Sun is a little slow at the June solstice";
  const double longitude = 7.5 + e / 4;  // transit at 12:30 UT
  EXPECT_NEAR(sight.drLongitudeDegrees, 9.7389, 1e-4);
  EXPECT_NEAR(sight.interceptNm,
              std::cos(Radians(40)) * (longitude - sight.drLongitudeDegrees) * 60, kTwentiethMile);
  EXPECT_EQ(sight.azimuthDegrees, 90);
  EXPECT_EQ(sight.bodyNumber, kSun);
  EXPECT_DOUBLE_EQ(sight.julianDay, 2460482.5 + (sight.drLongitudeDegrees / 15 + 12) / 24)
      << "21 June 2024";
  EXPECT_EQ(c.find("Sextant reading"), 0);
  EXPECT_EQ(c.find("Approximate Azimuth"), 0);
  c.expectRows({
      {4, At(15, "The DR Latitude is               40 deg,  0.0 min")},
      {5, At(15, "The DR Longitude is               9 deg, 44.3 min")},
      {6, ""},
      {8, ""},
      {10, At(20, "The azimuth is          90.0 Deg")},
      {14, At(20, "Do you want to store these data? (y/n)")},
  });
  EXPECT_NE(c.row(7).find("  7 deg, "), std::string::npos) << "7 deg 30 min less E / 4";
  // ephem: equation of time -1.926 min at 12h30 UT, so the longitude of a
  // transit at 12h30 is 7 deg 1.11 min W, and from the DR 9 deg 44.33 min W
  // the line lies 163.2' of longitude (125.03 nm at 40 deg) toward the east.
  c.expectRowAround(7, At(15, "The Longitude fix is              7 deg, "), 1.11,
                    kLongitudeLimitMinutes, " min");
  c.expectRowAround(9, At(20, "The intercept is       "), 125.03,
                    kLongitudeLimitMinutes * std::cos(Radians(40)), " nm Toward");
}

TEST(NoonSights, EqualAltitudeTimesAfterTheExpectedTransit) {
  NoonConsole c;
  c.keyboard.key("2").line("100").line("40").line("10").key("y");
  c.keyboard.line("23.3000");  // stops at the second time
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {7, At(18, "===========================================")},
      {8, ""},
      {9, At(10, "Determine times of equal altitudes before and after transit:")},
      {10, ""},
      {11, At(20, "UTC time of first sight (hh.mmss): 23.3000")},
      {12, At(20, "UTC time of second sight(hh.mmss):")},
  });
}

// A DR of 40 deg 59 min 59 s shows as 41 deg 0.0 min, not 40 deg 60.0 min.
TEST(NoonSights, ResultMinutesThatRoundToSixtyCarryIntoTheDegrees) {
  NoonConsole c;
  c.keyboard.key("1").line("100").line("40.5959").line("-9.5959").key("y");
  c.keyboard.line("35.20").line("").key("l").line("180");
  ASSERT_FALSE(c.runActivity());  // at the store question
  EXPECT_EQ(c.row(4), At(15, "The DR Latitude is           +41 deg,  0.0 min"));
  EXPECT_EQ(c.row(5), At(15, "The DR Longitude is          -10 deg,  0.0 min"));
}

TEST(NoonSights, EqualAltitudeTimesThatAreNoTimeOfDayAreRedone) {
  NoonConsole c;
  c.keyboard.key("2").line("100").line("40").line("10").key("y");
  c.keyboard.line("24.0000").line("23.3000").line("0.3060").line("0.3000");
  ASSERT_FALSE(c.runActivity());  // at the store question
  EXPECT_EQ(c.find("Redo from start"), 0) << "the result screen follows";
  // Transit at 24 h from 23:30 and 00:30: the fix is 180 deg + E / 4, 170
  // deg + E / 4 west of the DR.
  const double e = c.navigator.almanac.results.equationOfTimeMinutes;
  EXPECT_NEAR(c.navigator.sights.slots[1].interceptNm, std::cos(Radians(40)) * (170 + e / 4) * 60,
              kTwentiethMile);
}

}  // namespace
}  // namespace sextavo
