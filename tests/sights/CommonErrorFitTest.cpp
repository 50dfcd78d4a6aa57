// The fix allowing for a common error of all lines: three unknowns, north,
// east and c. Expected values were worked with numpy's least squares on the
// rows (cos Z, sin Z, 1), or by hand where said.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Angles.h"
#include "sightmath/CommonErrorFit.h"
#include "sightmath/Quantiles.h"

namespace sextavo {
namespace {

// Tolerances, nautical miles.
constexpr double kRounding = 1e-9;
constexpr double kNumpy = 1e-9;

// The line of azimuth z through the point (north, east), every line moved c
// toward its body (its altitude c too high) and by its own error.
PositionLine Through(const PlaneOffset& at, double z, double c, double own = 0) {
  return {at.northNm * std::cos(Radians(z)) + at.eastNm * std::sin(Radians(z)) + c + own, z};
}

std::vector<PositionLine> Lines(const PlaneOffset& at, const std::vector<double>& azimuths,
                                double c, const std::vector<double>& own = {}) {
  std::vector<PositionLine> lines;
  for (std::size_t i = 0; i < azimuths.size(); ++i) {
    lines.push_back(Through(at, azimuths[i], c, own.empty() ? 0 : own[i]));
  }
  return lines;
}

// Lines that all lie c toward their bodies from one point: the point and c
// come back, whatever the geometry, and nothing is left over.
TEST(CommonErrorFit, LinesThroughOnePointWithOneErrorGiveThePointAndTheError) {
  const PlaneOffset truth{2.4, -3.7};
  const std::vector<std::vector<double>> rounds = {
      {46, 106, 296}, {10, 20, 200}, {359.5, 95.9, 163.1, 218.8}, {0, 60, 120, 180, 240, 300}};
  for (const auto& azimuths : rounds) {
    for (double c : {2.0, -1.5, 0.0}) {
      SCOPED_TRACE(::testing::Message() << azimuths.size() << " lines, c " << c);
      const CommonErrorFit f = FitLinesWithCommonError(Lines(truth, azimuths, c));
      ASSERT_TRUE(f.solvable);
      EXPECT_NEAR(f.fit.offset.northNm, truth.northNm, kRounding);
      EXPECT_NEAR(f.fit.offset.eastNm, truth.eastNm, kRounding);
      EXPECT_NEAR(f.error.nm, c, kRounding);
      ASSERT_EQ(f.fit.residualsNm.size(), azimuths.size());
      for (double r : f.fit.residualsNm) EXPECT_NEAR(r, 0, kRounding);
      EXPECT_EQ(f.fit.hasSpread, azimuths.size() >= 4);
      EXPECT_EQ(f.error.tested, azimuths.size() >= 4);
      if (f.error.tested) {
        EXPECT_NEAR(f.error.standardErrorNm, 0, kRounding);
        if (c != 0) {
          EXPECT_TRUE(f.error.beyondBound) << "lines that agree exactly leave no doubt";
        }
        // Lines that agree closely keep the assumed sigma of sights at sea.
        EXPECT_EQ(f.fit.sigma.sigmaNm, kLineSigmaAtSeaNm);
        EXPECT_EQ(f.fit.sigma.degreesOfFreedom, static_cast<int>(azimuths.size()) - 3);
      }
    }
  }
}

// Three stars 120 degrees apart, each line moved the same way: the cocked
// hat is a triangle about the truth, and the point allowing for c is its
// centre, c the distance of each line from it (by hand).
TEST(CommonErrorFit, ThreeLinesAroundTheSkyShareTheirErrorAtTheCentreOfTheHat) {
  const CommonErrorFit f = FitLinesWithCommonError(Lines({0, 0}, {30, 150, 270}, -1.2));
  ASSERT_TRUE(f.solvable);
  EXPECT_NEAR(std::hypot(f.fit.offset.northNm, f.fit.offset.eastNm), 0, kRounding);
  EXPECT_NEAR(f.error.nm, -1.2, kRounding) << "every altitude 1.2' too low";
  EXPECT_FALSE(f.fit.hasSpread);
}

TEST(CommonErrorFit, NumpysLeastSquaresOfFourAndFiveLines) {
  struct Case {
    const char* what;
    std::vector<double> azimuths;
    PlaneOffset truth;
    double c;
    std::vector<double> own;
    double north, east, fittedC;
    std::vector<double> residuals;
    double spread, standardError, semiMajor, semiMinor, axis;
    bool beyond;
  };
  const Case cases[] = {
      // Two degrees of freedom: t(97.5 %, 2) = 4.3027 times 0.1592 is a
      // bound of 0.685', which the common error of 1.3' passes.
      {"five lines, 1.3' in common",
       {20, 95, 170, 250, 310},
       {2.0, -1.5},
       1.3,
       {0.3, -0.2, 0.1, -0.4, 0.25},
       2.2103419861275104,
       -1.450703160855113,
       1.3048230939827705,
       {-0.08065958182191935, 0.23559983173962773, -0.2937630184573389, 0.28655802176751344,
        -0.14773525322787862},
       0.3551416370648553,
       0.15922595544114487,
       1.5983492140458737,
       1.5060415229271344,
       21.468109919740186,
       true},
      // One degree of freedom: t(97.5 %, 1) = 12.706 times 0.1800 is a bound
      // of 2.29', and the common error of -1.9' is within it.
      {"four lines, -2.0' in common",
       {10, 100, 200, 300},
       {-3.0, 4.0},
       -2.0,
       {0.2, -0.3, 0.4, 0.1},
       -3.0675983670108526,
       3.739387098376974,
       -1.896953283575435,
       {-0.208779634942017, 0.15813144361589515, -0.1442967349525336, 0.19494492627865423},
       0.3569587671234881,
       0.17995155229958248,
       1.812120941568195,
       1.6731177542430913,
       68.6637260444481,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CommonErrorFit f = FitLinesWithCommonError(Lines(c.truth, c.azimuths, c.c, c.own));
    ASSERT_TRUE(f.solvable);
    EXPECT_NEAR(f.fit.offset.northNm, c.north, kNumpy);
    EXPECT_NEAR(f.fit.offset.eastNm, c.east, kNumpy);
    EXPECT_NEAR(f.error.nm, c.fittedC, kNumpy);
    ASSERT_EQ(f.fit.residualsNm.size(), c.residuals.size());
    for (std::size_t i = 0; i < c.residuals.size(); ++i) {
      EXPECT_NEAR(f.fit.residualsNm[i], c.residuals[i], kNumpy) << i;
    }
    EXPECT_NEAR(f.fit.sigma.spreadNm, c.spread, kNumpy);
    EXPECT_FALSE(f.fit.sigma.fromSpread);
    EXPECT_NEAR(f.error.standardErrorNm, c.standardError, kNumpy);
    const int degrees = static_cast<int>(c.azimuths.size()) - 3;
    EXPECT_NEAR(f.error.boundNm, StudentTQuantile(0.975, degrees) * c.standardError, 1e-8);
    EXPECT_EQ(f.error.beyondBound, c.beyond);
    // The region of lines of 1': chi-square(2, 95 %) times the position's
    // block of (B'B)^-1.
    EXPECT_NEAR(f.fit.ellipse.semiMajorNm, c.semiMajor, kNumpy);
    EXPECT_NEAR(f.fit.ellipse.semiMinorNm, c.semiMinor, kNumpy);
    EXPECT_NEAR(f.fit.ellipse.majorAxisBearingDeg, c.axis, 1e-7);
  }
}

// Without three different azimuths, a common error is a move of the point:
// the lines cannot tell them apart.
TEST(CommonErrorFit, LinesOnTwoAzimuthsOrFewerThanThreeCannotTellTheErrorFromThePoint) {
  const std::vector<std::vector<double>> rounds = {{0, 90}, {0, 90, 90}, {0, 0, 90, 90, 0}};
  for (const auto& azimuths : rounds) {
    EXPECT_FALSE(FitLinesWithCommonError(Lines({1, 1}, azimuths, 1)).solvable) << azimuths.size();
  }
  // A line and its reciprocal are two azimuths: c and the position along
  // them are told apart.
  EXPECT_TRUE(FitLinesWithCommonError(Lines({1, 1}, {0, 180, 90}, 1)).solvable);
}

}  // namespace
}  // namespace sextavo
