#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AlmanacTestSupport.h"
#include "core/Angles.h"
#include "starup/AlmanacDataTable.h"
#include "starup/DeltaT.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/MoonPosition.h"
#include "starup/QueryContextSetup.h"
#include "starup/SiderealTime.h"
#include "starup/SunPosition.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

// Limits of the almanac's own theory against another modern ephemeris
// (ephem's VSOP87 and Moshier's lunar theory), 1970-2040: the solar series
// with its further rows of VSOP87D, the Moon from ELP/MPP02 truncated at
// 0.1", both on the almanac's delta T, which the leap seconds of the
// reference follow within a second (0.01' of the Moon). Arcminutes;
// hour-angle differences are taken on the sky (times cos dec). The worst seen
// are 0.016' for the Sun and 0.035' for the Moon.
constexpr double kSunShaArcmin = 0.03;
constexpr double kSunDeclinationArcmin = 0.03;
constexpr double kMoonShaArcmin = 0.05;
constexpr double kMoonDeclinationArcmin = 0.05;
// GHA Aries less its equation of the equinoxes against SOFA's gmst82 at the
// instant: the 0h polynomial advanced
// at a fixed rate differs by less than 1e-6', and the reference is written to
// 1e-7 degree (3e-6'); the worst seen is 3e-6'. The bound is three times
// that, so that the T^2 term (0.002' at 1970) cannot go missing unseen.
constexpr double kAriesArcmin = 1e-5;
// The 50-term solar series is good to about 5e-6 au in the radius vector.
constexpr double kSunDistanceAu = 1e-5;
// The Moon's parallax series, truncated at 0.00002 degree, against the
// reference's distance: the worst seen is 0.0042'. The bound leaves 40% of
// headroom, so that a term of the series with its sign turned shows (every one
// but the term of 0.000023 degree, which moves HP by at most 0.0028').
constexpr double kMoonParallaxArcmin = 0.006;
// Semidiameters against ephem's angular radii of the bodies. ephem takes the
// Sun's radius as 695,000 km (959.63" at one unit, against the almanac's
// 959.76": the worst seen is 0.0022') and the Moon's as 1740 km, where the
// almanac's 0.272476 of the parallax stands for 1737.9 km (0.12%: the worst
// seen is 0.0205'). Each bound leaves a little over that.
constexpr double kSunSemidiameterArcmin = 0.003;
constexpr double kMoonSemidiameterArcmin = 0.025;
// The illuminated fraction comes from an approximate phase angle and is then
// truncated to a whole percent.
constexpr double kMoonIlluminatedPercent = 2;

// The series alone, run on the reference's own dynamical time: the solar
// series with its further rows is good to about 1 arcsecond; the Moon's
// theory, truncated at 0.1", to about 2.5", against a reference good to
// about 2" (the worst seen are 0.016' and 0.034').
constexpr double kSunSeriesArcmin = 0.03;
constexpr double kMoonSeriesArcmin = 0.05;

// One line of the reference file written by tools/make_sun_moon_reference.py.
struct ReferenceInstant {
  double midnightJulianDay = 0;
  double utHours = 0;
  double sunSha = 0, sunDeclination = 0;
  double moonSha = 0, moonDeclination = 0;
  double greenwichMeanSiderealTime = 0;  // degrees
  double sunDistance = 0;                // au
  double moonHorizontalParallax = 0;     // degrees
  double moonIlluminatedPercent = 0;     // not truncated
  double deltaT = 0;                     // seconds, the reference's TT - UT
  double sunSemidiameter = 0;            // degrees
  double moonSemidiameter = 0;           // degrees
};

std::vector<ReferenceInstant> ReadReference() {
  std::vector<ReferenceInstant> instants;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "sun_moon_reference.csv")) {
    const std::vector<double> v = testing::CsvNumbers(row, 0, 13);
    instants.push_back(
        {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]});
  }
  return instants;
}

// The largest difference of one quantity and the instant where it occurred.
struct Worst {
  double arcmin = 0;  // or the unit of the quantity
  double julianDay = 0;
  void take(double difference, double jd) {
    if (std::fabs(difference) > std::fabs(arcmin)) {
      arcmin = difference;
      julianDay = jd;
    }
  }
};

TEST(SunMoonAccuracy, AgreesWithModernEphemerisWithinTheTheorysLimits) {
  const std::vector<ReferenceInstant> reference = ReadReference();
  ASSERT_GE(reference.size(), 50u) << "reference file missing or short";

  Worst sunSha, sunDeclination, moonSha, moonDeclination, aries;
  Worst sunDistance, moonParallax, moonIlluminated, sunSemidiameter, moonSemidiameter;
  for (const ReferenceInstant& r : reference) {
    testing::AlmanacInScratchDirectory a;
    const double jd = r.midnightJulianDay + r.utHours / 24;
    a.query(jd, 2000, /*eventPass=*/0, /*sunAndMoonOnly=*/1);
    const BodyTable& b = a.almanac.results.bodies;

    const double dSunSha = testing::AngleDifferenceArcmin(b.shaDegrees[kSun], r.sunSha) *
                           std::cos(Radians(r.sunDeclination));
    const double dSunDec = (b.declinationDegrees[kSun] - r.sunDeclination) * 60;
    const double dMoonSha = testing::AngleDifferenceArcmin(b.shaDegrees[kMoon], r.moonSha) *
                            std::cos(Radians(r.moonDeclination));
    const double dMoonDec = (b.declinationDegrees[kMoon] - r.moonDeclination) * 60;
    // The mean sidereal time within GHA Aries: less the equation of the
    // equinoxes that the apparent sidereal time adds.
    const double dAries =
        testing::AngleDifferenceArcmin(GreenwichHourAngleOfAries(r.midnightJulianDay, r.utHours) -
                                           EquationOfTheEquinoxes(PrepareQueryContext(jd)),
                                       r.greenwichMeanSiderealTime);

    const double dSunDistance = a.almanac.results.sunDistanceAu - r.sunDistance;
    const double dMoonParallax =
        (a.almanac.results.moonHorizontalParallaxDegrees - r.moonHorizontalParallax) * 60;
    const double dIlluminated = a.almanac.results.moonIlluminatedPercent - r.moonIlluminatedPercent;
    const double dSunSemidiameter =
        (Degrees(a.almanac.results.sunSemidiameterRadians) - r.sunSemidiameter) * 60;
    const double dMoonSemidiameter =
        (a.almanac.results.moonSemidiameterDegrees - r.moonSemidiameter) * 60;

    EXPECT_LE(std::fabs(dSunDistance), kSunDistanceAu) << "Sun distance at JD " << jd;
    EXPECT_LE(std::fabs(dMoonParallax), kMoonParallaxArcmin) << "Moon parallax at JD " << jd;
    EXPECT_LE(std::fabs(dIlluminated), kMoonIlluminatedPercent) << "Moon illuminated at JD " << jd;
    EXPECT_LE(std::fabs(dSunSemidiameter), kSunSemidiameterArcmin) << "Sun SD at JD " << jd;
    EXPECT_LE(std::fabs(dMoonSemidiameter), kMoonSemidiameterArcmin) << "Moon SD at JD " << jd;
    EXPECT_LE(std::fabs(dSunSha), kSunShaArcmin) << "Sun SHA at JD " << jd;
    EXPECT_LE(std::fabs(dSunDec), kSunDeclinationArcmin) << "Sun declination at JD " << jd;
    EXPECT_LE(std::fabs(dMoonSha), kMoonShaArcmin) << "Moon SHA at JD " << jd;
    EXPECT_LE(std::fabs(dMoonDec), kMoonDeclinationArcmin)
        << "Moon declination at JD " << jd
        << "; SeriesOnDynamicalTimeAgreeToTheirTruncation tells a fault of the series from "
           "the time-scale limit";
    EXPECT_LE(std::fabs(dAries), kAriesArcmin) << "GHA Aries at JD " << jd;

    sunSha.take(dSunSha, jd);
    sunDeclination.take(dSunDec, jd);
    moonSha.take(dMoonSha, jd);
    moonDeclination.take(dMoonDec, jd);
    aries.take(dAries, jd);
    sunDistance.take(dSunDistance, jd);
    moonParallax.take(dMoonParallax, jd);
    moonIlluminated.take(dIlluminated, jd);
    sunSemidiameter.take(dSunSemidiameter, jd);
    moonSemidiameter.take(dMoonSemidiameter, jd);
  }

  std::printf("Largest differences from the reference, arcminutes unless said (%zu instants):\n",
              reference.size());
  const struct {
    const char* what;
    const Worst& worst;
  } lines[] = {{"Sun SHA x cos dec", sunSha},
               {"Sun declination", sunDeclination},
               {"Moon SHA x cos dec", moonSha},
               {"Moon declination", moonDeclination},
               {"GHA Aries", aries},
               {"Sun distance, au", sunDistance},
               {"Moon HP", moonParallax},
               {"Moon illum., %", moonIlluminated},
               {"Sun SD", sunSemidiameter},
               {"Moon SD", moonSemidiameter}};
  for (const auto& line : lines) {
    std::printf("  %-20s %+10.6f  at JD %.5f\n", line.what, line.worst.arcmin,
                line.worst.julianDay);
  }
}

// The Sun's and the Moon's series, given the reference's own dynamical time
// (from the leap seconds, not the almanac's delta T): what remains is the
// series' own truncation, so a wrong coefficient, argument or sign shows far
// below the bounds of the test above.
TEST(SunMoonAccuracy, SeriesOnDynamicalTimeAgreeToTheirTruncation) {
  const std::vector<ReferenceInstant> reference = ReadReference();
  ASSERT_GE(reference.size(), 50u) << "reference file missing or short";

  Worst sunSha, sunDeclination, moonSha, moonDeclination;
  for (const ReferenceInstant& r : reference) {
    const double jdUt = r.midnightJulianDay + r.utHours / 24;
    const double jdTt = jdUt + r.deltaT / 86400;
    // The instant of UT whose dynamical time in the almanac is the
    // reference's (delta T changes by far less than a second in a minute).
    QueryContext context = PrepareQueryContext(jdTt - DeltaTSeconds(jdTt) / 86400);
    AlmanacResults results;
    ComputeSun(QueryScope::kFull, context, results);
    ComputeMoon(context, context.T, QueryScope::kFull, results);

    const BodyTable& b = results.bodies;
    const double dSunSha = testing::AngleDifferenceArcmin(b.shaDegrees[kSun], r.sunSha) *
                           std::cos(Radians(r.sunDeclination));
    const double dSunDec = (b.declinationDegrees[kSun] - r.sunDeclination) * 60;
    const double dMoonSha = testing::AngleDifferenceArcmin(b.shaDegrees[kMoon], r.moonSha) *
                            std::cos(Radians(r.moonDeclination));
    const double dMoonDec = (b.declinationDegrees[kMoon] - r.moonDeclination) * 60;
    EXPECT_LE(std::fabs(dSunSha), kSunSeriesArcmin) << "Sun SHA at JD " << jdUt;
    EXPECT_LE(std::fabs(dSunDec), kSunSeriesArcmin) << "Sun declination at JD " << jdUt;
    EXPECT_LE(std::fabs(dMoonSha), kMoonSeriesArcmin) << "Moon SHA at JD " << jdUt;
    EXPECT_LE(std::fabs(dMoonDec), kMoonSeriesArcmin) << "Moon declination at JD " << jdUt;
    sunSha.take(dSunSha, jdUt);
    sunDeclination.take(dSunDec, jdUt);
    moonSha.take(dMoonSha, jdUt);
    moonDeclination.take(dMoonDec, jdUt);
  }
  std::printf("Series on the reference's dynamical time, largest differences, arcminutes:\n");
  std::printf("  Sun SHA x cos dec %+.4f, Sun declination %+.4f\n", sunSha.arcmin,
              sunDeclination.arcmin);
  std::printf("  Moon SHA x cos dec %+.4f, Moon declination %+.4f\n", moonSha.arcmin,
              moonDeclination.arcmin);
}

}  // namespace
}  // namespace sextavo
