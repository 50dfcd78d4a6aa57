#include <gtest/gtest.h>

#include "sightmath/NoonSightComputation.h"

namespace sextavo {
namespace {

// Times and angles are checked to a hundredth of a second of time and a
// hundredth of a second of arc; intercepts to a thousandth of a mile.
constexpr double kHundredthSecondOfTime = 0.01 / 3600;
constexpr double kHundredthArcsecond = 0.01 / 3600;
constexpr double kThousandthMile = 0.001;

TEST(NoonTransitTime, FromTheDrLongitudeAndTheEquationOfTime) {
  struct Case {
    double longitude, equationOfTime, transit;
  };
  const Case cases[] = {
      {0, 10, 11 + 50.0 / 60},     // Sun fast: transit before noon
      {75, -14, 17 + 14.0 / 60},   // 75 W, Sun slow
      {-150, 0, 2},                // 150 E
      {180, -14, 24 + 14.0 / 60},  // past midnight UT: not reduced
      {-180, 16, -16.0 / 60},      // before midnight UT: not reduced
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ExpectedTransitHours(c.longitude, c.equationOfTime), c.transit,
                kHundredthSecondOfTime)
        << "longitude " << c.longitude << ", E " << c.equationOfTime;
  }
  EXPECT_DOUBLE_EQ(ApproximateNoonHours(75), 17);
  EXPECT_DOUBLE_EQ(ApproximateNoonHours(-180), 0);
}

TEST(NoonLatitude, SouthOrNorthByTheApproximateAzimuth) {
  struct Case {
    int azimuth;
    bool south;
    double latitude;  // Ho 60, declination +20
  };
  const Case cases[] = {
      {180, true, 50},   {90, true, 50},    {270, true, 50},  {89, false, -10},
      {271, false, -10}, {360, false, -10}, {10, false, -10}, {-20, false, -10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SunBearsSouth(c.azimuth), c.south) << "azimuth " << c.azimuth;
    EXPECT_NEAR(LatitudeAtTransit(60, 20, c.azimuth), c.latitude, kHundredthArcsecond)
        << "azimuth " << c.azimuth;
  }
  // Southern latitudes with the Sun to the north, declination south.
  EXPECT_NEAR(LatitudeAtTransit(50, -10, 1), -50, kHundredthArcsecond);
}

TEST(NoonLatitude, LineOfPositionIsTheParallelAtAzimuth180) {
  NoonLineOfPosition north = LatitudeLine(50, 49.5);
  EXPECT_NEAR(north.interceptNm, 30.0, kThousandthMile);  // "Away" from 180
  EXPECT_EQ(north.azimuthDegrees, 180);
  NoonLineOfPosition south = LatitudeLine(-33.5, -33);
  EXPECT_NEAR(south.interceptNm, -30.0, kThousandthMile);  // "Toward" 180
}

TEST(NoonLongitude, TransitIsTheMeanOfTwoEqualAltitudes) {
  struct Case {
    double t1, t2, transit, longitude;  // E = 0
  };
  const Case cases[] = {
      {11.5, 13.5, 12.5, 7.5},      // 11:30 and 13:30: 7 deg 30 min W
      {23.5, 0.5, 24.0, 180},       // across midnight: the second time is next day
      {10, 10, 10, -30},            // one time twice
      {22.75, 2.25, 24.5, -172.5},  // a transit after midnight UT reduced into +/-180
      {1.5, 3.5, 2.5, -142.5},      // east longitudes
  };
  for (const Case& c : cases) {
    double transit = TransitFromEqualAltitudes(c.t1, c.t2);
    EXPECT_NEAR(transit, c.transit, kHundredthSecondOfTime) << c.t1 << " and " << c.t2;
    EXPECT_NEAR(LongitudeFromTransit(transit, 0), c.longitude, kHundredthArcsecond)
        << c.t1 << " and " << c.t2;
  }
  // A Sun 10 minutes fast transits 10 minutes early: 2 deg 30 min further west.
  EXPECT_NEAR(LongitudeFromTransit(12.5 - 10.0 / 60, 10), 7.5, kHundredthArcsecond);
  // Times typed beyond a day still give a longitude within +/-180.
  EXPECT_NEAR(LongitudeFromTransit(48 + 12.5, 0), 7.5, kHundredthArcsecond);
}

TEST(NoonLongitude, LineOfPositionIsTheMeridianAtAzimuth90) {
  struct Case {
    double fix, drLongitude, drLatitude, intercept;
  };
  const Case cases[] = {
      {10.5, 10, 60, 15.0},      // fix west of the DR: "Away" from 090
      {9.5, 10, 60, -15.0},      // east: "Toward"
      {10.5, 10, -60, 15.0},     // the same south of the equator
      {-179.5, 179.5, 0, 60.0},  // across the 180 deg meridian: one degree west
      {179.5, -179.5, 0, -60.0},
  };
  for (const Case& c : cases) {
    NoonLineOfPosition line = LongitudeLine(c.fix, c.drLongitude, c.drLatitude);
    EXPECT_NEAR(line.interceptNm, c.intercept, kThousandthMile)
        << "fix " << c.fix << " from DR " << c.drLongitude;
    EXPECT_EQ(line.azimuthDegrees, 90);
  }
}

}  // namespace
}  // namespace sextavo
