// The implied place of an unidentified body and the windows that match the
// body table against it.

#include <gtest/gtest.h>

#include <cmath>

#include "core/Angles.h"
#include "sightmath/StarIdentificationSearch.h"

namespace sextavo {
namespace {

// A body placed at the implied declination and SHA must be seen exactly where
// it was observed: at the observed altitude, on the typed azimuth.
TEST(ImpliedPlace, PutsTheBodyBackWhereItWasObserved) {
  struct Case {
    double altitude, latitude, longitude, ghaAries;
    int azimuth;
  };
  const Case cases[] = {
      {35.0, 40.0, 30.0, 91.0, 280},      // west of the meridian, northern latitude
      {35.0, 40.0, 30.0, 91.0, 80},       // east
      {20.0, -33.5, -151.0, 200.0, 205},  // southern latitude, east longitude
      {60.0, -10.0, 120.0, 5.0, 10},      // near the meridian, north
      {12.0, 0.0, 0.0, 300.0, 135},       // on the equator
  };
  for (const Case& c : cases) {
    ImpliedPlace p =
        ImpliedPlaceOfObservation(c.altitude, c.azimuth, c.latitude, c.longitude, c.ghaAries);
    AltitudeAzimuth seen = ComputeAltitudeAzimuth(
        c.latitude, c.longitude, Normalize360(p.shaDegrees + c.ghaAries), p.declinationDegrees);
    EXPECT_NEAR(seen.altitudeDegrees, c.altitude, 1e-9) << c.azimuth;
    EXPECT_NEAR(seen.azimuthDegrees, c.azimuth, 1e-9) << c.azimuth;
    EXPECT_GE(p.shaDegrees, 0.0);
    EXPECT_LT(p.shaDegrees, 360.0);
  }
}

TEST(ImpliedPlace, AzimuthsFrom180OnAreWestOfTheMeridian) {
  struct Case {
    int azimuth;
    bool west;  // meridian angle without a minus sign
  };
  // On the meridian (180) the angle is 0: taken as east it would be -0.
  const Case cases[] = {{180, true}, {179, false}, {270, true},
                        {90, false}, {1, false},   {359, true}};
  for (const Case& c : cases) {
    ImpliedPlace p = ImpliedPlaceOfObservation(30.0, c.azimuth, 40.0, 30.0, 100.0);
    EXPECT_EQ(!std::signbit(p.meridianAngleDegrees), c.west) << c.azimuth;
  }
  // 270 and 90 are mirror images: the same declination, opposite hour angles.
  ImpliedPlace west = ImpliedPlaceOfObservation(30.0, 270, 40.0, 30.0, 100.0);
  ImpliedPlace east = ImpliedPlaceOfObservation(30.0, 90, 40.0, 30.0, 100.0);
  EXPECT_DOUBLE_EQ(west.declinationDegrees, east.declinationDegrees);
  EXPECT_DOUBLE_EQ(west.meridianAngleDegrees, -east.meridianAngleDegrees);
}

TEST(ImpliedPlace, BodyAtThePoleHasNoHourAngle) {
  // A body in the zenith has the latitude for its declination.
  ImpliedPlace p = ImpliedPlaceOfObservation(90.0, 180, 40.0, 30.0, 100.0);
  EXPECT_NEAR(p.declinationDegrees, 40.0, 1e-9);
  // Due north at the height of the pole: the pole itself.
  p = ImpliedPlaceOfObservation(40.0, 360, 40.0, 30.0, 100.0);
  EXPECT_NEAR(p.declinationDegrees, 90.0, 1e-6);
  EXPECT_TRUE(std::isfinite(p.shaDegrees));
}

TEST(StarWindows, ShaWindowRunsAcrossZero) {
  struct Case {
    double sha, implied;
    bool passes;
  };
  const Case cases[] = {
      {345.0, 355.0, false}, {345.001, 355.0, true}, {359.99, 355.0, true}, {360.0, 355.0, true},
      {0.0, 355.0, true},    {5.0, 355.0, true},     {5.001, 355.0, false}, {352.0, 2.0, false},
      {352.001, 2.0, true},  {357.0, 2.0, true},     {12.0, 2.0, true},     {12.001, 2.0, false},
      {182.0, 2.0, false},   {190.0, 180.0, true},   {170.0, 180.0, false}, {3.0, 362.0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShaInWindow(c.sha, c.implied), c.passes) << c.sha << " for " << c.implied;
  }
}

TEST(StarWindows, DeclinationWindowIncludesBothEnds) {
  EXPECT_TRUE(DeclinationInWindow(25.0, 20.0));
  EXPECT_TRUE(DeclinationInWindow(15.0, 20.0));
  EXPECT_FALSE(DeclinationInWindow(25.0001, 20.0));
  EXPECT_FALSE(DeclinationInWindow(14.9999, 20.0));
  EXPECT_TRUE(DeclinationInWindow(-62.5, -60.0));
}

// A body table with everything far away, then a few bodies at the implied
// place: stars, the planets, the Moon and the Sun.
Almanac TableAround(double sha, double declination) {
  Almanac a;
  for (int n = 1; n < kBodySlots; ++n) {
    a.results.bodies.shaDegrees[n] = Normalize360(sha + 180);
    a.results.bodies.declinationDegrees[n] = -declination;
  }
  for (int n : {3, 190, int{kMercury}, int{kJupiter}, int{kSaturn}, int{kMoon}, int{kSun}}) {
    a.results.bodies.shaDegrees[n] = sha;
    a.results.bodies.declinationDegrees[n] = declination;
  }
  a.results.outerPlanetsAvailable = true;
  return a;
}

TEST(MatchingBodies, StarsAndPlanetsInBodyOrderNeverMoonOrSun) {
  Almanac a = TableAround(100.0, 20.0);
  ImpliedPlace implied{20.0, 0.0, 100.0};
  std::vector<BodyNumber> found;
  for (const StarMatch& m : MatchingBodies(a, implied, 40.0, 30.0, 10.0)) found.push_back(m.body);
  EXPECT_EQ(found, (std::vector<BodyNumber>{3, 190, kMercury, kJupiter, kSaturn}));

  // Without their planet file Jupiter and Saturn hold no place to match.
  a.results.outerPlanetsAvailable = false;
  found.clear();
  for (const StarMatch& m : MatchingBodies(a, implied, 40.0, 30.0, 10.0)) found.push_back(m.body);
  EXPECT_EQ(found, (std::vector<BodyNumber>{3, 190, kMercury}));
}

TEST(MatchingBodies, EachMatchCarriesItsComputedAltitudeAndAzimuth) {
  Almanac a = TableAround(100.0, 20.0);
  std::vector<StarMatch> matches = MatchingBodies(a, {20.0, 0.0, 100.0}, 40.0, 30.0, 290.0);
  ASSERT_FALSE(matches.empty());
  // GHA 30 on the DR's meridian, declination 20 north: 70 degrees due south.
  EXPECT_NEAR(matches[0].place.altitudeDegrees, 70.0, 1e-9);
  EXPECT_NEAR(matches[0].place.azimuthDegrees, 180.0, 1e-9);
}

}  // namespace
}  // namespace sextavo
