// Choice 9 through the scripted console: the date, time and DR typed as a
// navigator types them, then the screen compared row by row.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>

#include "EventsTestSupport.h"
#include "Program.h"
#include "ScriptedConsole.h"
#include "core/Angles.h"
#include "events/SunAzimuth.h"
#include "shell/Picture.h"
#include "sightmath/ComputedAltitude.h"
#include "sights/SightSeries.h"
#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

using testing::At;
using testing::EventRow;
using testing::ScriptedConsole;

// Two texts on one row, the second from column c2.
std::string Two(int c1, const std::string& first, int c2, const std::string& second) {
  std::string row = At(c1, first);
  row.resize(c2 - 1, ' ');
  return row + second;
}

// The note under the block.
const std::string kTimesNote =
    At(2, "Local mean time between, UTC and zone time beside; +1, -1: next, previous date");

struct SunAzimuthConsole : ScriptedConsole {
  SunAzimuthConsole() : navigator(platform) {
    navigator.begin(FindActivity(ProgramActivities(), "9")->activity);
  }
  // Runs choice 9 up to its key wait (false) or through it (true).
  bool runActivity() {
    return run([&](Platform&) { RunSunAzimuth(navigator, events); });
  }
  void expectRows(std::initializer_list<std::pair<int, std::string>> rows) const {
    for (const auto& [r, text] : rows) EXPECT_EQ(row(r), text) << "row " << r;
  }
  Navigator navigator;
  RiseSetEvents events;
};

// 7 March 2024 (the computer's date) at 10h 30m UT, 50 N 4 W in the western
// Channel. python3-ephem for that moment and place: GHA 334.7790 (on apparent
// sidereal time, as the program forms it), declination
// -5.0007, altitude 29.48, azimuth 146.04; in local time of the meridian,
// sunrise 6:29.9 and sunset 17:52.7, civil 5:57.8 and 18:24.9, nautical
// 5:20.4 and 19:02.4, astronomical 4:42.5 and 19:40.5, moonrise 5:36.4 and
// moonset 13:42.5, 12.5 % of the Moon lit, three days before new Moon. Every
// event exists, so there is no note; the last lines scroll the screen by one.
TEST(SunAzimuthScreen, WholeScreenRowByRow) {
  SunAzimuthConsole c;
  c.keyboard.key("y").line("10.30").line("50.00").line("4.00").line("");
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {1, ""},
      {2, At(34, "SUN AZIMUTH")},
      {3, At(31, "RISE & SET EVENTS")},
      {4, ""},
      {5, Two(10, "UTC Date:  3/ 7/2024", 50, "DR Latitude:  +50.0 Deg")},
      {6, Two(10, "UTC Time: 10:30 Hrs", 50, "DR Longitude:   +4.0 Deg")},
      {7, ""},
      {8, Two(10, "GHA:       334.7790 Deg", 50, "Declination:  -5.0005 Deg")},
      {9, ""},
      {10, At(10, "Altitude: +29.5 Deg (not corrected for semidiam., refraction, etc.)")},
      {11, ""},
      {12, At(32, "AZIMUTH: 146.0 Deg")},
      {13, ""},
      {14, ""},
      // 4 W: UTC 16 minutes after local mean time, the zone 0.
      {15, EventRow("UTC", "ZT 0", "  Rise                         Set", "UTC", "ZT 0")},
      {16, EventRow("06:46", "06:46", " 6 : 30    Sunrise/Sunset    17 : 53", "18:09", "18:09")},
      {17, EventRow("06:14", "06:14", " 5 : 58    Civil Twilight    18 : 25", "18:41", "18:41")},
      {18, EventRow("05:36", "05:36", " 5 : 20    Naut. Twilight    19 :  3", "19:19", "19:19")},
      {19, EventRow("04:59", "04:59", " 4 : 43    Astr. Twilight    19 : 41", "19:57", "19:57")},
      {20, EventRow("05:53", "05:53", " 5 : 37     Moonrise/Set     13 : 42", "13:58", "13:58")},
      {21, At(18, "Illuminated fraction of Moon is 12 %, waning")},
      {22, ""},
      {23, kTimesNote},
      {24, ""},
      {25, "      Press any key for main menu"},
  });
  EXPECT_EQ(c.navigator.eventPass, 0);
  EXPECT_EQ(c.navigator.sunAndMoonOnly, 1);
  EXPECT_EQ(c.navigator.work.currentBody, kSun);
}

// The upper block is the Sun of the given moment, although the events have
// since asked the almanac for other instants.
TEST(SunAzimuthScreen, DeclinationIsThatOfTheMoment) {
  SunAzimuthConsole c;
  c.keyboard.key("y").line("10.30").line("50.00").line("4.00").line("");
  ASSERT_FALSE(c.runActivity());

  testing::ScratchDirectory scratch;
  Almanac moment;
  moment.files.workingDirectory = scratch.path();
  double jd = c.navigator.work.julianDay;
  std::int16_t year = 2024, eventPass = 0, sunAndMoonOnly = 1, prepared = 0;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, moment);
  const double declination = moment.results.bodies.declinationDegrees[kSun];
  EXPECT_EQ(c.row(8).substr(49), FormatPicture("Declination: +##.#### Deg", {declination}));
  EXPECT_NE(
      FormatPicture("+##.####", {c.navigator.almanac.results.bodies.declinationDegrees[kSun]}),
      FormatPicture("+##.####", {declination}))
      << "the events' last query is another instant; the test would prove nothing";
  // The altitude and azimuth on the same screen are computed from it.
  const SightWork& w = c.navigator.work;
  const AltitudeAzimuth sun = ComputeAltitudeAzimuth(
      w.drLatitudeDegrees, w.drLongitudeDegrees,
      Normalize360(moment.results.bodies.shaDegrees[kSun] +
                   GreenwichHourAngleOfAries(w.midnightJulianDay, w.utHours)),
      declination);
  EXPECT_EQ(c.navigator.work.computedAltitudeDegrees, sun.altitudeDegrees);
  EXPECT_EQ(c.navigator.work.computedAzimuthDegrees, sun.azimuthDegrees);
}

// At night in Tokyo Bay: the Sun below the horizon keeps its minus sign, an
// east longitude is typed and shown negative, and the GHA stays within 0 to
// 360. 13h 59m 59s shows as 14:0, not 13:60.
TEST(SunAzimuthScreen, NightAndAnEastLongitude) {
  SunAzimuthConsole c;
  c.keyboard.key("y").line("13.5959").line("35.30").line("-139.45").line("");
  ASSERT_FALSE(c.runActivity());
  EXPECT_EQ(c.row(6), Two(10, "UTC Time: 14: 0 Hrs", 50, "DR Longitude: -139.8 Deg"));
  EXPECT_EQ(c.row(5).substr(49), "DR Latitude:  +35.5 Deg");
  EXPECT_EQ(c.row(10).substr(0, 20), At(10, "Altitude: -"));
  EXPECT_EQ(c.row(12).substr(0, 40), At(32, "AZIMUTH: "));
  const double gha = std::stod(c.row(8).substr(20, 8));
  EXPECT_GE(gha, 0);
  EXPECT_LT(gha, 360);
}

// Bergen at midsummer (typed date 6,21,2024, 12h UT, 60 24 N 5 20 E): the Sun
// stays above -12 degrees all night, so nautical and astronomical twilight
// show 0 : 0 and the note is written; the screen scrolls by two. python3-ephem:
// sunrise 2:31.2, sunset 21:32.6, civil 0:27.5 and 23:36.0, moonrise 22:46.3,
// moonset 0:38.5 (the method's twelve-hour-old declination costs the Sun a
// minute or two here). The flag is cleared once the screen is written,
// before the key is awaited.
TEST(SunAzimuthScreen, EventsThatDoNotExistShowZeroAndTheNote) {
  SunAzimuthConsole c;
  c.keyboard.key("n").line("6,21,2024").line("12").line("60.24").line("-5.20").line("");
  ASSERT_FALSE(c.runActivity());
  c.expectRows({
      {1, At(34, "SUN AZIMUTH")},
      {2, At(31, "RISE & SET EVENTS")},
      {4, Two(10, "UTC Date:  6/21/2024", 50, "DR Latitude:  +60.4 Deg")},
      {5, Two(10, "UTC Time: 12: 0 Hrs", 50, "DR Longitude:   -5.3 Deg")},
      {20, At(18, "Illuminated fraction of Moon is 99 %, waxing")},
      {21, ""},
      {22, kTimesNote},
      {23, At(10, "Times of 0:0 indicate these events do not exist at this day!")},
      {24, ""},
      {25, "      Press any key for main menu"},
  });
  const struct {
    int row;
    const char* local;
  } times[] = {
      {14, "  Rise                         Set  "}, {15, " 2 : 30    Sunrise/Sunset    21 : 34"},
      {16, " 0 : 26    Civil Twilight    23 : 37"}, {17, " 0 :  0    Naut. Twilight     0 :  0"},
      {18, " 0 :  0    Astr. Twilight     0 :  0"}, {19, "22 : 46     Moonrise/Set      0 : 39"},
  };
  for (const auto& t : times) EXPECT_EQ(c.row(t.row).substr(21, 36), t.local) << t.row;
  // 5 20 E: UTC 21 minutes before local mean time; the events that do not
  // exist have no clocks beside them. The civil twilight begins at 0:26
  // local mean time, 00:05 UTC; the moonset at 0:39 is 00:17 or 00:18.
  EXPECT_EQ(c.row(17).substr(0, 21), std::string(21, ' '));
  EXPECT_EQ(c.row(17).size(), 57u);
  EXPECT_TRUE(std::regex_match(c.row(16).substr(0, 21), std::regex(" 00:0[45]   00:0[45] +")))
      << c.row(16);
  EXPECT_TRUE(std::regex_match(c.row(19).substr(57), std::regex("  00:1[78]   00:1[78]")))
      << c.row(19);
  EXPECT_EQ(c.events.notExistFlag, 0);
  EXPECT_FALSE(c.events.sun[0][2].exists);
  EXPECT_TRUE(c.events.moonSet.exists);
}

// A DR at a pole: no event has an hour angle; the screen still shows plain
// 0 : 0 times with the note, and nothing that is not a number.
TEST(SunAzimuthScreen, DrAtAPoleGivesAFiniteScreen) {
  for (const char* latitude : {"90", "-90"}) {
    SunAzimuthConsole c;
    c.keyboard.key("y").line("12").line(latitude).line("0").line("");
    ASSERT_FALSE(c.runActivity()) << latitude;
    for (int r = 15; r <= 19; ++r) {
      EXPECT_EQ(c.row(r).substr(21, 7), " 0 :  0") << latitude << " row " << r;
      EXPECT_EQ(c.row(r).substr(50), " 0 :  0") << latitude << " row " << r;
      EXPECT_EQ(c.row(r).substr(0, 21), std::string(21, ' ')) << latitude << " row " << r;
    }
    EXPECT_EQ(c.row(23), At(10, "Times of 0:0 indicate these events do not exist at this day!"));
    // At the pole the altitude is the declination: -4.98 on 7 March, 12h UT.
    EXPECT_EQ(c.row(9).substr(9, 20),
              latitude[0] == '-' ? "Altitude:  +5.0 Deg " : "Altitude:  -5.0 Deg ");
    // No "nan" or "inf", and no number too wide for its field ("%" and digits).
    EXPECT_FALSE(std::regex_search(c.screen.dump(), std::regex("nan|inf|%[-+0-9]")))
        << c.screen.dump();
  }
}

// Days at 50 N 5 W in 2026 typed as a navigator types them (date, 12h UT,
// DR), the events block compared with python3-ephem in local mean time of the
// meridian (UT less 20 minutes), the Moon's centre at +8' seen from the
// Earth's centre:
// - 24 July: sunrise 4:18.4, sunset 19:53.9, moonrise 16:39.5, moonset
//   23:53.2, six minutes before local midnight; every event of the day
//   exists, so there is no note.
// - 7 June: sunrise 3:52.4, sunset 20:05.8, moonrise 0:04.9, just after local
//   midnight, moonset 10:38.9; the Sun stays above -18 degrees all night, so
//   the note is written for the astronomical twilight alone.
// - 21 June: sunrise 3:50.7, sunset 20:13.0, moonrise 11:41.1, moonset
//   23:46.3.
// - 15 October: sunrise 6:21.8 and sunset 17:09.0 in local mean time (in
//   local apparent time, with the equation of time of +14 minutes, about
//   6:36 and 17:23); the method shows 6:20 and 17:11.
// The Sun's times carry the method's biases of a minute or two. Each block
// ends with the note that these are local mean times.
TEST(SunAzimuthScreen, MoonEventsNearLocalMidnightAndTimesInLocalMeanTime) {
  const struct {
    const char* date;
    const char* sunLine;
    const char* moonLine;
    bool note;
  } days[] = {
      {"7,24,2026", " 4 : 17    Sunrise/Sunset    19 : 56", "16 : 39     Moonrise/Set     23 : 53",
       false},
      {"6,7,2026", " 3 : 52    Sunrise/Sunset    20 :  6", " 0 :  5     Moonrise/Set     10 : 39",
       true},
      {"6,21,2026", " 3 : 50    Sunrise/Sunset    20 : 14", "11 : 41     Moonrise/Set     23 : 46",
       true},
      {"10,15,2026", " 6 : 20    Sunrise/Sunset    17 : 11", "12 :  5     Moonrise/Set     19 :  6",
       false},
  };
  for (const auto& d : days) {
    SunAzimuthConsole c;
    c.keyboard.key("n").line(d.date).line("12").line("50").line("5").line("");
    ASSERT_FALSE(c.runActivity()) << d.date;
    // The note on missing events scrolls the screen by one more row.
    const int top = d.note ? 14 : 15;
    EXPECT_EQ(c.row(top + 1).substr(21, 36), d.sunLine) << d.date;
    EXPECT_EQ(c.row(top + 5).substr(21, 36), d.moonLine) << d.date;
    EXPECT_EQ(c.row(top + 8), kTimesNote) << d.date;
    EXPECT_EQ(c.row(top + 9),
              d.note ? At(10, "Times of 0:0 indicate these events do not exist at this day!") : "")
        << d.date;
    EXPECT_TRUE(c.events.moonRise.exists && c.events.moonSet.exists) << d.date;
  }
}

// From the main menu: "9" runs the activity without the series question, any
// key goes back to the menu, and nothing is stored.
TEST(SunAzimuthScreen, ChoiceNineFromTheMenuAndBack) {
  ScriptedConsole c;
  c.keyboard.key("9").key("y").line("10.30").line("50.00").line("4.00").line("");
  c.keyboard.key(" ").key("X");
  ASSERT_TRUE(c.run(RunProgram));
  EXPECT_EQ(c.row(19), At(17, "(9) Sun Azimuth, Rise & Set Events"));
  EXPECT_EQ(c.row(22), "          Your Choice:");
  EXPECT_FALSE(std::filesystem::exists(c.directory.path() / "Sightfil.e"))
      << "choice 9 stores nothing";
}

}  // namespace
}  // namespace sextavo
