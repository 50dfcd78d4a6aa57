#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "ActivityTable.h"
#include "ScriptedConsole.h"
#include "sights/ExternalAlmanacReduction.h"
#include "sights/RegisterOperations.h"
#include "sights/SightSeries.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// Typed almanac values agree to a hundredth of an arcsecond; intercepts shown
// to a tenth of a mile are checked to a twentieth.
constexpr double kHundredthArcsecond = 0.01 / 3600;
constexpr double kTwentiethMile = 0.05;

struct ExternalAlmanacConsole : ScriptedConsole {
  ExternalAlmanacConsole() : navigator(platform) {
    navigator.begin(FindActivity(ProgramActivities(), "4")->activity);
  }
  bool runActivity() {
    return run([&](Platform&) { RunExternalAlmanacReduction(navigator); });
  }
  // Sight 2 of a series whose sight 1, typed data, was taken at 40 N, 30 W.
  SightRegister& atSightTwo() {
    SightRegister& r = navigator.sights;
    r.slots[1] = {100.0f, 40, 30, 0, kExternalAlmanacBody, 1, 90};
    r.sightNumber = 2;
    r.previousSightNumber = 1;
    return r;
  }
  // Sight 1 from DR 40 N, 30 W; a star at sextant altitude 30 deg with 8 ft
  // of eye: observed altitude 29.92627 deg.
  void firstSight(const std::string& gha, const std::string& sha, const std::string& dec) {
    keyboard.line("100").line("40").line("30").line("30").line("");
    keyboard.line(gha).line(sha).line(dec);
  }
  // Compares rows of the grid with their texts, naming the row that differs.
  void expectRows(std::initializer_list<std::pair<int, std::string>> rows) const {
    for (const auto& [r, text] : rows) EXPECT_EQ(row(r), text) << "row " << r;
  }
  Navigator navigator;
};

TEST(ExternalAlmanacReduction, FirstSightScreens) {
  ExternalAlmanacConsole c;
  c.firstSight("0", "75", "10");
  c.keyboard.key("Y").key("n").key("x");
  ASSERT_TRUE(c.runActivity());
  // The table of current sights; the screens before it are compared by the
  // tests that stop at the height of eye and at the store question.
  c.expectRows({
      {4, At(26, "TABLE OF CURRENT SIGHTS")},
      {7, At(14, "Body Nr   197       0       0       0       0       0")},
      {11, At(15, "Int     614.7     0.0     0.0     0.0     0.0     0.0")},
      {15, At(16, "Az     245.7     0.0     0.0     0.0     0.0     0.0")},
  });
  const SightRecord& sight = c.navigator.sights.slots[1];
  EXPECT_EQ(sight.bodyNumber, kExternalAlmanacBody);
  EXPECT_EQ(sight.julianDay, 0);
  EXPECT_FLOAT_EQ(sight.logReadingNm, 100);
  // Hc 40.17054 (Zn 245.68827) less Ho 29.92627, in miles.
  EXPECT_NEAR(sight.interceptNm, (40.17054 - 29.92627) * 60, kTwentiethMile);
  EXPECT_NEAR(sight.azimuthDegrees, 245.68827, 1e-4);
  EXPECT_EQ(c.navigator.almanacPrepared, 0) << "the built-in almanac is not asked";
  EXPECT_FALSE(std::filesystem::exists(c.platform.files.workingDirectory / kRegisterFileName))
      << "answered n: nothing stored";
}

TEST(ExternalAlmanacReduction, HeaderLogAndSextantShareOneScreen) {
  ExternalAlmanacConsole c;
  c.keyboard.line("100").line("40").line("30").line("30");  // stops at the height of eye
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {3, At(18, "SIGHT REDUCTION FOR EXTERNAL ALMANAC DATA")},
      {5, At(13, "This program does not calculate sd for the Sun or Moon.")},
      {12, At(15, "     This is Sight #  1  in this series")},
      {16, At(20, "Log reading....................: 100")},
      {17, At(20, "DR latitude        (+/-dd.mmss): 40")},
      {18, At(20, "DR longitude       (+/-dd.mmss): 30")},
      {20, At(20, "Sextant reading   (dd.mmss)")},
      {21, At(24, "(corrected for index error): 30")},
      {22, At(20, "Height of eye 8 ft ?...........:")},
  });
  EXPECT_EQ(c.find("Which Limb?"), 0);
}

TEST(ExternalAlmanacReduction, AlmanacDataScreenWithTheResultBelow) {
  ExternalAlmanacConsole c;
  c.firstSight("0", "75", "10");
  c.keyboard.key("Y");  // ignored: the run ends at the store question
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {1, ""},
      {2, At(11, "If GHA Aries and SHA are not available separately then")},
      {3, At(11, "enter 0 for GHA Aries and the GHA of the body for SHA.")},
      {4, At(11, "Enter decimal minutes without the decimal point for mm")},
      {5, At(20, "e.g. 123 deg 15.6 min =>123.156")},
      {6, ""},
      {7, At(20, "GHA Aries              (ddd.mm): 0")},
      {8, At(20, "SHA of the Body        (ddd.mm): 75")},
      {9, At(20, "Declination          (+/-dd.mm): 10")},
      {10, ""},
      {11, At(20, "The intercept is       614.7 nm Away")},
      {12, At(20, "The azimuth is         245.7 Deg")},
      {13, ""},
      {14, ""},
      {15, ""},
      {16, At(20, "Do you want to store these data? (y/n)")},
  });
}

TEST(ExternalAlmanacReduction, TypedValuesInDegreesAndDecimalMinutes) {
  struct Case {
    const char *gha, *sha, *dec;
    double bodyGha, declination;
  };
  const Case cases[] = {
      {"0", "123.156", "-20.300", 123.26, -20.5},
      {"100", "23.156", "0", 123.26, 0},
      {"300", "90", "20", 30, 20},
      {"359.599", "0.3", "-0.3", 0.49833333333333, -0.5},
  };
  for (const Case& k : cases) {
    ExternalAlmanacConsole c;
    c.keyboard.line(k.gha).line(k.sha).line(k.dec);
    ASSERT_TRUE(c.run([&](Platform&) { ExternalAlmanacDataEntry(c.navigator); }));
    const SightWork& w = c.navigator.work;
    double gha = w.typedGhaAriesDegrees + w.typedShaDegrees;
    if (gha >= 360) gha -= 360;
    EXPECT_NEAR(gha, k.bodyGha, kHundredthArcsecond) << k.gha << " + " << k.sha;
    EXPECT_NEAR(w.typedDeclinationDegrees, k.declination, kHundredthArcsecond) << k.dec;
  }
}

TEST(ExternalAlmanacReduction, GhaAriesAndShaSplitAnyWayGiveTheSameSight) {
  // 0 + 123 deg 15.6 min and 100 + 23 deg 15.6 min; 300 + 135 is 75 past 360.
  struct Pair {
    const char *gha1, *sha1, *gha2, *sha2;
  };
  const Pair pairs[] = {{"0", "123.156", "100", "23.156"}, {"0", "75", "300", "135"}};
  for (const Pair& p : pairs) {
    ExternalAlmanacConsole one, two;
    one.firstSight(p.gha1, p.sha1, "10");
    two.firstSight(p.gha2, p.sha2, "10");
    ASSERT_FALSE(one.runActivity());
    ASSERT_FALSE(two.runActivity());
    const SightRecord& a = one.navigator.sights.slots[1];
    const SightRecord& b = two.navigator.sights.slots[1];
    EXPECT_FLOAT_EQ(a.interceptNm, b.interceptNm) << p.gha2 << " + " << p.sha2;
    EXPECT_FLOAT_EQ(a.azimuthDegrees, b.azimuthDegrees) << p.gha2 << " + " << p.sha2;
  }
  // GHA 300 + 90 = 30 over DR 30 W: on the meridian, Hc 70 deg due south.
  ExternalAlmanacConsole meridian;
  meridian.firstSight("300", "90", "20");
  ASSERT_FALSE(meridian.runActivity());
  EXPECT_NEAR(meridian.navigator.sights.slots[1].interceptNm, (70 - 29.92627) * 60, kTwentiethMile);
  EXPECT_EQ(meridian.row(12), At(20, "The azimuth is         180.0 Deg"));
}

TEST(ExternalAlmanacReduction, AnEntryTooLargeToPackIsAnsweredOverflow) {
  ExternalAlmanacConsole c;
  c.keyboard.line("300000").line("10").line("20").line("5");
  ASSERT_TRUE(c.run([&](Platform&) { ExternalAlmanacDataEntry(c.navigator); }));
  EXPECT_EQ(c.row(7), At(20, "GHA Aries              (ddd.mm): 300000"));
  EXPECT_EQ(c.row(8), "Overflow");
  EXPECT_EQ(c.row(9), "Redo from start");
  EXPECT_EQ(c.find("GHA Aries              (ddd.mm): 10"), 10);
  EXPECT_DOUBLE_EQ(c.navigator.work.typedGhaAriesDegrees, 10);
  EXPECT_DOUBLE_EQ(c.navigator.work.typedDeclinationDegrees, 5);
}

TEST(ExternalAlmanacReduction, SecondSightCarriesTheDrAndAsksEverythingAgain) {
  ExternalAlmanacConsole c;
  SightRegister& r = c.atSightTwo();
  r.slots[2].julianDay = 2460370.5;  // left by an earlier sight that was not stored
  // 12 miles east at 40 N: DR 29 deg 44.3 min W. GHA 29.7389 puts the body on
  // that meridian, so Hc is 70 deg and the azimuth 180.
  c.keyboard.line("112").line("90").line("30").line("").line("0").line("29.443").line("20");
  c.keyboard.key("y").key("x");
  ASSERT_TRUE(c.runActivity());
  const SightRecord& sight = r.slots[2];
  EXPECT_NEAR(sight.drLongitudeDegrees, 29.7389, 1e-4);
  EXPECT_EQ(sight.bodyNumber, kExternalAlmanacBody);
  EXPECT_EQ(sight.julianDay, 0);
  EXPECT_NEAR(sight.interceptNm, (70 - 29.92627) * 60, 0.5) << "computed from the carried DR";
  EXPECT_NEAR(sight.azimuthDegrees, 180, 0.1);
  EXPECT_EQ(c.row(7), At(14, "Body Nr   197     197       0       0       0       0"));
  EXPECT_TRUE(std::filesystem::exists(c.platform.files.workingDirectory / kRegisterFileName));
}

TEST(ExternalAlmanacReduction, SecondSightScreenBeforeTheAlmanacData) {
  ExternalAlmanacConsole c;
  c.atSightTwo();
  c.keyboard.line("112").line("90").line("30");  // stops at the height of eye
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {12, At(15, "     This is Sight #  2  in this series")},
      {16, At(20, "Log reading....................: 112")},
      {17, At(20, "True Course (use 360 for north): 90")},
      {19, At(20, "The new DR Lat is           +40 Deg   0.0 min")},
      {20, At(20, "The new DR Long is          +29 Deg  44.3 min")},
      {22, At(20, "Sextant reading   (dd.mmss)")},
      {24, At(20, "Height of eye 8 ft ?...........:")},
  });
}

}  // namespace
}  // namespace sextavo
