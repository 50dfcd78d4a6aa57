#include <gtest/gtest.h>

#include <cmath>

#include "EventsTestSupport.h"
#include "core/Angles.h"
#include "eventmath/MoonEvents.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

constexpr double kOneSecondOfTimeInHours = 1.0 / 3600;
constexpr double kMidnight = 2460600.5;  // 2024 October 21, 0h UT

// A Moon on a fixed declination whose SHA falls steadily, so that its local
// hour angle advances at a constant rate and the crossing can be written down.
struct SteadyMoon {
  double shaAtMidnight = 100;  // degrees
  double shaPerDay = -20;      // the real Moon's is about -13.2
  double declination = 10;

  BodyPlace operator()(double jd) const {
    return {Normalize360(shaAtMidnight + shaPerDay * (jd - kMidnight)), declination};
  }

  // UT hours of the crossing nearest local noon, from the constant rate.
  double crossingHours(double latitude, double longitude, bool rising) const {
    const double phi = Radians(latitude), delta = Radians(declination);
    double h = Degrees(std::acos((kMoonAltitudeSine - std::sin(delta) * std::sin(phi)) /
                                 (std::cos(delta) * std::cos(phi))));
    if (rising) h = 360 - h;
    const double noon = (longitude / 15 + 12) / 24;
    const double lhaAtNoon = Normalize360((*this)(kMidnight + noon).shaDegrees +
                                          GreenwichHourAngleOfAries(kMidnight, 24 * noon)) -
                             longitude;
    double angle = std::fmod(h - lhaAtNoon, 360.0);
    if (angle >= 180) angle -= 360;
    if (angle < -180) angle += 360;
    const double ratePerDay = 1.00273790934 * 360 + shaPerDay;
    return 24 * (noon + angle / ratePerDay);
  }
};

// The iteration's fixed point is the exact crossing: with a steady hour angle
// the mean rate of the first pass is the true one and the next pass lands on it.
TEST(MoonEventHour, ConvergesOnTheCrossingOfASteadyMoon) {
  const SteadyMoon moon;
  const struct {
    double latitude, longitude;
  } places[] = {{40, 30}, {-35, -150}, {0, 0}, {60, 170}, {20, -179}};
  for (const auto& p : places) {
    for (bool rising : {true, false}) {
      const MoonEventHour e =
          ComputeMoonEventHour(moon, kMidnight, p.latitude, p.longitude, rising);
      ASSERT_TRUE(e.exists) << p.latitude << " " << p.longitude << " rising " << rising;
      EXPECT_NEAR(e.utHours, moon.crossingHours(p.latitude, p.longitude, rising),
                  kOneSecondOfTimeInHours)
          << p.latitude << " " << p.longitude << " rising " << rising;
      EXPECT_LE(e.passes, 3) << p.latitude << " " << p.longitude;
    }
  }
}

// A Moon that stays above (or below) the event altitude all day.
TEST(MoonEventHour, NoCrossingGivesNoEvent) {
  for (double declination : {28.0, -28.0}) {
    SteadyMoon moon;
    moon.declination = declination;
    for (bool rising : {true, false}) {
      const MoonEventHour e = ComputeMoonEventHour(moon, kMidnight, 70, 20, rising);
      EXPECT_FALSE(e.exists) << declination;
      EXPECT_EQ(e.utHours, 0) << declination;
    }
  }
}

// A place that jumps half a turn between passes never settles: after nine
// passes the event does not exist.
TEST(MoonEventHour, NoAgreementInNinePassesGivesNoEvent) {
  int calls = 0;
  const PlaceAt restless = [&calls](double) {
    return BodyPlace{++calls % 2 == 0 ? 180.0 : 0.0, 0};
  };
  const MoonEventHour e = ComputeMoonEventHour(restless, kMidnight, 0, 0, true);
  EXPECT_EQ(e.passes, kMoonPasses);
  EXPECT_EQ(calls, kMoonPasses);
  EXPECT_FALSE(e.exists);
  EXPECT_EQ(e.utHours, 0);
}

// At a pole, or with the Moon at one, there is no hour angle: no event, and
// nothing that is not finite.
TEST(MoonEventHour, PoleOrDeclinationOfNinetyGivesNoEvent) {
  testing::EventsNavigator n;
  n.at(10, 21, 2024, 12, 0, 0);
  const PlaceAt almanacMoon = [&n](double jd) {
    std::int16_t year = 2024;
    AlmanacQuery(jd, year, n.navigator.eventPass = 1, n.navigator.sunAndMoonOnly,
                 n.navigator.almanacPrepared, n.navigator.almanac);
    return BodyPlace{n.navigator.almanac.results.bodies.shaDegrees[kMoon],
                     n.navigator.almanac.results.bodies.declinationDegrees[kMoon]};
  };
  SteadyMoon polarMoon;
  polarMoon.declination = 90;
  const struct {
    const char* what;
    PlaceAt moon;
    double latitude;
  } cases[] = {{"north pole", almanacMoon, 90},
               {"south pole", almanacMoon, -90},
               {"Moon at the pole", polarMoon, 45},
               {"both at the pole", polarMoon, 90}};
  for (const auto& c : cases) {
    for (bool rising : {true, false}) {
      const MoonEventHour e = ComputeMoonEventHour(c.moon, kMidnight, c.latitude, 30, rising);
      EXPECT_FALSE(e.exists) << c.what;
      EXPECT_EQ(e.utHours, 0) << c.what;
      EXPECT_LE(e.passes, kMoonPasses) << c.what;
    }
  }
}

// A search aimed at a turn holds it: with a steady Moon the turn toward noon
// from the crossing nearest noon is the crossing one Moon's day before or
// after it; a turn that lies more than a day from noon is given up at once.
TEST(MoonEventHourOfTurn, EachTurnIsOneMoonsDayAway) {
  const SteadyMoon moon;
  const double moonsDayHours = 24 * 360 / (1.00273790934 * 360 + moon.shaPerDay);
  const double noonHours = 12 + 30.0 / 15;
  for (bool rising : {true, false}) {
    const MoonEventHour nearest = ComputeMoonEventHour(moon, kMidnight, 40, 30, rising);
    ASSERT_TRUE(nearest.exists);
    const int turns = nearest.turns;  // the fold's, for the angle still to go
    const MoonEventHour same = ComputeMoonEventHourOfTurn(moon, kMidnight, 40, 30, rising, turns);
    EXPECT_NEAR(same.utHours, nearest.utHours, kOneSecondOfTimeInHours);
    // The neighbour on noon's side lies within a day of it, the other not.
    const int towardNoon = nearest.utHours > noonHours ? -1 : 1;
    const MoonEventHour neighbour =
        ComputeMoonEventHourOfTurn(moon, kMidnight, 40, 30, rising, turns + towardNoon);
    ASSERT_TRUE(neighbour.exists) << "rising " << rising;
    EXPECT_NEAR(neighbour.utHours, nearest.utHours + towardNoon * moonsDayHours,
                kOneSecondOfTimeInHours)
        << "rising " << rising;
    EXPECT_EQ(neighbour.turns, turns + towardNoon);
    for (int k : {-towardNoon, 2, -2}) {
      const MoonEventHour far =
          ComputeMoonEventHourOfTurn(moon, kMidnight, 40, 30, rising, turns + k);
      EXPECT_FALSE(far.exists) << "turns " << turns + k;
      EXPECT_EQ(far.passes, 1) << "turns " << turns + k;
    }
  }
}

// The almanac's Moon for the day's searches, as the events screen asks it.
struct AlmanacMoon {
  AlmanacMoon(std::int16_t month, std::int16_t day, std::int16_t year, double latitude,
              double longitude)
      : year(year) {
    n.at(month, day, year, 12, latitude, longitude);
  }
  PlaceAt placeAt() {
    const BodyPlaceAt places = PositionsOnlyQueries(n.navigator.almanac, year);
    return [places](double jd) { return places(kMoon, jd); };
  }
  double midnight() const { return n.navigator.work.midnightJulianDay; }
  std::int16_t year;
  testing::EventsNavigator n;
};

// Events just inside the local day, whose crossing nearest local noon the
// fold puts on the day before or after: the neighbouring crossing is the
// day's. Local hours of python3-ephem (tools/make_rise_set_reference.py).
TEST(MoonEventOfTheDay, TheNeighbouringCrossingWhenTheNearestFallsOutsideTheDay) {
  const struct {
    const char* what;
    std::int16_t month, day;
    double latitude, longitude;
    bool rising;
    double ephemHours;
  } cases[] = {
      {"50 N 5 W, rising just after midnight", 6, 7, 50, 5, true, 0.08155},
      {"50 N 5 W, setting just before midnight", 6, 21, 50, 5, false, 23.77099},
      {"50 N 5 W, setting just before midnight", 7, 24, 50, 5, false, 23.88686},
      {"65 N 20 W, rising after midnight", 6, 10, 65, 20, true, 0.34571},
      {"65 N 20 W, setting before midnight", 6, 20, 65, 20, false, 23.73940},
      {"65 N 20 W, the one found is the next day's, without a crossing", 5, 3, 65, 20, true,
       0.09387},
      {"34 S 18 E, setting before midnight", 11, 15, -34, -18, false, 23.90248},
  };
  for (const auto& c : cases) {
    AlmanacMoon moon(c.month, c.day, 2026, c.latitude, c.longitude);
    const MoonEventTime nearest = MoonLocalTime(
        ComputeMoonEventHour(moon.placeAt(), moon.midnight(), c.latitude, c.longitude, c.rising),
        c.longitude);
    EXPECT_FALSE(nearest.exists) << c.what << ": the case no longer shows the fold's fault";
    const MoonEventTime e =
        MoonEventOfTheDay(moon.placeAt(), moon.midnight(), c.latitude, c.longitude, c.rising);
    ASSERT_TRUE(e.exists) << c.what;
    EXPECT_NEAR(e.hours, c.ephemHours, 1.0 / 60) << c.what;
  }
}

// Where the Moon rises or sets near north or south, its event hour angle
// follows its declination closely and the passes close in slowly, to and
// fro: the first two instants that agree within 0.005 days were 2.2 and 2.8
// minutes from the crossing. The passes go on until what remains is a few
// seconds. 65 N 20 W, the setting of python3-ephem in local hours (the one
// such case of 2026).
TEST(MoonEventOfTheDay, PassesThatCloseInSlowlyGoOn) {
  const struct {
    std::int16_t month, day;
    double ephemHours;
  } cases[] = {{11, 27, 14.74208}};
  for (const auto& c : cases) {
    AlmanacMoon moon(c.month, c.day, 2026, 65, 20);
    const MoonEventHour e = ComputeMoonEventHour(moon.placeAt(), moon.midnight(), 65, 20, false);
    ASSERT_TRUE(e.exists) << c.month << "/" << c.day;
    EXPECT_NEAR(e.utHours - 20.0 / 15, c.ephemHours, 1.0 / 60) << c.month << "/" << c.day;
    EXPECT_GT(e.passes, 5) << c.month << "/" << c.day;
  }
}

TEST(MoonLocalTime, LocalHoursOfTheDateOnly) {
  const struct {
    double utHours;
    bool found;
    double longitude;
    bool exists;
    double local;
  } cases[] = {
      {20, true, 75, true, 15},   // 5 h west
      {-3, true, -150, true, 7},  // the day before in UT, 10 h east
      {30, true, 150, true, 20},  // the day after in UT, 10 h west
      {2, true, 75, false, 0},    // the evening before, local time
      {30, true, 0, false, 0},    // the next day, local time
      {24, true, 0, true, 24},    // midnight at the end of the day
      {0, true, 0, false, 0},     // a UT hour of 0 counts as none
      {12, false, 0, false, 0},   // the search found none
  };
  for (const auto& c : cases) {
    MoonEventHour e;
    e.utHours = c.utHours;
    e.exists = c.found;
    const MoonEventTime t = MoonLocalTime(e, c.longitude);
    EXPECT_EQ(t.exists, c.exists) << c.utHours << " at " << c.longitude;
    EXPECT_DOUBLE_EQ(t.hours, c.local) << c.utHours << " at " << c.longitude;
  }
}

}  // namespace
}  // namespace sextavo
