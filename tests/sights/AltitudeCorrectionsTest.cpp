/*
 * Checks the correction of a sextant altitude to an observed one against worked values, for stars,
 * Sun, Moon and Venus, and then the refraction alone. The almanac is filled by hand, so no
 * ephemeris calculation enters into the results.
 */
#include <gtest/gtest.h>

#include "sightmath/AltitudeCorrections.h"

namespace sextavo {
namespace {

// Worked values are given to 1e-5 degree (0.04 arcsecond).
constexpr double kWorkedValue = 1e-5;

struct CorrectionCase {
  const char* what;
  Observation observation;
  double observed;
};

TEST(ObservedAltitude, MatchesTheWorkedCorrections) {
  Almanac almanac;
  almanac.results.sunSemidiameterRadians = 0.0046530480088566f;
  almanac.results.sunDistanceAu = 1;
  almanac.results.moonSemidiameterDegrees = 0.25f;
  almanac.results.moonHorizontalParallaxDegrees = 0.95f;
  almanac.results.planetDistanceAu[2] = 0.5f;
  // The star at 30 degrees loses 0.07373 degree, or 4.42': 1.68' is the refraction tested below,
  // and the other 2.74' recurs in both rows at 10 degrees, which share the fourth value, 8.
  const CorrectionCase cases[] = {
      {"star at 30 deg", {30, 10, 1010, 8, false, 59}, 29.92627},
      {"typed almanac body as a star", {30, 10, 1010, 8, false, kExternalAlmanacBody}, 29.92627},
      {"Sun lower limb", {30, 10, 1010, 8, false, kSun}, 30.19499},
      {"star at 10 deg, standard air", {10, 10, 1010, 8, false, 1}, 9.86442},
      {"star at 10 deg, cold high pressure", {10, -5, 1030, 8, false, 1}, 9.85732},
      {"Moon lower limb", {40, 10, 1010, 10, false, kMoon}, 40.91003},
      {"Venus", {20, 10, 1010, 8, false, kVenus}, 19.91461},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ObservedAltitude(c.observation, almanac), c.observed, kWorkedValue) << c.what;
  }
  // The upper limb lies two semidiameters (2 x 15.996') below the lower.
  Observation upper{30, 10, 1010, 8, true, kSun};
  EXPECT_NEAR(ObservedAltitude(upper, almanac), 30.19499 - 2 * 15.996 / 60, kWorkedValue);
}

TEST(Refraction, UsesTemperatureAndPressureOnlyBelowFifteenDegrees) {
  EXPECT_NEAR(Refraction(30, 10, 1010), 1.680, 5e-4);
  EXPECT_NEAR(Refraction(10, 10, 1010), 5.392, 5e-4);
  EXPECT_NEAR(Refraction(10, -5, 1030), 5.817, 5e-4);
  // At exactly 15 degrees the refined formula holds, whatever the air.
  EXPECT_DOUBLE_EQ(Refraction(15, -20, 950), Refraction(15, 10, 1010));
  // With the line above, this fixes the limit: 15 itself ignores the air, and anything lower must
  // use it.
  EXPECT_NE(Refraction(14.99, -20, 950), Refraction(14.99, 10, 1010));
}

}  // namespace
}  // namespace sextavo
