#include <gtest/gtest.h>

#include <cmath>

#include "starup/DeltaT.h"

namespace sextavo {
namespace {

// Delta T = TT - UT1 as observed (the IERS's values on 1 January, seconds, as
// the U.S. Naval Observatory publishes them) and, before atomic time, the
// historic values of McCarthy and Babcock (1986), against the almanac's
// model: it must follow them within the rounding of the published values.
TEST(DeltaT, FollowsTheObservedValues) {
  constexpr double kPublishedRounding = 0.01;  // seconds
  const struct {
    const char* day;
    double julianDay;  // 0h UT
    double seconds;
  } observed[] = {
      {"1900-01-01", 2415020.5, -2.7},  {"1955-01-01", 2435108.5, 31.07},
      {"1974-01-01", 2442048.5, 44.48}, {"1990-01-01", 2447892.5, 56.86},
      {"2000-01-01", 2451544.5, 63.83}, {"2010-01-01", 2455197.5, 66.07},
      {"2020-01-01", 2458849.5, 69.36}, {"2023-01-01", 2459945.5, 69.17},
  };
  for (const auto& o : observed) {
    EXPECT_NEAR(DeltaTSeconds(o.julianDay), o.seconds, kPublishedRounding) << o.day;
  }
}

// Past the last observed value the model is the stated forecast: 69.17 s
// growing by 32 s times the square of the centuries since 2023 (the curvature
// of Morrison and Stephenson's long-term parabola), as the manual page gives
// it; and it holds the value of 1800 before 1800.
TEST(DeltaT, TheForecastAndTheEarliestYearsAreTheStatedOnes) {
  constexpr double kStated = 0.05;                       // seconds, the rounding of the manual page
  EXPECT_NEAR(DeltaTSeconds(2469807.5), 71.5, kStated);  // 2050-01-01
  EXPECT_NEAR(DeltaTSeconds(2496469.5), 101.2, kStated);  // 2123-01-01
  EXPECT_NEAR(DeltaTSeconds(2524228.5), 168.3, kStated);  // 2199-01-01
  EXPECT_NEAR(DeltaTSeconds(2378496.5), 12.6, kStated);   // 1800-01-01
  EXPECT_EQ(DeltaTSeconds(2300000.5), DeltaTSeconds(2378000.5));
}

// Continuous everywhere: no step at the joins of the years, at the end of the
// observed values (2023) or at the start of the table (1800).
TEST(DeltaT, HasNoStep) {
  constexpr double kSecond = 1.0 / 86400;  // a second of time, days
  constexpr double kStepBound = 1e-6;      // seconds of delta T in a second of time
  for (double jd = 2378496.5 - 3; jd < 2525000; jd += 0.25) {
    EXPECT_LE(std::fabs(DeltaTSeconds(jd + kSecond) - DeltaTSeconds(jd)), kStepBound)
        << "JD " << jd;
    if (HasFailure()) break;
  }
}

TEST(DeltaT, DynamicalTimeIsUtPlusDeltaT) {
  EXPECT_DOUBLE_EQ(DynamicalTimeJulianDay(2451545.0), 2451545.0 + DeltaTSeconds(2451545.0) / 86400);
}

}  // namespace
}  // namespace sextavo
