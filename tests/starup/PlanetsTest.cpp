/*
 * Checks the planets after whole almanac queries: their ecliptic latitudes, the range of their
 * distances, the labels of their table slots, and that a result depends on its instant and not on
 * the queries before it. The tests query a scratch almanac and read its body table or its distance
 * array, which is indexed by body number less 190. The latitude is worked back from SHA and
 * declination by a helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "starup/AlmanacTestSupport.h"
#include "starup/Planets.h"

namespace sextavo {
namespace {

using testing::AlmanacInScratchDirectory;

// Ecliptic latitude, degrees, of a body's SHA and declination (degrees), with
// the obliquity of the date (nutation left out: it moves beta by < 0.003 deg).
double EclipticLatitude(double sha, double declination, double julianDay) {
  // T counts Julian centuries from J2000.0. For 2460169.5 it is 0.2361, which brings the obliquity
  // down from 23.4393 to 23.4362 degrees.
  const double T = (julianDay - 2451545) / 36525;
  const double obliquity = Radians(23.439291 - 0.0130042 * T);
  // SHA runs westward from the equinox and right ascension eastward, so the two add up to 360
  // degrees.
  const double ra = Radians(360 - sha), dec = Radians(declination);
  return Degrees(std::asin(std::sin(dec) * std::cos(obliquity) -
                           std::cos(dec) * std::sin(obliquity) * std::sin(ra)));
}

// Three cases lie south and one north, so a lost sign shows either way: Venus in 2023 would be off
// by some 15 degrees against a tolerance of 0.02.
TEST(Planets, LatitudeSouthOfTheEclipticComesOutNegative) {
  constexpr double kLatitudeToleranceDegrees = 0.02;
  // Reference latitudes from python3-ephem (apparent, ecliptic of date).
  const struct {
    const char* what;
    BodyNumber body;
    double julianDay;
    std::int16_t year;
    double latitude;  // degrees
  } cases[] = {
      {"Venus at inferior conjunction, 2023 August 13", kVenus, 2460169.5, 2023, -7.6367},
      {"Mars at opposition, 2018 July 27", kMars, 2458326.5, 2018, -6.4667},
      {"Mercury, 2021 June 10", kMercury, 2459375.5, 2021, -2.8800},
      {"Venus north of it, 2020 June 3", kVenus, 2459003.5, 2020, +0.6611},
  };
  for (const auto& c : cases) {
    AlmanacInScratchDirectory scratch;
    scratch.query(c.julianDay, c.year);
    const BodyTable& bodies = scratch.almanac.results.bodies;
    EXPECT_NEAR(
        EclipticLatitude(bodies.shaDegrees[c.body], bodies.declinationDegrees[c.body], c.julianDay),
        c.latitude, kLatitudeToleranceDegrees)
        << c.what;
  }
}

// The spans of 600 and 800 days are longer than the synodic periods of Venus (about 584 days) and
// Mars (about 780), so a nearest and a farthest approach both fall within them.
TEST(Planets, VenusAndMarsDistancesSpanTheirSynodicRange) {
  const struct {
    const char* what;
    BodyNumber body;
    double firstDay;
    int days;
    float nearest, farthest;  // au, bounds the range must reach
  } cases[] = {
      {"Venus 2022-2024", kVenus, 2459580.5, 600, 0.30f, 1.70f},
      {"Mars 2017-2019 (the 2018 opposition)", kMars, 2457754.5, 800, 0.40f, 2.50f},
  };
  for (const auto& c : cases) {
    AlmanacInScratchDirectory scratch;
    float nearest = 100, farthest = 0;
    for (int day = 0; day <= c.days; day += 4) {
      const double julianDay = c.firstDay + day;
      // 2451544.5 is 2000 January 1, 0h. The first Venus day gives 2000 + 8036 / 365.25 =
      // 2022.001, cut to 2022.
      scratch.query(julianDay, static_cast<std::int16_t>(2000 + (julianDay - 2451544.5) / 365.25));
      const float distance = scratch.almanac.results.planetDistanceAu[c.body - 190];
      nearest = std::min(nearest, distance);
      farthest = std::max(farthest, distance);
    }
    EXPECT_LT(nearest, c.nearest) << c.what;
    // The outer bounds catch what the reach alone would let through, such as a distance of zero.
    EXPECT_GT(nearest, c.body == kVenus ? 0.25f : 0.36f) << c.what;
    EXPECT_GT(farthest, c.farthest) << c.what;
    EXPECT_LT(farthest, c.body == kVenus ? 1.75f : 2.70f) << c.what;
  }
}

TEST(Planets, SlotsCarryNumbersAndNames) {
  AlmanacInScratchDirectory scratch;
  scratch.query(2460000.5, 2023);
  const BodyTable& bodies = scratch.almanac.results.bodies;
  const struct {
    BodyNumber body;
    std::int16_t number;
    const char* name;
  } cases[] = {{kMercury, 2001, "MERCURY"},
               {kVenus, 2002, "VENUS"},
               {kMars, 2003, "MARS"},
               {kJupiter, 2004, "JUPITER"},
               {kSaturn, 2005, "SATURN"}};
  for (const auto& c : cases) {
    EXPECT_EQ(bodies.catalogueNumber[c.body], c.number);
    EXPECT_EQ(bodies.name[c.body], c.name);
  }
  EXPECT_TRUE(scratch.almanac.results.outerPlanetsAvailable);
  EXPECT_EQ(ProblemLine(scratch.almanac.messages.planetFile), "");
}

TEST(Planets, TwoFullQueriesForTheSameInstantAgreeExactly) {
  AlmanacInScratchDirectory scratch;
  scratch.query(2451545.25, 2000);
  // A copy, since later queries overwrite the results. The query 23 years away comes between so
  // that anything it left behind would show as a difference.
  const Almanac first = scratch.almanac;
  scratch.query(2460000.5, 2023);
  scratch.query(2451545.25, 2000);
  for (int body = kMercury; body <= kSaturn; ++body) {
    EXPECT_EQ(scratch.almanac.results.bodies.shaDegrees[body],
              first.results.bodies.shaDegrees[body])
        << body;
    EXPECT_EQ(scratch.almanac.results.bodies.declinationDegrees[body],
              first.results.bodies.declinationDegrees[body])
        << body;
  }
  EXPECT_EQ(scratch.almanac.results.planetDistanceAu, first.results.planetDistanceAu);
}

}  // namespace
}  // namespace sextavo
