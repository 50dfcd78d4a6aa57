// The candidates: the stars and planets of magnitude 2.5 or brighter and the
// Moon, from 15 to 70 degrees of altitude, by azimuth; a list made by hand
// around the limits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/PlannerCandidates.h"
#include "starup/AlmanacDataTable.h"

namespace sextavo {
namespace {

// A star list and results in which every body stands below the horizon
// until a test places it.
struct HandMadeSky {
  StarList list;
  AlmanacResults results;
  HandMadeSky() {
    for (int body = 1; body < kBodySlots; ++body) {
      list.entries[body] = {-30, 0, true};
      results.bodies.name[body] = "BODY " + std::to_string(body);
    }
    results.outerPlanetsAvailable = true;
  }
  void place(BodyNumber body, float altitude, float azimuth) {
    list.entries[body] = {altitude, azimuth, true};
  }
  std::vector<BodyNumber> candidates() const {
    std::vector<BodyNumber> bodies;
    for (const Candidate& c : SelectCandidates(list, results)) bodies.push_back(c.body);
    return bodies;
  }
};

TEST(PlannerCandidates, AltitudesFromFifteenToSeventyDegreesBothIncluded) {
  HandMadeSky sky;
  // Sirius (59, -1.46) at every altitude of the table, each alone.
  const std::pair<float, bool> altitudes[] = {{14.99f, false}, {15.0f, true},   {42, true},
                                              {70.0f, true},   {70.01f, false}, {-20, false}};
  for (const auto& [altitude, taken] : altitudes) {
    sky.place(59, altitude, 100);
    EXPECT_EQ(sky.candidates(), taken ? std::vector<BodyNumber>{59} : std::vector<BodyNumber>{})
        << altitude;
  }
}

TEST(PlannerCandidates, MagnitudesOfTwoAndAHalfOrBrighter) {
  HandMadeSky sky;
  ASSERT_EQ(kStarMagnitudes[80 - 1], 2.50);
  ASSERT_EQ(kStarMagnitudes[19 - 1], 2.53);
  sky.place(80, 30, 10);  // V 2.50: in
  sky.place(19, 30, 20);  // V 2.53: out
  sky.place(16, 30, 30);  // V 3.00: out
  sky.results.planetMagnitude[kMars - 190] = 2.5;
  sky.place(kMars, 30, 40);  // in
  sky.results.planetMagnitude[kSaturn - 190] = 2.51;
  sky.place(kSaturn, 30, 50);  // out
  EXPECT_EQ(sky.candidates(), (std::vector<BodyNumber>{80, kMars}));
}

TEST(PlannerCandidates, TheMoonWithItsIlluminatedPartAndPlanetsWithoutAPlaceLeftOut) {
  HandMadeSky sky;
  sky.place(kMoon, 25, 200);
  sky.results.moonIlluminatedPercent = 37;
  sky.results.planetMagnitude[kJupiter - 190] = -2.2;
  sky.list.entries[kJupiter] = {30, 210, false};  // a year without its planet file
  const std::vector<Candidate> c = SelectCandidates(sky.list, sky.results);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].body, kMoon);
  EXPECT_TRUE(c[0].isMoon);
  EXPECT_EQ(c[0].moonIlluminatedPercent, 37);
  // Its magnitude, only to order the sets, from the phase angle of 37 %:
  // k = (1 + cos i) / 2 gives i = 105.070 deg, and Allen's formula
  // -12.73 + 0.026 i + 4e-9 i^4 gives -9.5107, worked by hand.
  EXPECT_NEAR(c[0].magnitude, -9.5107, 1e-4);
}

// The Moon's magnitude by Allen's formula, V = -12.73 + 0.026 |i| + 4e-9 i^4,
// worked by hand: the linear and the fourth-power terms both count at the
// quarter and at a crescent.
TEST(PlannerCandidates, TheMoonsMagnitudeByItsPhaseAngle) {
  const struct {
    double phaseAngle, magnitude;
  } cases[] = {
      {0, -12.73},           // full: neither term
      {90, -10.12756},       // quarter: 2.34 + 0.26244
      {-90, -10.12756},      // the phase angle's size
      {150, -6.805},         // crescent: 3.9 + 2.025
      {105.07006, -9.51068}  // 37 % illuminated
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MoonMagnitude(c.phaseAngle), c.magnitude, 1e-5) << c.phaseAngle;
  }
}

TEST(PlannerCandidates, ByAzimuthAndByBodyNumberAtTheSameAzimuth) {
  HandMadeSky sky;
  sky.place(kMoon, 40, 120);
  sky.place(59, 40, 359.5f);
  sky.place(38, 40, 0.25f);
  sky.place(1, 40, 120);
  sky.results.planetMagnitude[kVenus - 190] = -4;
  sky.place(kVenus, 40, 120);
  EXPECT_EQ(sky.candidates(), (std::vector<BodyNumber>{38, 1, kVenus, kMoon, 59}));
  const std::vector<Candidate> c = SelectCandidates(sky.list, sky.results);
  EXPECT_EQ(c[0].name, "BODY 38");
  EXPECT_EQ(c[0].magnitude, kStarMagnitudes[37]);
  EXPECT_FLOAT_EQ(static_cast<float>(c[0].altitudeDegrees), 40);
  EXPECT_FLOAT_EQ(static_cast<float>(c[0].azimuthDegrees), 0.25f);
}

TEST(PlannerCandidates, ShortNamesAreTheProperNameOrTheDesignation) {
  EXPECT_EQ(ShortName("ALP UMI  POLARIS"), "POLARIS");
  EXPECT_EQ(ShortName("ALP CEN  RIGEL KENT."), "RIGEL KENT.");
  EXPECT_EQ(ShortName("BET HYI"), "BET HYI");
  EXPECT_EQ(ShortName("MU  LEP"), "MU  LEP");
  EXPECT_EQ(ShortName("SATURN"), "SATURN");
  EXPECT_EQ(ShortName("MOON"), "MOON");
}

}  // namespace
}  // namespace sextavo
