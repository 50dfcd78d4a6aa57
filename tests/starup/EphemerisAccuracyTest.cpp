#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AlmanacTestSupport.h"
#include "core/Angles.h"
#include "starup/DeltaT.h"
#include "starup/SiderealTime.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::AngleDifferenceArcmin;

// The almanac against JPL's DE431 (the Sun, the Moon and the planets, through
// the Swiss Ephemeris) and against ERFA's apparent places of the catalogue
// (the stars), over 1800-2199, all at the almanac's own delta T. Each GHA is
// compared as a printed almanac tabulates it, in arcminutes of hour angle
// (not reduced by the cosine of the declination); the goal is 0.1' in GHA and
// declination, the rounding of the printed page, and 0.05' in the Moon's HP
// and SD. Each bound below is the largest difference the test has seen,
// with a little room, and never more than the goal.

// Aries: mean sidereal time (IAU 1982) plus the equation of the equinoxes
// from the 13-term nutation, against the IAU 2006/2000A apparent sidereal
// time: the worst seen is 0.0098', in 2190, where the two expressions of
// the mean sidereal time part.
constexpr double kAriesArcmin = 0.015;
// The 50-term solar series and its further rows of VSOP87D, with aberration
// and the 13-term nutation: 0.019' in GHA, 0.022' in declination.
constexpr double kSunArcmin = 0.03;
// The Moon from ELP/MPP02 truncated at 0.1": 0.045' and 0.028'; its HP and SD
// from the low-precision series: 0.011' and 0.008'.
constexpr double kMoonArcmin = 0.06;
constexpr double kMoonHorizontalParallaxArcmin = 0.02;
constexpr double kMoonSemidiameterArcmin = 0.02;
// Venus and Mars from their series and the further rows of VSOP87D, seen at
// their closest, where every error of their and the Earth's places is
// magnified up to four times: 0.078' and 0.096'.
constexpr double kVenusArcmin = 0.1;
constexpr double kMarsArcmin = 0.1;
// Jupiter and Saturn from the planet files: 0.066' and 0.019'.
constexpr double kJupiterArcmin = 0.08;
constexpr double kSaturnArcmin = 0.03;
// The 57 navigational stars: the catalogue carried by first-order parallax
// and aberration, precession and the 13-term nutation. An hour angle near
// the pole stretches an error on the sky: Kochab (74 degrees north) is
// 0.094' off in GHA in 1800, 0.026' on the sky; the worst declination is Rigil
// Kentaurus's in 2199, 0.055', whose proper motion the catalogue carries in a
// straight line of right ascension and declination.
constexpr double kStarArcmin = 0.1;
// The fixtures carry the almanac's delta T to 1e-6 s: a reference written
// for another delta T model fails here, not as a place.
constexpr double kDeltaTSeconds = 2e-6;

// One line of tests/starup/fixtures/ephemeris_reference.csv.
struct ReferenceInstant {
  double midnightJulianDay = 0;
  double utHours = 0;
  std::int16_t year = 0;
  double deltaT = 0;  // seconds
  double ariesGha = 0;
  std::map<BodyNumber, std::pair<double, double>> places;   // GHA, declination, degrees
  double moonHorizontalParallax = 0, moonSemidiameter = 0;  // degrees
  double julianDay() const { return midnightJulianDay + utHours / 24; }
};

const BodyNumber kReferenceBodies[] = {kSun, kMoon, kVenus, kMars, kJupiter, kSaturn};

std::vector<ReferenceInstant> ReadEphemerisReference() {
  std::vector<ReferenceInstant> instants;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "ephemeris_reference.csv")) {
    const std::vector<double> v = testing::CsvNumbers(row, 0, 19);
    ReferenceInstant r;
    r.midnightJulianDay = v[0];
    r.utHours = v[1];
    r.year = static_cast<std::int16_t>(v[2]);
    r.deltaT = v[3];
    r.ariesGha = v[4];
    for (int k = 0; k < 6; ++k) r.places[kReferenceBodies[k]] = {v[5 + 2 * k], v[6 + 2 * k]};
    r.moonHorizontalParallax = v[17];
    r.moonSemidiameter = v[18];
    instants.push_back(r);
  }
  return instants;
}

// The largest difference of one quantity, with the instant it came from.
struct Largest {
  double arcmin = 0;
  double julianDay = 0;
  void offer(double difference, double jd) {
    if (std::fabs(difference) > std::fabs(arcmin)) arcmin = difference, julianDay = jd;
  }
};

struct BodyBound {
  const char* name;
  BodyNumber body;
  double arcmin;
};

const BodyBound kBodyBounds[] = {{"Sun", kSun, kSunArcmin},
                                 {"Moon", kMoon, kMoonArcmin},
                                 {"Venus", kVenus, kVenusArcmin},
                                 {"Mars", kMars, kMarsArcmin},
                                 {"Jupiter", kJupiter, kJupiterArcmin},
                                 {"Saturn", kSaturn, kSaturnArcmin}};

double AlmanacGha(const Almanac& almanac, BodyNumber body, double midnight, double utHours) {
  return Normalize360(almanac.results.bodies.shaDegrees[body] +
                      GreenwichHourAngleOfAries(midnight, utHours));
}

TEST(EphemerisAccuracy, EveryBodyWithinItsBoundOfDe431From1800To2199) {
  const std::vector<ReferenceInstant> reference = ReadEphemerisReference();
  ASSERT_GE(reference.size(), 2000u) << "reference file short";
  EXPECT_LT(reference.front().midnightJulianDay, 2378500.0) << "the reference starts in 1800";
  EXPECT_GT(reference.back().midnightJulianDay, 2524500.0) << "the reference ends in 2199";

  testing::AlmanacInScratchDirectory a;
  a.almanac.writesStarCache = false;
  Largest aries, hp, sd;
  std::map<BodyNumber, std::pair<Largest, Largest>> largest;  // GHA, declination
  for (const ReferenceInstant& r : reference) {
    const double jd = r.julianDay();
    ASSERT_NEAR(DeltaTSeconds(jd), r.deltaT, kDeltaTSeconds)
        << "the reference was written for another delta T at JD " << jd
        << ": rerun tools/ephemeris/make_ephemeris_reference.mjs";
    a.query(jd, r.year);
    ASSERT_TRUE(a.almanac.results.outerPlanetsAvailable) << "no planet file for " << r.year;

    const double dAries = AngleDifferenceArcmin(
        GreenwichHourAngleOfAries(r.midnightJulianDay, r.utHours), r.ariesGha);
    EXPECT_LE(std::fabs(dAries), kAriesArcmin) << "GHA Aries at JD " << jd;
    aries.offer(dAries, jd);
    for (const BodyBound& b : kBodyBounds) {
      const auto [gha, declination] = r.places.at(b.body);
      const double dGha =
          AngleDifferenceArcmin(AlmanacGha(a.almanac, b.body, r.midnightJulianDay, r.utHours), gha);
      const double dDec = (a.almanac.results.bodies.declinationDegrees[b.body] - declination) * 60;
      EXPECT_LE(std::fabs(dGha), b.arcmin) << b.name << " GHA at JD " << jd;
      EXPECT_LE(std::fabs(dDec), b.arcmin) << b.name << " declination at JD " << jd;
      largest[b.body].first.offer(dGha, jd);
      largest[b.body].second.offer(dDec, jd);
    }
    const double dHp =
        (a.almanac.results.moonHorizontalParallaxDegrees - r.moonHorizontalParallax) * 60;
    const double dSd = (a.almanac.results.moonSemidiameterDegrees - r.moonSemidiameter) * 60;
    EXPECT_LE(std::fabs(dHp), kMoonHorizontalParallaxArcmin) << "Moon HP at JD " << jd;
    EXPECT_LE(std::fabs(dSd), kMoonSemidiameterArcmin) << "Moon SD at JD " << jd;
    hp.offer(dHp, jd);
    sd.offer(dSd, jd);
  }

  std::printf("Largest differences from DE431, arcminutes (%zu instants, 1800-2199):\n",
              reference.size());
  std::printf("  %-8s GHA %+.4f at JD %.4f\n", "Aries", aries.arcmin, aries.julianDay);
  for (const BodyBound& b : kBodyBounds) {
    const auto& [gha, dec] = largest[b.body];
    std::printf("  %-8s GHA %+.4f at JD %.4f   dec %+.4f at JD %.4f\n", b.name, gha.arcmin,
                gha.julianDay, dec.arcmin, dec.julianDay);
  }
  std::printf("  Moon     HP  %+.4f at JD %.4f   SD  %+.4f at JD %.4f\n", hp.arcmin, hp.julianDay,
              sd.arcmin, sd.julianDay);
}

TEST(EphemerisAccuracy, NavigationalStarsWithinTheirBoundOfErfaFrom1800To2199) {
  struct StarInstant {
    double midnightJulianDay = 0, utHours = 0;
    std::int16_t year = 0;
    std::vector<std::pair<BodyNumber, std::pair<double, double>>> places;  // GHA, declination
  };
  std::vector<StarInstant> instants;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "navigational_stars_reference.csv")) {
    if (row[0] == "T") {
      const std::vector<double> v = testing::CsvNumbers(row, 1, 3);
      instants.push_back({v[0], v[1], static_cast<std::int16_t>(v[2]), {}});
      continue;
    }
    const std::vector<double> v = testing::CsvNumbers(row, 0, 3);
    ASSERT_FALSE(instants.empty()) << "a star before its instant";
    instants.back().places.push_back({static_cast<BodyNumber>(v[0]), {v[1], v[2]}});
  }
  ASSERT_GE(instants.size(), 300u) << "reference file short";

  testing::AlmanacInScratchDirectory a;
  a.almanac.writesStarCache = false;
  Largest gha, declination;
  BodyNumber ghaStar = 0, declinationStar = 0;
  for (const StarInstant& instant : instants) {
    ASSERT_EQ(instant.places.size(), 57u);
    const double jd = instant.midnightJulianDay + instant.utHours / 24;
    a.query(jd, instant.year);
    for (const auto& [body, place] : instant.places) {
      const double dGha = AngleDifferenceArcmin(
          AlmanacGha(a.almanac, body, instant.midnightJulianDay, instant.utHours), place.first);
      const double dDec = (a.almanac.results.bodies.declinationDegrees[body] - place.second) * 60;
      EXPECT_LE(std::fabs(dGha), kStarArcmin) << "star " << body << " GHA at JD " << jd;
      EXPECT_LE(std::fabs(dDec), kStarArcmin) << "star " << body << " declination at JD " << jd;
      if (std::fabs(dGha) > std::fabs(gha.arcmin)) ghaStar = body;
      if (std::fabs(dDec) > std::fabs(declination.arcmin)) declinationStar = body;
      gha.offer(dGha, jd);
      declination.offer(dDec, jd);
    }
  }
  std::printf("  stars    GHA %+.4f (body %d, JD %.4f)   dec %+.4f (body %d, JD %.4f)\n",
              gha.arcmin, ghaStar, gha.julianDay, declination.arcmin, declinationStar,
              declination.julianDay);
}

}  // namespace
}  // namespace sextavo
