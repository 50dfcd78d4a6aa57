// The compass check through the scripted console: the date, time, DR, body,
// compass bearing and variation typed as a navigator types them, then the
// screen compared row by row. The true bearings are python3-ephem's, of
// tools/make_compass_reference.py.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedConsole.h"
#include "SightsTestSupport.h"
#include "sightlog/SightLog.h"
#include "sights/CompassCheckScreen.h"

namespace sextavo {
namespace {

using testing::At;

// Two texts on one row, the second from column c2.
std::string Two(int c1, const std::string& first, int c2, const std::string& second) {
  std::string row = At(c1, first);
  row.resize(c2 - 1, ' ');
  return row + second;
}

// The keys of the sunrise check below, up to its result: the date and time
// typed, 50 N 4 W, the Sun, the compass bearing 054.4 and the variation.
void TypeChannelSunrise(ScriptedKeyboard& keys, const char* variation = "2 W") {
  keys.key("n").line("6,21,2026").line("4.1122").line("50").line("4");
  keys.line("").line("54.4").line(variation);
}

struct CompassConsole : testing::NavigatorConsole {
  CompassConsole() { navigator.begin(FindActivity(ProgramActivities(), "c")->activity); }
  // Runs the check up to a key it waits for (false) or through "x" (true).
  bool runCheck() {
    return run([&](Platform&) { RunCompassCheck(navigator); });
  }
  void expectRows(std::initializer_list<std::pair<int, std::string>> rows) const {
    for (const auto& [r, text] : rows) EXPECT_EQ(row(r), text) << "row " << r;
  }
};

// The sunrise of midsummer 2026 in the western Channel, 3 minutes after the
// Sun's centre stood on the visible horizon: ephem's true azimuth 051.40,
// and 050.82 at the visible rising (amplitude E 39.18 N). The compass reads
// 3 degrees more, 054.4: the error 3.0 W; with a variation of 2 W the
// deviation is 1.0 W.
TEST(CompassCheckScreen, ASunriseInTheChannelWithItsErrorAndDeviation) {
  CompassConsole c;
  TypeChannelSunrise(c.keyboard);
  EXPECT_FALSE(c.runCheck());
  c.expectRows({
      {3, At(34, "COMPASS CHECK")},
      {5, Two(10, "UTC Date:  6/21/2026", 50, "DR Latitude:  50 00.0 N")},
      {6, Two(10, "UTC Time: 04:11:22", 50, "DR Longitude:   4 00.0 W")},
      {8, At(10, "Body:     SUN")},
      {9, At(10, "Altitude:  -0.2 Deg (not corrected for semidiam., refraction, etc.)")},
      {11, At(10, "True azimuth........:  051.4 Deg")},
      {12, At(10, "Amplitude...........:  E 39.2 N at the visible rising, 050.8 Deg")},
      {13, At(10, "Compass bearing.....:  054.4 Deg")},
      {14, At(10, "Compass error.......:    3.0 W")},
      {15, At(10, "Variation...........:    2.0 W")},
      {16, At(10, "Deviation...........:    1.0 W")},
      {18, At(10, "Error = true - compass bearing, deviation = error - variation; each is")},
      {19, At(10, "named E when the compass reads less than true, W when it reads more.")},
      {21, ""},
      {23, At(7, "Press RETURN for another bearing, <X> for the main menu")},
  });
}

// Enter takes the next bearing of the watch: the date and a new time, the
// DR, body and variation as before (told above the prompt). At 04:30 the
// Sun stands 2.2 degrees up, past the amplitude's reach; a compass reading
// 055.0 against 054.9 has an error of 0.1 W and, with 2 W of variation, a
// deviation of 1.9 E. Keys other than Enter and "x" are passed over.
TEST(CompassCheckScreen, EnterTakesAnotherBearingAtANewTime) {
  const auto firstAndNext = [](CompassConsole& c) {
    TypeChannelSunrise(c.keyboard, "2W");
    c.keyboard.key("q").key(keys::kEnter).key("n").line("6,21,2026").line("4.30");
  };
  CompassConsole prompt;
  firstAndNext(prompt);
  EXPECT_FALSE(prompt.runCheck());
  const int row = prompt.screen.row();
  EXPECT_EQ(prompt.row(row), At(20, "Compass bearing     (ddd.d deg):"));
  EXPECT_EQ(prompt.row(row - 1), At(20, "DR 50 00.0 N   4 00.0 W   SUN   variation 2.0 W"));

  CompassConsole c;
  firstAndNext(c);
  c.keyboard.line("55").key("X");
  EXPECT_TRUE(c.runCheck());
  c.expectRows({
      {6, Two(10, "UTC Time: 04:30:00", 50, "DR Longitude:   4 00.0 W")},
      {9, At(10, "Altitude:  +2.2 Deg (not corrected for semidiam., refraction, etc.)")},
      {11, At(10, "True azimuth........:  054.9 Deg")},
      {12, ""},
      {13, At(10, "Compass bearing.....:  055.0 Deg")},
      {14, At(10, "Compass error.......:    0.1 W")},
      {16, At(10, "Deviation...........:    1.9 E")},
  });
}

// A star by its body number, with a gyro compass (no variation): Sirius
// high over the Tasman Sea, ephem's azimuth 011.06; the gyro reads 010.5,
// 0.6 E of true. No amplitude for a star, no deviation without a variation.
TEST(CompassCheckScreen, AStarAndAGyroCompass) {
  CompassConsole c;
  c.keyboard.key("n").line("2,12,2028").line("10.20").line("-40").line("-160");
  c.keyboard.line("59").line("10.5").line("");
  EXPECT_FALSE(c.runCheck());
  c.expectRows({
      {5, Two(10, "UTC Date:  2/12/2028", 50, "DR Latitude:  40 00.0 S")},
      {6, Two(10, "UTC Time: 10:20:00", 50, "DR Longitude: 160 00.0 E")},
      {8, At(10, "Body:     ALP CMA  SIRIUS")},
      {9, At(10, "Altitude: +66.4 Deg (not corrected for semidiam., refraction, etc.)")},
      {11, At(10, "True azimuth........:  011.1 Deg")},
      {12, ""},
      {14, At(10, "Compass error.......:    0.6 E")},
      {15, At(10, "Variation...........:  none (gyro compass)")},
      {16, ""},
  });
}

// What a tired navigator may type: a body the almanac has not, no bearing,
// one beyond the circle or no number, a variation without its side, no
// number or beyond the circle; each is told and asked again.
TEST(CompassCheckScreen, RefusedEntriesAreToldAndAskedAgain) {
  const struct {
    const char* body;
    const char* bearing;
    const char* variation;
    const char* told;
  } cases[] = {
      {"197", nullptr, nullptr,
       "     There is no body with this number: stars are 1-190, planets 191-195."},
      {"", "", nullptr, "     This entry has no default value!"},
      {"", "400", nullptr, "     A bearing runs from 0 to 360 degrees."},
      {"", "-1", nullptr, "     A bearing runs from 0 to 360 degrees."},
      {"", "abc", nullptr, "Redo from start"},
      {"", "54.4", "2", "     Say E or W: 2.5 W"},
      {"", "54.4", "east", "     Type the variation as degrees and E or W: 2.5 W"},
      {"", "54.4", "200 W", "     A variation is at most 180 degrees, E or W."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.told);
    CompassConsole c;
    c.keyboard.key("n").line("6,21,2026").line("4.1122").line("50").line("4").line(k.body);
    if (k.bearing != nullptr) c.keyboard.line(k.bearing);
    if (k.variation != nullptr) c.keyboard.line(k.variation);
    EXPECT_FALSE(c.runCheck());
    const int row = c.screen.row();
    EXPECT_EQ(c.row(row - 1).substr(0, std::string(k.told).size()), k.told);
  }
  // 360 is north, and a variation of 0 needs no side: the error is the
  // deviation.
  CompassConsole c;
  c.keyboard.key("n").line("6,21,2026").line("4.1122").line("50").line("4");
  c.keyboard.line("").line("360").line("0");
  EXPECT_FALSE(c.runCheck());
  c.expectRows({
      {13, At(10, "Compass bearing.....:  000.0 Deg")},
      {14, At(10, "Compass error.......:   51.4 E")},
      {15, At(10, "Variation...........:    0.0")},
      {16, At(10, "Deviation...........:   51.4 E")},
  });
}

// Each check is kept in the sight log, of kind "compass", the next bearing
// of the watch a check of its own; a log that cannot take it is told under
// the result, which stands all the same.
TEST(CompassCheckScreen, EachCheckIsKeptInTheSightLog) {
  CompassConsole c;
  TypeChannelSunrise(c.keyboard);
  c.keyboard.key(keys::kEnter).key("n").line("6,21,2026").line("4.30").line("55").key("x");
  EXPECT_TRUE(c.runCheck());
  FileResult<SightLog> log = SightLog::OpenForReading(c.directory.path() / kSightLogFileName);
  ASSERT_TRUE(log.ok()) << log.text();
  const std::vector<LoggedCompassCheck> checks = log.value().compassChecks().value();
  ASSERT_EQ(checks.size(), 2u);
  const LoggedCompassCheck& sunrise = checks[0];
  EXPECT_EQ(sunrise.bodyNumber, 200);
  EXPECT_EQ(sunrise.bodyName, "SUN");
  EXPECT_EQ(sunrise.dr.latitudeDegrees, 50);
  EXPECT_EQ(sunrise.dr.longitudeDegrees, 4);
  EXPECT_NEAR(sunrise.julianDay, 2461212.5 + (4 + 11.0 / 60 + 22.0 / 3600) / 24, 1e-9);
  // ephem's 051.40 and 050.82, within a tenth of a degree.
  EXPECT_NEAR(sunrise.trueAzimuthDegrees, 51.40, 0.1);
  ASSERT_TRUE(sunrise.amplitudeBearingDegrees.has_value());
  EXPECT_NEAR(*sunrise.amplitudeBearingDegrees, 50.82, 0.1);
  EXPECT_EQ(sunrise.compassBearingDegrees, 54.4);
  EXPECT_NEAR(sunrise.compassErrorDegrees, sunrise.trueAzimuthDegrees - 54.4, 1e-12);
  EXPECT_EQ(sunrise.variationDegrees, -2.0);
  EXPECT_NEAR(*sunrise.deviationDegrees, sunrise.compassErrorDegrees + 2, 1e-12);
  EXPECT_EQ(checks[1].compassBearingDegrees, 55.0);
  EXPECT_FALSE(checks[1].amplitudeBearingDegrees.has_value());

  CompassConsole blocked;
  std::filesystem::create_directory(blocked.directory.path() / kSightLogFileName);
  TypeChannelSunrise(blocked.keyboard);
  EXPECT_FALSE(blocked.runCheck());
  EXPECT_EQ(blocked.row(14), At(10, "Compass error.......:    3.0 W"));
  EXPECT_EQ(blocked.row(21),
            "  Sightlog.db cannot be opened (unable to open database file). The check is not");
  EXPECT_EQ(blocked.row(22), "  kept.");
  EXPECT_EQ(blocked.row(23), At(7, "Press RETURN for another bearing, <X> for the main menu"));
}

TEST(ReadVariationText, DegreesAndTheSideEastPositive) {
  const struct {
    const char* typed;
    TypedVariation::Kind kind;
    double east;
  } cases[] = {
      {"", TypedVariation::Kind::kNone, 0},
      {"   ", TypedVariation::Kind::kNone, 0},
      {"2 W", TypedVariation::Kind::kVariation, -2},
      {"2w", TypedVariation::Kind::kVariation, -2},
      {" 12.5 E ", TypedVariation::Kind::kVariation, 12.5},
      {"0", TypedVariation::Kind::kVariation, 0},
      {"0 W", TypedVariation::Kind::kVariation, 0},
      {"180 E", TypedVariation::Kind::kVariation, 180},
      {"2", TypedVariation::Kind::kRefused, 0},
      {"-2 W", TypedVariation::Kind::kRefused, 0},
      {"W", TypedVariation::Kind::kRefused, 0},
      {"2 X", TypedVariation::Kind::kRefused, 0},
      {"180.5 W", TypedVariation::Kind::kRefused, 0},
  };
  for (const auto& c : cases) {
    const TypedVariation typed = ReadVariationText(c.typed);
    EXPECT_EQ(typed.kind, c.kind) << "'" << c.typed << "'";
    if (c.kind == TypedVariation::Kind::kVariation) {
      EXPECT_EQ(typed.eastDegrees, c.east) << c.typed;
    }
    EXPECT_EQ(typed.problem.empty(), c.kind != TypedVariation::Kind::kRefused) << c.typed;
  }
}

TEST(EastWestText, NamesAllButZero) {
  EXPECT_EQ(EastWestText(-3.0016), "3.0 W");
  EXPECT_EQ(EastWestText(1.96), "2.0 E");
  EXPECT_EQ(EastWestText(0.04), "0.0");
  EXPECT_EQ(EastWestText(-0.04), "0.0");
  EXPECT_EQ(EastWestText(180), "180.0 E");
}

}  // namespace
}  // namespace sextavo
