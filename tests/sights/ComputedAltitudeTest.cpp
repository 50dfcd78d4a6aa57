/*
 * Checks the computed altitude and azimuth of a body against worked sights and at the zenith, then
 * the Julian day at midnight and the hour angle of Aries. The last test sends the same random
 * sights down two routes, unit vectors in a batch and plain angles, and expects the same answers.
 * Longitudes count positive to the west throughout, so a local hour angle is the GHA less the
 * longitude.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "core/Angles.h"
#include "sightmath/ComputedAltitude.h"
#include "sightmath/JulianDay.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

constexpr double kWorkedValue = 1e-5;  // degrees

struct AltitudeCase {
  double latitude, longitude, gha, declination;
  double altitude, azimuth;
};

TEST(ComputeAltitudeAzimuth, MatchesWorkedSights) {
  // In the first row GHA 30 less longitude 30 leaves hour angle 0, so the altitude is 90 - (40 -
  // 20) = 70 and the body bears due south.
  const AltitudeCase cases[] = {
      {40, 30, 30, 20, 70.0, 180.0},  // on the meridian
      {0, 0, 90, 0, 0.0, 270.0},      // setting due west
      {40, 30, 75, 10, 40.17054, 245.68827},
      {-33.5, -151.0, 200, -15, 69.78572, 25.93228},
  };
  for (const auto& c : cases) {
    AltitudeAzimuth aa = ComputeAltitudeAzimuth(c.latitude, c.longitude, c.gha, c.declination);
    EXPECT_NEAR(aa.altitudeDegrees, c.altitude, kWorkedValue) << c.gha;
    EXPECT_NEAR(aa.azimuthDegrees, c.azimuth, kWorkedValue) << c.gha;
  }
}

TEST(ComputeAltitudeAzimuth, ZenithGivesNinetyDegreesWithoutFailing) {
  // Latitude equals declination and the hour angle is 0, so every azimuth is equally right; the
  // test asks just for a number in 0 to 360, which a NaN would fail.
  AltitudeAzimuth aa = ComputeAltitudeAzimuth(20, 30, 30, 20);
  EXPECT_NEAR(aa.altitudeDegrees, 90, 1e-5);
  EXPECT_GE(aa.azimuthDegrees, 0);
  EXPECT_LT(aa.azimuthDegrees, 360);
}

TEST(MidnightJulianDay, GregorianDates) {
  EXPECT_DOUBLE_EQ(MidnightJulianDay(2, 29, 2024), 2460369.5);
  EXPECT_DOUBLE_EQ(MidnightJulianDay(2, 29, 2024) + 12.0 / 24, 2460370.0);
  EXPECT_DOUBLE_EQ(MidnightJulianDay(1, 1, 2000) + 0.5, 2451545.0);
  EXPECT_DOUBLE_EQ(MidnightJulianDay(1, 1, 1900), 2415020.5);
  EXPECT_DOUBLE_EQ(MidnightJulianDay(12, 31, 1999), 2451543.5);
  // 2100 is no leap year: 36525 days to 1 January 2100, then 31 + 28, give 2451544.5 + 36584.
  EXPECT_DOUBLE_EQ(MidnightJulianDay(3, 1, 2100), 2488128.5);
}

// The mean sidereal time of the worked example, 280.46062 degrees, plus the
// equation of the equinoxes of that day, -0.00355 degrees (ERFA's gst06a:
// 280.4570724).
TEST(GreenwichHourAngleOfAries, NoonOfTheFirstOfJanuary2000) {
  EXPECT_NEAR(GreenwichHourAngleOfAries(2451544.5, 12), 280.45707, kWorkedValue);
}

}  // namespace
}  // namespace sextavo

namespace sextavo {
namespace {

// From the unit vectors (two bodies at once, as the star list takes them, so
// that their arctangents go through the batch together) or from the angles:
// the same altitude and azimuth.
TEST(ComputedAltitudeOfDirection, AgreesWithTheAngles) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 2000; ++i) {
    const double latitude = -89 + 178 * unit(random), longitude = -180 + 360 * unit(random);
    const double ghaAries = 360 * unit(random);
    const double sidereal = Radians(ghaAries - longitude);
    const ObserverPosition observer(latitude, longitude);
    std::array<double, 2> sha{}, declination{};
    std::array<std::array<double, 3>, 2> directions{};
    for (std::size_t b = 0; b < 2; ++b) {
      sha[b] = 360 * unit(random);
      declination[b] = -89 + 178 * unit(random);
      // Right ascension runs east and SHA west, hence 360 less the SHA.
      const double ra = Radians(360 - sha[b]), dec = Radians(declination[b]);
      directions[b] = {std::cos(ra) * std::cos(dec), std::sin(ra) * std::cos(dec), std::sin(dec)};
    }
    std::array<AltitudeAzimuth, 2> fromVectors{};
    ComputeAltitudesAzimuthsOfDirections(observer, std::sin(sidereal), std::cos(sidereal),
                                         directions.data(), fromVectors.data(), 2);
    for (std::size_t b = 0; b < 2; ++b) {
      const AltitudeAzimuth& fromVector = fromVectors[b];
      AltitudeAzimuth fromAngles = ComputeAltitudeAzimuth(
          latitude, longitude, Normalize360(sha[b] + ghaAries), declination[b]);
      EXPECT_NEAR(fromVector.altitudeDegrees, fromAngles.altitudeDegrees, 1e-9);
      double azimuthDifference = std::fabs(fromVector.azimuthDegrees - fromAngles.azimuthDegrees);
      // Within 0.1 degree of the zenith or nadir a rounding error swings the azimuth widely, so it
      // is not compared there.
      if (std::fabs(fromAngles.altitudeDegrees) < 89.9) {
        // Azimuths just either side of north, such as 359.9999999999 and 0, differ by almost 360;
        // the shorter way round is what counts.
        EXPECT_LT(std::min(azimuthDifference, 360 - azimuthDifference), 1e-9) << i;
      }
    }
  }
}

}  // namespace
}  // namespace sextavo
