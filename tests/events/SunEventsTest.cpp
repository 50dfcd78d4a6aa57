#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eventmath/SunEvents.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

// The worked values are quoted to a ten-thousandth of an hour; the times are
// single precision.
constexpr double kQuotedHours = 0.00005;

// The Sun's Greenwich hour angle at 0h UT is 180 in the worked cases: SHA 180
// with Aries at 0.
constexpr double kWorkedSha = 180;
constexpr double kWorkedAries = 0;

enum Event { kSunrise, kCivil, kNautical, kAstronomical };

struct SunCase {
  const char* what;
  double latitude, declination;
  Event event;
  bool exists;
  double rise, set;  // hours; 0 where the event does not exist
};

TEST(SunEventHour, WorkedCasesOfTheMethod) {
  const SunCase cases[] = {
      {"equator, equinox", 0, 0, kSunrise, true, 5.9445, 18.0555},
      {"equator, equinox", 0, 0, kCivil, true, 5.6, 18.4},
      {"equator, equinox", 0, 0, kNautical, true, 5.2, 18.8},
      {"equator, equinox", 0, 0, kAstronomical, true, 4.8, 19.2},
      {"50 N in summer", 50, 20, kSunrise, true, 4.1835, 19.8165},
      {"50 N in summer", 50, 20, kAstronomical, true, 1.2685, 22.7315},
      // cos H of sunrise -0.66136, civil -0.85289: both happen.
      {"60 N in summer", 60, 20, kSunrise, true, 3.2397, 20.7603},
      {"60 N in summer", 60, 20, kCivil, true, 2.0982, 21.9018},
      // cos H -1.07292 and -1.28812: the Sun stays above -12 degrees all night.
      {"60 N in summer", 60, 20, kNautical, false, 0, 0},
      {"60 N in summer", 60, 20, kAstronomical, false, 0, 0},
      // Polar night at 80 N: noon at -13 degrees, astronomical twilight only.
      {"polar night", 80, -23, kSunrise, false, 0, 0},
      {"polar night", 80, -23, kCivil, false, 0, 0},
      {"polar night", 80, -23, kNautical, false, 0, 0},
      {"polar night", 80, -23, kAstronomical, true, 7.8865, 16.1135},
      // Midnight sun at 75 S: the Sun stays 5 degrees up at midnight.
      {"midnight sun", -75, -20, kSunrise, false, 0, 0},
      {"midnight sun", -75, -20, kAstronomical, false, 0, 0},
  };
  for (const SunCase& c : cases) {
    const float sine = kSunEventAltitudeSines[c.event];
    const SunEventHour rise =
        ComputeSunEventHour(c.latitude, c.declination, kWorkedSha, kWorkedAries, sine, true);
    const SunEventHour set =
        ComputeSunEventHour(c.latitude, c.declination, kWorkedSha, kWorkedAries, sine, false);
    EXPECT_EQ(rise.exists, c.exists) << c.what << ", event " << c.event;
    EXPECT_EQ(set.exists, c.exists) << c.what << ", event " << c.event;
    EXPECT_NEAR(rise.hours, c.rise, kQuotedHours) << c.what << ", event " << c.event;
    EXPECT_NEAR(set.hours, c.set, kQuotedHours) << c.what << ", event " << c.event;
  }
}

// Whatever the Sun's hour angle at 0h UT, the time is brought into 0 to 24 h
// by one turn at most.
TEST(SunEventHour, TimeReducedIntoTheDay) {
  struct {
    double sha, aries;
    double rise, set;
  } cases[] = {
      {10, 0, 17.2778, 5.3889},      // (350 + H) / 15 past 24
      {360, 340, 19.2778, 7.3889},   // negative before the turn
      {0.0001, 0, 17.9445, 6.0555},  // the largest sum
  };
  for (const auto& c : cases) {
    const SunEventHour rise =
        ComputeSunEventHour(0, 0, c.sha, c.aries, kSunEventAltitudeSines[0], true);
    const SunEventHour set =
        ComputeSunEventHour(0, 0, c.sha, c.aries, kSunEventAltitudeSines[0], false);
    EXPECT_NEAR(rise.hours, c.rise, kQuotedHours) << c.sha << " + " << c.aries;
    EXPECT_NEAR(set.hours, c.set, kQuotedHours) << c.sha << " + " << c.aries;
  }
}

// At a pole, or with the Sun at a pole, the hour angle has no divisor: the
// event does not exist and the time is a plain 0.
TEST(SunEventHour, PoleOrDeclinationOfNinetyGivesNoEventAndFiniteTimes) {
  const struct {
    double latitude, declination;
  } cases[] = {{90, 20}, {90, -20}, {-90, 20}, {-90, -20}, {45, 90}, {45, -90}, {90, 90}, {0, 90}};
  for (const auto& c : cases) {
    for (float sine : kSunEventAltitudeSines) {
      for (bool rising : {true, false}) {
        const SunEventHour e =
            ComputeSunEventHour(c.latitude, c.declination, 200, 100, sine, rising);
        EXPECT_FALSE(e.exists) << c.latitude << " " << c.declination;
        EXPECT_EQ(e.hours, 0.0f) << c.latitude << " " << c.declination;
      }
    }
  }
}

// Each half asks the Sun's place once, twelve hours before 6 h or 18 h local
// time, and works all four of its events from that one place.
TEST(SunEventHours, OneQueryPerHalfAtItsInstant) {
  const double midnight = 2460300.5;
  const double longitude = 75;  // 5 h west
  std::vector<double> asked;
  const PlaceAt sunAt = [&](double jd) {
    asked.push_back(jd);
    return asked.size() == 1 ? BodyPlace{270, 5} : BodyPlace{269, -5};
  };
  const SunEventHours hours = ComputeSunEventHours(sunAt, midnight, 40, longitude);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_DOUBLE_EQ(asked[0], midnight - 0.5 + (5 + 6) / 24.0);
  EXPECT_DOUBLE_EQ(asked[1], midnight - 0.5 + (5 + 18) / 24.0);

  const double aries = GreenwichHourAngleOfAries(midnight, 0);
  for (int e = 0; e < kSunEvents; ++e) {
    const float sine = kSunEventAltitudeSines[e];
    EXPECT_EQ(hours[0][e].hours, ComputeSunEventHour(40, 5, 270, aries, sine, true).hours) << e;
    EXPECT_EQ(hours[1][e].hours, ComputeSunEventHour(40, -5, 269, aries, sine, false).hours) << e;
  }
}

}  // namespace
}  // namespace sextavo
