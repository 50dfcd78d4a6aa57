// The planets' visual magnitudes: the formulas on the published test data of
// Mallama and Hilton (their program's output, Ap_Mag_Output_V3.txt), and the
// almanac's magnitudes at oppositions and greatest brilliancy as the
// printed almanacs give them.

#include <gtest/gtest.h>

#include <cmath>

#include "AlmanacTestSupport.h"
#include "core/Constants.h"
#include "sightmath/JulianDay.h"
#include "starup/PlanetMagnitude.h"

namespace sextavo {
namespace {

struct Published {
  BodyNumber planet;
  double r, delta, phaseAngle;  // au, au, degrees
  double ringTilt;              // degrees (Saturn)
  double v;                     // the published magnitude
  double within;
};

TEST(PlanetMagnitude, MeetsThePublishedTestDataOfTheFormulas) {
  const double kSaturnTilt = SaturnRingTilt(-26.332275658328648, -26.224864126755417);
  const Published cases[] = {
      {kMercury, 0.310295423552, 1.32182643625754, 1.1677, 0, -2.477, 5e-4},
      {kMercury, 0.413629222334, 0.92644808718613, 90.1662, 0, 0.181, 5e-4},
      {kMercury, 0.448947624811, 0.56004973217883, 178.7284, 0, 7.167, 5e-4},
      {kVenus, 0.722722540169, 1.71607489554051, 1.3232, 0, -3.917, 5e-4},
      {kVenus, 0.721480714554, 0.37762511206278, 124.1348, 0, -4.916, 5e-4},
      {kVenus, 0.726166592736, 0.28889582420642, 179.1845, 0, -3.090, 5e-4},
      // The published values of Mars hold corrections for its rotation and
      // season (up to about 0.06), which the almanac leaves out.
      {kMars, 1.381191244505, 0.37274381097911, 4.8948, 0, -2.862, 0.1},
      {kMars, 1.664150453905, 2.58995164518460, 11.5877, 0, 1.788, 0.1},
      {kMars, 1.591952180003, 3.85882552272013, 167.9, 0, 8.977, 0.1},
      {kJupiter, 5.446231815414, 6.44985867459088, 0.2446, 0, -1.667, 5e-4},
      {kJupiter, 4.957681473205, 3.95393078136013, 0.3431, 0, -2.934, 5e-4},
      {kJupiter, 5.227587855371, 5.23501920009381, 147.0989, 0, 0.790, 5e-4},
      {kSaturn, 9.014989659493, 8.03160470546889, 0.1055, kSaturnTilt, -0.552, 5e-4},
  };
  for (const Published& c : cases) {
    EXPECT_NEAR(PlanetMagnitude(c.planet, c.r, c.delta, c.phaseAngle, c.ringTilt), c.v, c.within)
        << c.planet << " at phase " << c.phaseAngle;
  }
}

TEST(PlanetMagnitude, SaturnsRingsCountOnlyWhenTheSunLightsTheSideTheEarthSees) {
  EXPECT_DOUBLE_EQ(SaturnRingTilt(20, 5), 10);
  EXPECT_DOUBLE_EQ(SaturnRingTilt(-20, -5), 10);
  EXPECT_EQ(SaturnRingTilt(1, -1), 0);
  EXPECT_EQ(SaturnRingTilt(0, 26), 0);
  // Rings edge-on are fainter than rings wide open by 1.8 magnitudes at most.
  const double open = PlanetMagnitude(kSaturn, 9.5, 8.5, 1, 26);
  const double edgeOn = PlanetMagnitude(kSaturn, 9.5, 8.5, 1, 0);
  EXPECT_NEAR(edgeOn - open,
              1.825 * std::sin(26 * kPi / 180) + 0.378 * std::sin(26 * kPi / 180) * std::exp(-2.25),
              1e-12);
}

TEST(PlanetMagnitude, TheAlmanacGivesThePrintedMagnitudesOfKnownEvenings) {
  struct Evening {
    const char* what;
    std::int16_t month, day, year;
    BodyNumber planet;
    double v;           // as printed, to 0.1
    double phaseAngle;  // degrees, roughly
  };
  const Evening evenings[] = {
      {"Saturn at opposition with its rings open", 6, 15, 2017, kSaturn, 0.0, 0},
      {"Saturn at opposition with its rings nearly edge-on", 9, 21, 2025, kSaturn, 0.6, 0},
      {"Jupiter at opposition", 11, 3, 2023, kJupiter, -2.9, 0},
      {"Mars at opposition", 10, 13, 2020, kMars, -2.6, 1},
      {"Venus at its greatest brilliancy", 9, 19, 2023, kVenus, -4.8, 118},
      {"Venus at superior conjunction", 6, 4, 2024, kVenus, -3.9, 1},
  };
  for (const Evening& e : evenings) {
    testing::AlmanacInScratchDirectory a;
    a.query(MidnightJulianDay(e.month, e.day, e.year), e.year);
    const AlmanacResults& r = a.almanac.results;
    const int k = e.planet - 190;
    EXPECT_NEAR(r.planetMagnitude[k], e.v, 0.15) << e.what;
    EXPECT_GT(r.planetHeliocentricDistanceAu[k], 0.7) << e.what;
    // Full at opposition and at superior conjunction, a crescent between.
    EXPECT_NEAR(r.planetPhaseAngleDegrees[k], e.phaseAngle, 3) << e.what;
  }
}

}  // namespace
}  // namespace sextavo
