#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "sightmath/CompassCheck.h"
#include "sightmath/ComputedAltitude.h"
#include "sightmath/JulianDay.h"
#include "starup/AlmanacTestSupport.h"
#include "starup/SiderealTime.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::AngleDifferenceArcmin;

constexpr double kExact = 1e-9;  // degrees

// The bearings of the check are shown to a tenth of a degree.
constexpr double kTenthOfADegreeArcmin = 6;

struct ErrorCase {
  double trueBearing, compassBearing;
  double error;  // east positive
};

// "Error east, compass least": a compass reading less than the true bearing
// has an easterly error; across north the error is the short way round.
TEST(CompassErrorDegrees, IsTrueLessCompassEastPositiveTheShortWayRound) {
  const ErrorCase cases[] = {
      {50.0, 53.0, -3.0},    // compass best, error west
      {50.0, 47.5, 2.5},     // compass least, error east
      {2.0, 358.0, 4.0},     // across north
      {358.0, 2.0, -4.0},    // across north the other way
      {180.0, 180.0, 0.0},   // none
      {90.0, 270.0, 180.0},  // half a turn is east 180, never west
      {270.0, 90.0, 180.0},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_NEAR(CompassErrorDegrees(c.trueBearing, c.compassBearing), c.error, kExact)
        << c.trueBearing << " " << c.compassBearing;
  }
}

struct DeviationCase {
  double error, variation;  // east positive
  double deviation;
};

TEST(DeviationDegrees, IsTheErrorLessTheVariationEastPositive) {
  const DeviationCase cases[] = {
      {-3.0, -2.0, -1.0},      // error 3 W, variation 2 W: deviation 1 W
      {-3.0, 2.0, -5.0},       // error 3 W, variation 2 E: deviation 5 W
      {4.0, -1.5, 5.5},        // error 4 E, variation 1.5 W: deviation 5.5 E
      {-2.0, -2.0, 0.0},       // the variation alone: no deviation
      {170.0, -20.0, -170.0},  // brought into (-180, 180]
  };
  for (const DeviationCase& c : cases) {
    EXPECT_NEAR(DeviationDegrees(c.error, c.variation), c.deviation, kExact)
        << c.error << " " << c.variation;
  }
}

// Refraction at the horizon cot(7.31 / 4.4 deg) = 34.478' and the dip of
// 8 ft 0.97' x 2.828 = 2.744': the centre stands 37.221' below the celestial
// horizon.
TEST(VisibleHorizonAltitudeDegrees, IsRefractionAndDipBelowTheCelestialHorizon) {
  EXPECT_NEAR(VisibleHorizonAltitudeDegrees() * 60, -37.221, 0.001);
}

TEST(NearTheVisibleHorizon, ReachesOneDegreeEachWay) {
  const double horizon = VisibleHorizonAltitudeDegrees();
  EXPECT_TRUE(NearTheVisibleHorizon(horizon));
  EXPECT_TRUE(NearTheVisibleHorizon(horizon + 0.999));
  EXPECT_TRUE(NearTheVisibleHorizon(horizon - 0.999));
  EXPECT_FALSE(NearTheVisibleHorizon(horizon + 1.001));
  EXPECT_FALSE(NearTheVisibleHorizon(horizon - 1.001));
  EXPECT_FALSE(NearTheVisibleHorizon(30));
}

// At the equator with the Sun on the equator it rises due east and sets due
// west, whatever the altitude of the horizon.
TEST(SunAmplitude, OnTheEquatorAtTheEquinoxIsDueEastAndWest) {
  const std::optional<Amplitude> rising = SunAmplitude(0, 0, true);
  const std::optional<Amplitude> setting = SunAmplitude(0, 0, false);
  ASSERT_TRUE(rising && setting);
  EXPECT_TRUE(rising->rising);
  EXPECT_NEAR(rising->bearingDegrees, 90, kExact);
  EXPECT_NEAR(rising->amplitudeDegrees, 0, kExact);
  EXPECT_FALSE(setting->rising);
  EXPECT_NEAR(setting->bearingDegrees, 270, kExact);
}

// North of east at rising and north of west at setting with a northern
// declination; south with a southern one, the amplitude negative.
TEST(SunAmplitude, IsNamedTowardTheDeclination) {
  const std::optional<Amplitude> summer = SunAmplitude(50, 23.44, false);
  const std::optional<Amplitude> winter = SunAmplitude(50, -23.44, true);
  ASSERT_TRUE(summer && winter);
  EXPECT_GT(summer->amplitudeDegrees, 30);
  EXPECT_NEAR(summer->bearingDegrees, 270 + summer->amplitudeDegrees, kExact);
  EXPECT_LT(winter->amplitudeDegrees, -30);
  EXPECT_NEAR(winter->bearingDegrees, 90 - winter->amplitudeDegrees, kExact);
}

// Near a pole the Sun of midsummer stays above the visible horizon all day
// and that of midwinter below it: there is no amplitude to give.
TEST(SunAmplitude, IsNoneWhereTheSunDoesNotReachTheVisibleHorizon) {
  EXPECT_FALSE(SunAmplitude(70, 23.4, true));
  EXPECT_FALSE(SunAmplitude(70, -23.4, false));
  EXPECT_FALSE(SunAmplitude(-80, -10, true));
  EXPECT_FALSE(SunAmplitude(90, 5, true));
  EXPECT_TRUE(SunAmplitude(60, 23.4, true));
}

// One case of tools/make_compass_reference.py: ephem's bearing of the body
// at a moment and place, and where the moment is at a visible rising or
// setting of the Sun, its bearing then.
struct CompassReference {
  std::string what;
  std::int16_t month = 0, day = 0, year = 0;
  double utHours = 0, latitude = 0, longitude = 0;
  BodyNumber body = 0;
  double azimuth = 0, altitude = 0;
  std::optional<double> amplitudeBearing;
};

std::vector<CompassReference> ReadReference() {
  std::vector<CompassReference> cases;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "compass_reference.csv")) {
    const std::vector<double> v = testing::CsvNumbers({row.begin(), row.begin() + 10}, 1, 9);
    CompassReference c;
    c.what = row[0];
    c.month = static_cast<std::int16_t>(v[0]);
    c.day = static_cast<std::int16_t>(v[1]);
    c.year = static_cast<std::int16_t>(v[2]);
    c.utHours = v[3];
    c.latitude = v[4];
    c.longitude = v[5];
    c.body = static_cast<BodyNumber>(v[6]);
    c.azimuth = v[7];
    c.altitude = v[8];
    if (row.at(10) != "none") c.amplitudeBearing = testing::CsvNumber(row[10]);
    cases.push_back(c);
  }
  return cases;
}

// The true azimuth the check gives, from a full query of the program's
// almanac at the moment, against ephem's, within a tenth of a degree for
// the Sun, the Moon, the planets and stars; and at a visible rising or
// setting the Sun's amplitude against ephem's bearing at that instant.
TEST(CompassCheckAccuracy, AzimuthsAndAmplitudesHoldToEphemWithinATenthOfADegree) {
  const std::vector<CompassReference> cases = ReadReference();
  ASSERT_EQ(cases.size(), 20u);
  testing::AlmanacInScratchDirectory almanac;
  int amplitudes = 0;
  for (const CompassReference& c : cases) {
    SCOPED_TRACE(c.what);
    const double midnight = MidnightJulianDay(c.month, c.day, c.year);
    almanac.query(midnight + c.utHours / 24, c.year);
    const AlmanacResults& r = almanac.almanac.results;
    const double gha =
        Normalize360(r.bodies.shaDegrees[c.body] + GreenwichHourAngleOfAries(midnight, c.utHours));
    const AltitudeAzimuth aa =
        ComputeAltitudeAzimuth(c.latitude, c.longitude, gha, r.bodies.declinationDegrees[c.body]);
    EXPECT_NEAR(AngleDifferenceArcmin(aa.azimuthDegrees, c.azimuth), 0, kTenthOfADegreeArcmin);
    const bool near = c.body == kSun && NearTheVisibleHorizon(aa.altitudeDegrees);
    EXPECT_EQ(near, c.amplitudeBearing.has_value());
    if (!near || !c.amplitudeBearing) continue;
    const std::optional<Amplitude> a =
        SunAmplitude(c.latitude, r.bodies.declinationDegrees[kSun], aa.azimuthDegrees < 180);
    ASSERT_TRUE(a);
    EXPECT_NEAR(AngleDifferenceArcmin(a->bearingDegrees, *c.amplitudeBearing), 0,
                kTenthOfADegreeArcmin);
    ++amplitudes;
  }
  EXPECT_EQ(amplitudes, 6);
}

}  // namespace
}  // namespace sextavo
