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
