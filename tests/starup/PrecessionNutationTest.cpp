#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Angles.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/FundamentalArguments.h"
#include "starup/Nutation.h"
#include "starup/Obliquity.h"
#include "starup/PrecessionMatrix.h"
#include "starup/QueryContextSetup.h"
#include "starup/SiderealTime.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

constexpr double kArcsecond = 4.8481368111e-06;  // radians
constexpr double kMicroArcsecond = 1e-6 * kArcsecond;
constexpr double kExactInDouble = 1e-15;
// A Julian date near 2.45e6 carries about 5e-10 day of rounding: 1.3e-14
// century.
constexpr double kJulianDayRoundingCenturies = 2e-14;

TEST(QueryTimeArguments, TheSeriesRunOnDynamicalTime) {
  // 2000 January 1, 12h UT: TT ran 63.83 s ahead (the IERS's observed delta
  // T), so the epoch J2000.0, 12h TT, came 63.83 s earlier.
  constexpr double kObservedDeltaT = 63.83;
  constexpr double kObservedRounding = 0.005;  // seconds
  const QueryContext atNoon = PrepareQueryContext(2451545.0);
  EXPECT_NEAR(atNoon.deltaTSeconds, kObservedDeltaT, kObservedRounding);
  EXPECT_NEAR(atNoon.dynamicalJulianDay, 2451545.0 + kObservedDeltaT / 86400,
              kObservedRounding / 86400);
  EXPECT_NEAR(atNoon.T, kObservedDeltaT / 86400 / 36525, kObservedRounding / 86400 / 36525);
  EXPECT_DOUBLE_EQ(atNoon.U, atNoon.T / 100);
  // The same instant of TT gives T = 0 exactly.
  EXPECT_EQ(CenturiesOfDynamicalTime(2451545.0), 0.0);
  EXPECT_NEAR(CenturiesOfDynamicalTime(2451545.0 + 36525), 1.0, kJulianDayRoundingCenturies);
}

TEST(PrecessionMatrix, IsTheIdentityAtJ2000AndARotationElsewhere) {
  const Matrix3 identity = PrecessionMatrix(0.0);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(identity[i][j], i == j ? 1.0 : 0.0) << i << j;
  }

  // One century on: orthonormal, and the J2000 equinox has risen by theta
  // above the equator of date as seen along zeta: P31 = cos(zeta) sin(theta).
  const Matrix3 p = PrecessionMatrix(1.0);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += p[i][k] * p[j][k];
      EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-15) << i << j;
    }
  }
  EXPECT_NEAR(
      p[2][0],
      std::cos(Radians(0.6406161 + 0.0000839 + 0.000005)) * std::sin(Radians(0.556753 - 0.0001185)),
      kExactInDouble);
}

TEST(Obliquity, MeanObliquityAtJ2000AndACenturyOn) {
  EXPECT_NEAR(MeanObliquity(0), Radians(23.439291), kExactInDouble);
  // IAU 1976: 23 26' 21.448" - 46.8150" T at T = 1, to the rounding of the
  // degree coefficients.
  EXPECT_NEAR(MeanObliquity(1), Radians(23.439291 - 0.0130042 - 0.00000016 + 0.000000504),
              kExactInDouble);
}

TEST(FundamentalArguments, AreReducedIntoOneTurnFarFrom2000) {
  for (double T : {-2.0, -0.5, 0.0, 0.37, 2.0}) {
    const FundamentalArguments a = ComputeFundamentalArguments(T);
    for (double angle : {a.omega, a.F, a.D, a.lPrime, a.l}) {
      EXPECT_GE(angle, 0) << "T " << T;
      EXPECT_LT(angle, kTwoPi) << "T " << T;
    }
  }
  // At J2000 the constant terms alone: Omega = 450160.28" = 125.04452 degrees.
  const FundamentalArguments j2000 = ComputeFundamentalArguments(0);
  EXPECT_NEAR(Degrees(j2000.omega), 125.044522222, 1e-9);
  EXPECT_NEAR(Degrees(j2000.l), 134.962981388889, 1e-9);
}

// The terms the 13 and 10 of the series leave out of the full IAU 1980 series
// add up to at most 0.062" in longitude and 0.023" in obliquity (the largest
// difference from erfa.nut80 over 1800 to 2200, every 6 hours of T).
constexpr double kNutationInLongitudeArcsec = 0.07;
constexpr double kNutationInObliquityArcsec = 0.03;

// The full IAU 1980 nutation from python3-erfa, every ten years 1800 to 2200
// (written by tools/make_nutation_reference.py).
TEST(Nutation, AgreesWithTheFullSeriesToTheTermsLeftOut) {
  int instants = 0;
  double worstPsi = 0, worstEpsilon = 0;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "nutation_reference.csv")) {
    const std::vector<double> v = testing::CsvNumbers(row, 0, 3);
    const double T = v[0], psi = v[1], epsilon = v[2];
    const NutationAngles n = ComputeNutation(ComputeFundamentalArguments(T));
    const double dPsi = n.deltaPsiRadians / kArcsecond - psi;
    const double dEpsilon = n.deltaEpsilonRadians / kArcsecond - epsilon;
    EXPECT_LE(std::fabs(dPsi), kNutationInLongitudeArcsec) << "T " << T;
    EXPECT_LE(std::fabs(dEpsilon), kNutationInObliquityArcsec) << "T " << T;
    worstPsi = std::max(worstPsi, std::fabs(dPsi));
    worstEpsilon = std::max(worstEpsilon, std::fabs(dEpsilon));
    ++instants;
  }
  EXPECT_EQ(instants, 41) << "reference file missing or short";
  std::printf("Nutation against erfa.nut80: largest differences %.4f\" and %.4f\"\n", worstPsi,
              worstEpsilon);
}

TEST(Nutation, AtJ2000IsTheSeriesAtTheJ2000Arguments) {
  // The 13 and 10 terms evaluated independently at the J2000 arguments; the
  // full IAU 1980 series gives -13.923" and -5.774".
  const NutationAngles j2000 = ComputeNutation(ComputeFundamentalArguments(0));
  EXPECT_NEAR(j2000.deltaPsiRadians, -13.910126470545354 * kArcsecond, kMicroArcsecond);
  EXPECT_NEAR(j2000.deltaEpsilonRadians, -5.780120766142405 * kArcsecond, kMicroArcsecond);
}

TEST(Nutation, WithinTheSumOfItsCoefficients) {
  double largestPsi = 0, largestEpsilon = 0;
  for (double T = -0.2; T < 0.2; T += 0.0003) {  // two node periods, every 11 days
    const NutationAngles n = ComputeNutation(ComputeFundamentalArguments(T));
    largestPsi = std::max(largestPsi, std::fabs(n.deltaPsiRadians));
    largestEpsilon = std::max(largestEpsilon, std::fabs(n.deltaEpsilonRadians));
  }
  EXPECT_LE(largestPsi, 19.347 * kArcsecond);
  EXPECT_LE(largestEpsilon, 10.042 * kArcsecond);
  EXPECT_GT(largestPsi, 17.0 * kArcsecond);
  EXPECT_GT(largestEpsilon, 9.0 * kArcsecond);
}

// First order agrees with the exact rotation R1(-eps - deps) R3(-dpsi) R1(eps)
// to the square of the nutation, about 1e-8.
TEST(Nutation, FirstOrderVectorAgreesWithTheExactRotation) {
  const double eps = Radians(23.44), dpsi = 17.0 * kArcsecond, deps = -9.0 * kArcsecond;
  const NutationAngles nutation{dpsi, deps};
  auto rotateX = [](const Vector3& v, double a) {
    return Vector3{v[0], std::cos(a) * v[1] + std::sin(a) * v[2],
                   -std::sin(a) * v[1] + std::cos(a) * v[2]};
  };
  auto rotateZ = [](const Vector3& v, double a) {
    return Vector3{std::cos(a) * v[0] + std::sin(a) * v[1],
                   -std::sin(a) * v[0] + std::cos(a) * v[1], v[2]};
  };
  const Vector3 cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, -0.48, 0.64}};
  for (const Vector3& v : cases) {
    const Vector3 exact = rotateX(rotateZ(rotateX(v, eps), -dpsi), -eps - deps);
    const Vector3 firstOrder = NutateMeanOfDateVector(v, nutation, std::sin(eps), std::cos(eps));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(firstOrder[k], exact[k], 1e-8) << k;
  }
}

TEST(EclipticToEquatorial, AgreesWithARotationAboutTheEquinox) {
  const double eps = Radians(23.4392911);
  const struct {
    double longitude, latitude;  // degrees
  } cases[] = {{0, 0}, {90, 0}, {180, 0}, {270, 0}, {45, 5}, {200, -5.1}, {359.9, 1.5}};
  for (const auto& c : cases) {
    const double l = Radians(c.longitude), b = Radians(c.latitude);
    // Ecliptic unit vector turned by -eps about the x axis.
    const double x = std::cos(b) * std::cos(l);
    const double y = std::cos(b) * std::sin(l) * std::cos(eps) - std::sin(b) * std::sin(eps);
    const double z = std::cos(b) * std::sin(l) * std::sin(eps) + std::sin(b) * std::cos(eps);
    double alpha = std::atan2(y, x);
    if (alpha < 0) alpha += kTwoPi;
    const EquatorialPlace p = EclipticToEquatorial(l, b, std::sin(eps), std::cos(eps));
    EXPECT_NEAR(p.rightAscensionRadians, alpha, 1e-12) << c.longitude << " " << c.latitude;
    EXPECT_NEAR(p.declinationRadians, std::asin(z), 1e-12) << c.longitude << " " << c.latitude;
  }
}

TEST(SiderealHourAngle, LiesInTheHalfOpenCircleZeroExcluded) {
  EXPECT_EQ(ShaFromRightAscension(0), 360.0);
  EXPECT_NEAR(ShaFromRightAscension(kPi), 180.0, 1e-12);
  EXPECT_NEAR(ShaFromRightAscension(kHalfPi), 270.0, 1e-12);
  // Right ascensions at the top of the circle give a small SHA, never 0 or
  // below: the last double below 2 pi, and 2 pi itself, which the quadrant
  // arctangent can return when it adds 2 pi to a tiny negative angle.
  for (double alpha : {std::nextafter(kTwoPi, 0.0), kTwoPi}) {
    const double sha = ShaFromRightAscension(alpha);
    EXPECT_GT(sha, 0) << alpha;
    EXPECT_LE(sha, 360) << alpha;
  }
  // The vernal equinox itself.
  const EquatorialPlace equinox = EclipticToEquatorial(0, 0, std::sin(0.4), std::cos(0.4));
  EXPECT_EQ(equinox.rightAscensionRadians, 0.0);
  EXPECT_EQ(ShaFromRightAscension(equinox.rightAscensionRadians), 360.0);
}

// The apparent sidereal time: the mean sidereal time of 2000 January 1, 12h
// UT, 280.46062 degrees, plus that day's equation of the equinoxes, -12.8"
// (ERFA's gst06a gives 280.4570724); and the 0h values of two daily pages of
// the printed almanac, to its rounding of 0.1'.
TEST(GreenwichHourAngleOfAries, ApparentSiderealTime) {
  constexpr double kTenThousandthDegree = 1e-4;
  EXPECT_NEAR(GreenwichHourAngleOfAries(2451544.5, 12), 280.4570724, kTenThousandthDegree);
  const struct {
    const char* day;
    double midnight;
    double printedArcmin;  // degrees and minutes, as minutes
  } pages[] = {{"2008-01-01", 2454466.5, 100 * 60 + 1.9},
               {"2027-03-15", 2461479.5, 172 * 60 + 22.6}};
  for (const auto& page : pages) {
    EXPECT_NEAR(GreenwichHourAngleOfAries(page.midnight, 0) * 60, page.printedArcmin, 0.05)
        << page.day;
  }
  // 24 hours of UT on from one midnight is the next midnight's 0h.
  EXPECT_NEAR(GreenwichHourAngleOfAries(2460000.5, 24), GreenwichHourAngleOfAries(2460001.5, 0),
              1e-6);
  // Before 2000 the hours are negative before reduction.
  const double early = GreenwichHourAngleOfAries(2440587.5, 0.5);
  EXPECT_GE(early, 0);
  EXPECT_LT(early, 360);
}

}  // namespace
}  // namespace sextavo
