#include <gtest/gtest.h>

#include <cmath>

#include "AlmanacTestSupport.h"
#include "core/Angles.h"
#include "starup/AlmanacDataTable.h"
#include "starup/QueryContextSetup.h"
#include "starup/SunPosition.h"

namespace sextavo {
namespace {

constexpr double kOneArcsecond = 1.0 / 3600;  // degrees
// The almanac's equation of time leaves out the nutation term of the mean
// Sun (about a second of time) and lags dynamical time by about two minutes.
constexpr double kEquationOfTimeMinutes = 0.05;
// The 50-term series is good to about 5e-6 au in the radius vector.
constexpr double kSunDistanceAu = 1e-5;

TEST(SunSeries, TellingRowsReadThroughTheTableExactly) {
  const SunSeries& series = kSunSeries;
  EXPECT_EQ(series.size(), 50u) << "the Sun block is 50 rows of four values";

  const struct {
    int row;
    double l, r, alpha, nu;
  } rows[] = {{1, 403406, 0, 4.721964, 0.01621043},
              {2, 195207, -97597, 5.937458, 628.30348067},
              {8, 0, 941, 1.163, 0.00813},
              {12, 314, 309, 5.198, 7771.37715},
              {50, 10, -9, 2.55, 1572.084}};
  for (const auto& row : rows) {
    const SunTerm& term = series[row.row - 1];
    EXPECT_EQ(term.l, row.l) << "row " << row.row;
    EXPECT_EQ(term.r, row.r) << "row " << row.row;
    EXPECT_EQ(term.alpha, row.alpha) << "row " << row.row;
    EXPECT_EQ(term.nu, row.nu) << "row " << row.row;
  }
}

// Reference values from python3-ephem and python3-erfa (apparent Sun and
// apparent sidereal time), typed UTC taken as UT1.
TEST(Sun, EquationOfTimeAndDistanceThroughTheYear) {
  const struct {
    const char* date;
    double julianDay;
    double equationOfTime;  // minutes of time
    double distance;        // au
  } cases[] = {
      {"2024-01-03 00h, perihelion", 2460312.5, -4.019, 0.983307},
      {"2024-02-11 12h, least", 2460352.0, -14.194, 0.986932},
      {"2024-03-21 12h, just after the equinox", 2460391.0, -7.011, 0.996241},
      {"2024-03-22 00h", 2460391.5, -6.861, 0.996379},
      {"2024-07-05 06h, aphelion", 2460496.75, -4.667, 1.016726},
      {"2024-11-03 12h, greatest", 2460618.0, 16.450, 0.991923},
  };
  for (const auto& c : cases) {
    testing::AlmanacInScratchDirectory a;
    a.query(c.julianDay, 2024, 0, 1);
    EXPECT_NEAR(a.almanac.results.equationOfTimeMinutes, c.equationOfTime, kEquationOfTimeMinutes)
        << c.date;
    EXPECT_NEAR(a.almanac.results.sunDistanceAu, c.distance, kSunDistanceAu) << c.date;
    EXPECT_NEAR(a.almanac.results.sunSemidiameterRadians, 0.0046530480088566245 / c.distance, 1e-7)
        << c.date;
  }
}

TEST(Sun, SlotTwoHundredIsNamedAndItsDeclinationStaysWithinTheObliquity) {
  testing::AlmanacInScratchDirectory a;
  double largest = 0;
  for (double jd = 2460310.5; jd < 2460310.5 + 366; jd += 1.25) {
    a.query(jd, 2024, 0, 1);
    largest = std::max(largest, std::fabs(a.almanac.results.bodies.declinationDegrees[kSun]));
    EXPECT_GT(a.almanac.results.bodies.shaDegrees[kSun], 0) << jd;
    EXPECT_LE(a.almanac.results.bodies.shaDegrees[kSun], 360) << jd;
  }
  const QueryContext context = PrepareQueryContext(2460310.5 + 180);
  const double trueObliquity =
      Degrees(std::atan2(context.sinTrueObliquity, context.cosTrueObliquity));
  EXPECT_LE(largest, trueObliquity + kOneArcsecond);
  EXPECT_GT(largest, trueObliquity - 0.01) << "the solstices are within a day of a sample";
  EXPECT_EQ(a.almanac.results.bodies.catalogueNumber[kSun], 2010);
  EXPECT_EQ(a.almanac.results.bodies.name[kSun], "SUN");
}

// Without the distance the event search leaves out the aberration, so its
// Sun is about 20 arcseconds further along than the full query's.
TEST(Sun, EventPassLeavesOutTheAberrationAndKeepsTheDistance) {
  testing::AlmanacInScratchDirectory a;
  const double june = 2460482.0;  // 2024-06-21 12h, near the solstice
  a.query(june, 2024, 0, 1);
  const double fullSha = a.almanac.results.bodies.shaDegrees[kSun];
  const float distance = a.almanac.results.sunDistanceAu;
  const float semidiameter = a.almanac.results.sunSemidiameterRadians;

  a.query(june + 10, 2024, 1, 0);
  EXPECT_EQ(a.almanac.results.sunDistanceAu, distance);
  EXPECT_EQ(a.almanac.results.sunSemidiameterRadians, semidiameter);

  a.query(june, 2024, 1, 0);
  // At the solstice one arcsecond of longitude is 1 / cos(obliquity) of
  // right ascension: 20.16 arcseconds of aberration at 1.0163 au.
  const double shaGain = (fullSha - a.almanac.results.bodies.shaDegrees[kSun]) * 3600;
  EXPECT_NEAR(shaGain, 20.16 / std::cos(Radians(23.44)), 0.1);
}

}  // namespace
}  // namespace sextavo
