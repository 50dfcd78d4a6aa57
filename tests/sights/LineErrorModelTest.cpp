// The error model of lines of position: its distributions, its choice of
// sigma, its regions, and that a 95 % region holds the truth 95 times in a
// hundred when the lines are off as the model says.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/Angles.h"
#include "sightmath/BestFix.h"
#include "sightmath/CommonErrorFit.h"
#include "sightmath/LineErrorModel.h"
#include "sightmath/Quantiles.h"

namespace sextavo {
namespace {

// 95 % points of the chi-square distribution and of F with 2 and nu degrees
// of freedom, as printed in the tables of mathematical functions (to the
// digits given there): chi-square for nu = 1 to 8, F(2, nu) for nu = 1 to 8,
// 10 and 30.
TEST(Quantiles, NinetyFivePercentPointsAreThoseOfThePrintedTables) {
  const double chiSquare[] = {3.841459,  5.991465,  7.814728,  9.487729,
                              11.070498, 12.591587, 14.067140, 15.507313};
  for (int nu = 1; nu <= 8; ++nu) {
    EXPECT_NEAR(ChiSquareQuantile(0.95, nu), chiSquare[nu - 1], 5e-7) << nu;
  }
  const std::pair<int, double> f[] = {{1, 199.5},     {2, 19.00},    {3, 9.552094}, {4, 6.944272},
                                      {5, 5.786135},  {6, 5.143253}, {7, 4.737414}, {8, 4.458970},
                                      {10, 4.102821}, {30, 3.315830}};
  for (const auto& [nu, value] : f) EXPECT_NEAR(FQuantileTwoAnd(0.95, nu), value, 5e-7) << nu;
}

TEST(Quantiles, ClosedFormsOfTheDistributionsTurnBackIntoTheirProbabilities) {
  for (double p : {0.01, 0.05, 0.5, 0.9, 0.95, 0.99, 0.999}) {
    SCOPED_TRACE(p);
    // Two degrees of freedom: the exponential distribution of mean 2.
    EXPECT_NEAR(ChiSquareQuantile(p, 2), -2 * std::log(1 - p), 1e-11);
    for (int nu = 1; nu <= 12; ++nu) {
      EXPECT_NEAR(ChiSquareProbability(ChiSquareQuantile(p, nu), nu), p, 1e-12) << nu;
      // F(2, nu): probability 1 - (1 + 2x / nu)^(-nu / 2).
      const double x = FQuantileTwoAnd(p, nu);
      EXPECT_NEAR(1 - std::pow(1 + 2 * x / nu, -nu / 2.0), p, 1e-12) << nu;
    }
    // With many degrees of freedom the spread is the sigma: 2 F(2, nu) goes
    // to chi-square(2).
    EXPECT_NEAR(2 * FQuantileTwoAnd(p, 10000000), ChiSquareQuantile(p, 2), 1e-5);
  }
  // One degree of freedom: a normal variable squared.
  for (double x : {0.1, 1.0, 3.841459, 10.0}) {
    EXPECT_NEAR(ChiSquareProbability(x, 1), std::erf(std::sqrt(x / 2)), 1e-15) << x;
    EXPECT_NEAR(ChiSquareProbability(x, 3),
                std::erf(std::sqrt(x / 2)) - std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2),
                1e-15)
        << x;
  }
  EXPECT_EQ(ChiSquareProbability(0, 3), 0);
  EXPECT_EQ(ChiSquareQuantile(0, 3), 0);
  EXPECT_TRUE(std::isinf(ChiSquareQuantile(1, 3)));
  EXPECT_EQ(ChiSquareProbability(-1, 2), 0);
}

// Points of Student's t distribution as printed in the tables of
// mathematical functions: 97.5 % for nu = 1 to 6, 10 and 30; 99.5 % for 1
// and 5.
TEST(Quantiles, StudentsTPointsAreThoseOfThePrintedTables) {
  const std::pair<int, double> t975[] = {{1, 12.706205}, {2, 4.302653}, {3, 3.182446},
                                         {4, 2.776445},  {5, 2.570582}, {6, 2.446912},
                                         {10, 2.228139}, {30, 2.042272}};
  for (const auto& [nu, value] : t975) EXPECT_NEAR(StudentTQuantile(0.975, nu), value, 5e-7) << nu;
  EXPECT_NEAR(StudentTQuantile(0.995, 1), 63.656741, 5e-6);
  EXPECT_NEAR(StudentTQuantile(0.995, 5), 4.032143, 5e-7);
  // Symmetric about 0.
  EXPECT_NEAR(StudentTQuantile(0.025, 3), -3.182446, 5e-7);
  EXPECT_EQ(StudentTQuantile(0.5, 4), 0);
  EXPECT_TRUE(std::isinf(StudentTQuantile(1, 2)));
}

TEST(Quantiles, StudentsTInClosedFormTurnsBackIntoItsProbabilities) {
  for (double t : {0.1, 0.7, 1.0, 2.5, 12.7}) {
    SCOPED_TRACE(t);
    // One degree: the Cauchy distribution; two: t / sqrt(2 + t^2).
    EXPECT_NEAR(StudentTWithinProbability(t, 1), 2 * std::atan(t) / std::numbers::pi, 1e-15);
    EXPECT_NEAR(StudentTWithinProbability(t, 2), t / std::sqrt(2 + t * t), 1e-15);
  }
  for (double p : {0.6, 0.9, 0.975, 0.999}) {
    for (int nu = 1; nu <= 12; ++nu) {
      EXPECT_NEAR(StudentTWithinProbability(StudentTQuantile(p, nu), nu), 2 * p - 1, 1e-12)
          << p << " " << nu;
    }
    // With many degrees of freedom t is the normal variable: its square is
    // chi-square of one degree.
    const double z = std::sqrt(ChiSquareQuantile(2 * p - 1, 1));
    EXPECT_NEAR(StudentTQuantile(p, 20000), z, 2e-4 * z) << p;
  }
  EXPECT_EQ(StudentTWithinProbability(0, 3), 0);
}

TEST(LineSigma, TheSpreadIsTakenOnlyWhenTheAssumedSigmaCannotExplainIt) {
  struct Case {
    double sumOfSquares;
    int nu;
    bool fromSpread;
    double sigma;
  };
  const Case cases[] = {
      {0, 1, false, 1},     // lines through one point: no formal 0
      {3.84, 1, false, 1},  // just within chi-square(1) = 3.8415
      {3.85, 1, true, std::sqrt(3.85)},
      {5.99, 2, false, 1},  // chi-square(2) / 2 = 2.996 per degree
      {6.0, 2, true, std::sqrt(3.0)},
      {9.48, 4, false, 1},
      {9.49, 4, true, std::sqrt(9.49 / 4)},
      {25, 0, false, 1},  // two lines: nothing to test
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sumOfSquares);
    const LineSigma sigma = ModelLineSigma(c.sumOfSquares, c.nu);
    EXPECT_EQ(sigma.fromSpread, c.fromSpread);
    EXPECT_NEAR(sigma.sigmaNm, c.sigma, 1e-12);
    EXPECT_EQ(sigma.degreesOfFreedom, c.nu);
    EXPECT_NEAR(PointRegionScale(sigma),
                c.fromSpread ? 2 * FQuantileTwoAnd(0.95, c.nu) : 5.991464547107979, 1e-9);
  }
}

TEST(RegionEllipse, AssumedLinesGiveTheEllipseOfTheirAzimuthsAlone) {
  // Three lines 120 degrees apart: A'A = 1.5 I, a circle of
  // sqrt(5.99146 / 1.5) = 1.9986 nm. Two lines at right angles: the unit
  // matrix, sqrt(5.99146) = 2.4477 nm. Azimuths 000 and 020: loose along
  // the lines (bearing 100), by hand from A'A = [[1.8830, 0.3214],
  // [0.3214, 0.1170]].
  struct Case {
    std::vector<double> azimuths;
    double major, minor, bearing;
  };
  const Case cases[] = {
      {{10, 130, 250}, 1.9985769, 1.9985769, -1},
      {{0, 90}, 2.4477468, 2.4477468, -1},
      {{0, 20}, 9.9673858, 1.7575191, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.azimuths.size());
    const ErrorEllipse e = AssumedErrorEllipse(c.azimuths);
    EXPECT_NEAR(e.semiMajorNm, c.major, 1e-6);
    EXPECT_NEAR(e.semiMinorNm, c.minor, 1e-6);
    if (c.bearing >= 0) {
      EXPECT_NEAR(e.majorAxisBearingDeg, c.bearing, 1e-9);
    }
  }
  EXPECT_TRUE(std::isinf(AssumedErrorEllipse(std::vector<double>{45, 225}).semiMajorNm));
}

// Lines spread evenly around the sky fix a point that a common error does
// not move: allowing for it costs the region nothing. Lines on one side pay
// for it: azimuths 000, 045 and 090 leave the point along 045 to c (by
// hand: the reduced normal matrix of the rows less their mean).
TEST(RegionEllipse, ACommonErrorWidensTheRegionOfLinesOnOneSideOfTheSky) {
  for (const std::vector<double>& even :
       {std::vector<double>{10, 130, 250}, {0, 90, 180, 270}, {0, 60, 120, 180, 240, 300}}) {
    const ErrorEllipse plain = AssumedErrorEllipse(even);
    const ErrorEllipse common = AssumedCommonErrorEllipse(even);
    EXPECT_NEAR(common.semiMajorNm, plain.semiMajorNm, 1e-12) << even.size();
    EXPECT_NEAR(common.semiMinorNm, plain.semiMinorNm, 1e-12) << even.size();
  }
  // The rows (1, 0), (r, r) and (0, 1), r = 1 / sqrt 2, project on 045 as
  // r, 1 and r: their mean is (2 r + 1) / 3 and the sum of squares about it
  // 2 (1 - r)^2 / 3; across 045 as -r, 0 and r, a sum of squares of 1. So
  // the region reaches sqrt(1.5 chi-square(2, 95 %)) / (1 - r) = 10.24 nm
  // along 045 and sqrt(chi-square) = 2.45 nm across it.
  const double r = std::sqrt(0.5);
  const double chi = ChiSquareQuantile(0.95, 2);
  const ErrorEllipse oneSide = AssumedCommonErrorEllipse(std::vector<double>{0, 45, 90});
  EXPECT_NEAR(oneSide.majorAxisBearingDeg, 45, 1e-9);
  EXPECT_NEAR(oneSide.semiMajorNm, std::sqrt(1.5 * chi) / (1 - r), 1e-9);
  EXPECT_NEAR(oneSide.semiMinorNm, std::sqrt(chi), 1e-9);
  // Lines on two azimuths only cannot tell c from the position.
  EXPECT_TRUE(std::isinf(AssumedCommonErrorEllipse(std::vector<double>{0, 0, 90}).semiMajorNm));
  // det(B'B) of three lines is det(B)^2; of four lines at right angles
  // n det(A'A less (A'1)(1'A) / n) = 4 x 4.
  CommonErrorNormalMatrix three;
  for (double z : {0.0, 90.0, 180.0}) three.addLine(z);
  // B = [[1, 0, 1], [0, 1, 1], [-1, 0, 1]]: det = -2.
  EXPECT_NEAR(three.determinant(), 4, 1e-12);
  CommonErrorNormalMatrix four;
  for (double z : {0.0, 90.0, 180.0, 270.0}) four.addLine(z);
  EXPECT_NEAR(four.determinant(), 16, 1e-12);
  EXPECT_NEAR(four.commonErrorVariance(), 0.25, 1e-12) << "c as the mean of four lines";
}

TEST(RegionEllipse, HoldsThePointsInsideAndOnItsEdge) {
  const ErrorEllipse e{.semiMajorNm = 4, .semiMinorNm = 1, .majorAxisBearingDeg = 30};
  const double s = std::sin(Radians(30));
  const double c = std::cos(Radians(30));
  EXPECT_TRUE(EllipseHolds(e, {0, 0}));
  EXPECT_TRUE(EllipseHolds(e, {3.999 * c, 3.999 * s}));  // along the major axis
  EXPECT_FALSE(EllipseHolds(e, {4.001 * c, 4.001 * s}));
  EXPECT_TRUE(EllipseHolds(e, {-0.999 * s, 0.999 * c}));  // along the minor axis
  EXPECT_FALSE(EllipseHolds(e, {-1.001 * s, 1.001 * c}));
  EXPECT_FALSE(EllipseHolds(e, {2 * c, 2 * s + 1}));  // east of the axis
}

// n lines of random azimuths through a true position, each off by a normal
// error of the assumed sigma: the model's region holds the truth in 95 % of
// the series (the pre-test gives 95.2 %: 95 % when the spread passes the
// test, and nearly always when it does not).
TEST(RegionCoverage, NinetyFivePercentOfSeriesOfThreeToSixLines) {
  constexpr int kSeries = 20000;
  std::mt19937_64 random(20260612);
  std::uniform_real_distribution<double> azimuth(0, 360);
  std::uniform_real_distribution<double> place(-10, 10);
  std::normal_distribution<double> error(0, kLineSigmaAtSeaNm);
  for (int n = 3; n <= 6; ++n) {
    int held = 0;
    int fixed = 0;
    while (fixed < kSeries) {
      const PlaneOffset truth{place(random), place(random)};
      std::vector<PositionLine> lines;
      for (int k = 0; k < n; ++k) {
        const double z = azimuth(random);
        const double toward =
            truth.northNm * std::cos(Radians(z)) + truth.eastNm * std::sin(Radians(z));
        lines.push_back({toward + error(random), z});
      }
      const LinesFit fit = FitLines(lines);
      if (fit.nearParallel) continue;
      ++fixed;
      held += EllipseHolds(fit.ellipse,
                           {truth.northNm - fit.offset.northNm, truth.eastNm - fit.offset.eastNm});
    }
    const double coverage = 100.0 * held / kSeries;
    EXPECT_NEAR(coverage, 95.0, 1.5) << n << " lines";
    std::printf("%d lines: the 95 %% region held the truth in %.2f %% of %d series\n", n, coverage,
                kSeries);
  }
}

// n lines of random azimuths through a true position, every one moved by
// a common error drawn from N(0, 1') and by its own error from N(0, 1'):
// the fix allowing for the common error holds the truth in its 95 %
// region, and c its bound, in 95 % of the series. A wrong quantile of t, or
// two unknowns where there are three (the spread on n - 2 degrees of
// freedom, or the region of A'A), gives 70 to 90 %.
TEST(RegionCoverage, TheFixAllowingForACommonErrorOfFourToSixLines) {
  constexpr int kSeries = 20000;
  std::mt19937_64 random(20270315);
  std::uniform_real_distribution<double> azimuth(0, 360);
  std::uniform_real_distribution<double> place(-10, 10);
  std::normal_distribution<double> error(0, kLineSigmaAtSeaNm);
  for (int n = 4; n <= 6; ++n) {
    int held = 0;
    int bounded = 0;
    int fixed = 0;
    while (fixed < kSeries) {
      const PlaneOffset truth{place(random), place(random)};
      const double common = error(random);
      std::vector<PositionLine> lines;
      for (int k = 0; k < n; ++k) {
        const double z = azimuth(random);
        const double toward =
            truth.northNm * std::cos(Radians(z)) + truth.eastNm * std::sin(Radians(z));
        lines.push_back({toward + common + error(random), z});
      }
      if (FitLines(lines).nearParallel) continue;
      const CommonErrorFit fit = FitLinesWithCommonError(lines);
      if (!fit.solvable) continue;
      ++fixed;
      held += EllipseHolds(fit.fit.ellipse, {truth.northNm - fit.fit.offset.northNm,
                                             truth.eastNm - fit.fit.offset.eastNm});
      bounded += std::fabs(fit.error.nm - common) <= fit.error.boundNm;
    }
    const double coverage = 100.0 * held / kSeries;
    const double cCoverage = 100.0 * bounded / kSeries;
    EXPECT_NEAR(coverage, 95.0, 1.5) << n << " lines";
    EXPECT_NEAR(cCoverage, 95.0, 1.5) << n << " lines";
    std::printf(
        "%d lines with a common error: the 95 %% region held the truth in %.2f %%, the bound of c "
        "held c in %.2f %% of %d series\n",
        n, coverage, cCoverage, kSeries);
  }
}

// The line of azimuth z through the point (north, east), moved offAway miles
// away from the body.
PositionLine Through(const PlaneOffset& at, double z, double offAway = 0) {
  return {at.northNm * std::cos(Radians(z)) + at.eastNm * std::sin(Radians(z)) - offAway, z};
}

// Three stars well apart, one spoiled by 5': the spread shows the blunder,
// and the region, widened for a sigma of one degree of freedom, holds the
// truth though the fix lies miles from it.
TEST(RegionWithABlunder, ThreeSightsOneSpoiledByFiveMinutes) {
  const PlaneOffset truth{4, -7};
  struct Case {
    double z1, z2, z3;
    double e1, e2;  // the small errors of the good lines, nautical miles
  };
  const Case cases[] = {
      {20, 140, 260, 0, 0},
      {20, 140, 260, 0.4, -0.3},
      {45, 160, 290, -0.5, 0.2},
      {0, 60, 200, 0.3, 0.3},
  };
  for (const Case& c : cases) {
    for (double blunder : {5.0, -5.0}) {
      SCOPED_TRACE(::testing::Message() << c.z1 << "/" << c.z2 << "/" << c.z3 << " " << blunder);
      const std::vector<PositionLine> lines = {
          Through(truth, c.z1, c.e1), Through(truth, c.z2, c.e2), Through(truth, c.z3, blunder)};
      const LinesFit fit = FitLines(lines);
      const PlaneOffset off{truth.northNm - fit.offset.northNm, truth.eastNm - fit.offset.eastNm};
      EXPECT_GT(std::hypot(off.northNm, off.eastNm), 2.0) << "the blunder pulls the fix away";
      EXPECT_TRUE(fit.sigma.fromSpread);
      EXPECT_TRUE(EllipseHolds(fit.ellipse, off))
          << fit.ellipse.semiMajorNm << " x " << fit.ellipse.semiMinorNm;
    }
  }
}

// A blunder in a line that no other line checks does not show in the
// spread: here two stars 7.5 degrees apart fix the position along one
// direction, and the third alone across it. Its 5' moves the fix 5.1 nm;
// the spread (0.47 nm) once gave a "95 %" ellipse of 1.2 x 0.8 nm. No
// region from these lines can hold the truth without the knowledge that
// the line is wrong: the model's is 2.6 x 1.7 nm. The cocked hat, which
// the screen shows, is as large as the blunder made it.
TEST(RegionWithABlunder, ABlunderNoOtherLineChecksShowsInTheCockedHatAlone) {
  const PlaneOffset truth{0, 0};
  const std::vector<PositionLine> lines = {Through(truth, 0), Through(truth, 7.5),
                                           Through(truth, 80.5, 5)};
  const LinesFit fit = FitLines(lines);
  EXPECT_NEAR(std::hypot(fit.offset.northNm, fit.offset.eastNm), 5.09, 0.01);
  EXPECT_NEAR(fit.sigma.spreadNm, 0.47, 0.01);
  EXPECT_FALSE(fit.sigma.fromSpread);
  EXPECT_NEAR(fit.ellipse.semiMajorNm, 2.57, 0.01);
  EXPECT_NEAR(fit.ellipse.semiMinorNm, 1.70, 0.01);
  EXPECT_FALSE(EllipseHolds(fit.ellipse, {-fit.offset.northNm, -fit.offset.eastNm}));
  // The crossing of the two good lines is the truth, a corner of the hat.
  const auto good = CrossLines(lines[0], lines[1]);
  ASSERT_TRUE(good.has_value());
  EXPECT_NEAR(std::hypot(good->northNm - fit.offset.northNm, good->eastNm - fit.offset.eastNm),
              5.09, 0.01);
}

}  // namespace
}  // namespace sextavo
