// Lines of position of different assumed sigmas (the navigator's own sigma
// of a kind of sight learned from the sight log): weighted by 1 / sigma^2,
// worked here against a direct weighted least squares, and regions that
// hold the truth 95 times in a hundred when each line is off as its own
// sigma says.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/Angles.h"
#include "sightmath/BestFix.h"
#include "sightmath/CommonErrorFit.h"
#include "sightmath/LineErrorModel.h"
#include "sightmath/LineRedundancy.h"

namespace sextavo {
namespace {

PositionLine Through(const PlaneOffset& at, double z, double offAway, double sigma) {
  return {at.northNm * std::cos(Radians(z)) + at.eastNm * std::sin(Radians(z)) - offAway, z, sigma};
}

// The weighted least squares of the lines written out: the 2 x 2 normal
// matrix sum u u' / sigma^2 and its right side, solved by Cramer's rule.
PlaneOffset DirectWeightedPoint(const std::vector<PositionLine>& lines, double covariance[3]) {
  double nn = 0, ne = 0, ee = 0, bn = 0, be = 0;
  for (const PositionLine& l : lines) {
    const double w = 1 / (l.sigmaNm * l.sigmaNm);
    const double c = std::cos(Radians(l.azimuthDeg)), s = std::sin(Radians(l.azimuthDeg));
    nn += w * c * c;
    ne += w * c * s;
    ee += w * s * s;
    bn += w * c * l.towardNm;
    be += w * s * l.towardNm;
  }
  const double det = nn * ee - ne * ne;
  covariance[0] = ee / det;
  covariance[1] = -ne / det;
  covariance[2] = nn / det;
  return {(ee * bn - ne * be) / det, (nn * be - ne * bn) / det};
}

TEST(WeightedLines, LinesAlikeOfOneSigmaGiveThePointOfOneMinuteAndTheirSigmaScalesTheRegion) {
  const PlaneOffset at{2, -3};
  std::vector<PositionLine> sea, fine;
  const double zs[] = {20, 95, 170, 250};
  const double off[] = {0.2, -0.3, 0.1, 0.25};
  for (int i = 0; i < 4; ++i) {
    sea.push_back(Through(at, zs[i], off[i], 1.0));
    fine.push_back(Through(at, zs[i], off[i], 0.5));
  }
  const LinesFit a = FitLines(sea), b = FitLines(fine);
  EXPECT_NEAR(a.offset.northNm, b.offset.northNm, 1e-12);
  EXPECT_NEAR(a.offset.eastNm, b.offset.eastNm, 1e-12);
  // Neither spread passes its test: the assumed sigmas stand, 1' and 0.5'.
  ASSERT_FALSE(a.sigma.fromSpread);
  ASSERT_FALSE(b.sigma.fromSpread);
  EXPECT_EQ(b.sigma.sigmaNm, 0.5);
  EXPECT_NEAR(b.ellipse.semiMajorNm, a.ellipse.semiMajorNm / 2, 1e-12);
  EXPECT_NEAR(b.ellipse.semiMinorNm, a.ellipse.semiMinorNm / 2, 1e-12);
  // A scatter of 0.2' passes for 1' but not for 0.1'.
  std::vector<PositionLine> finer;
  for (const PositionLine& l : fine) finer.push_back({l.towardNm, l.azimuthDeg, 0.1});
  EXPECT_TRUE(FitLines(finer).sigma.fromSpread);
}

TEST(WeightedLines, MixedSigmasGiveTheDirectWeightedLeastSquares) {
  const PlaneOffset at{0, 0};
  // Two Sun lines of 0.3' and two star lines of 1.2', the stars off most.
  const std::vector<PositionLine> lines = {Through(at, 30, 0.2, 0.3), Through(at, 120, -0.1, 0.3),
                                           Through(at, 200, 1.5, 1.2), Through(at, 300, -1.1, 1.2)};
  double covariance[3];
  const PlaneOffset direct = DirectWeightedPoint(lines, covariance);
  const LinesFit fit = FitLines(lines);
  EXPECT_NEAR(fit.offset.northNm, direct.northNm, 1e-12);
  EXPECT_NEAR(fit.offset.eastNm, direct.eastNm, 1e-12);
  // The reference sigma, sqrt(4 / (2 / 0.09 + 2 / 1.44)).
  EXPECT_NEAR(fit.sigma.assumedNm, std::sqrt(4 / (2 / 0.09 + 2 / 1.44)), 1e-12);
  ASSERT_FALSE(fit.sigma.fromSpread);
  // The assumed region: the covariance (sum u u' / sigma^2)^-1 at 95 %.
  const double k = -2 * std::log(0.05);
  const double mean = (covariance[0] + covariance[2]) / 2;
  const double half = std::hypot((covariance[0] - covariance[2]) / 2, covariance[1]);
  EXPECT_NEAR(fit.ellipse.semiMajorNm, std::sqrt(k * (mean + half)), 1e-9);
  EXPECT_NEAR(fit.ellipse.semiMinorNm, std::sqrt(k * (mean - half)), 1e-9);
  // Each line's redundancy: 1 - u' C u / sigma^2, and they sum to n - 2.
  const std::vector<double> r = RedundancyNumbers(lines);
  double sum = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double c = std::cos(Radians(lines[i].azimuthDeg)),
                 s = std::sin(Radians(lines[i].azimuthDeg));
    const double h = (covariance[0] * c * c + 2 * covariance[1] * c * s + covariance[2] * s * s) /
                     (lines[i].sigmaNm * lines[i].sigmaNm);
    EXPECT_NEAR(r[i], 1 - h, 1e-12) << i;
    sum += r[i];
  }
  EXPECT_NEAR(sum, 2, 1e-12);
  // The planner's assumed ellipse of the same azimuths and sigmas.
  const double azimuths[] = {30, 120, 200, 300};
  const double sigmas[] = {0.3, 0.3, 1.2, 1.2};
  const ErrorEllipse planned = AssumedErrorEllipse(azimuths, sigmas);
  EXPECT_NEAR(planned.semiMajorNm, fit.ellipse.semiMajorNm, 1e-12);
  EXPECT_NEAR(planned.semiMinorNm, fit.ellipse.semiMinorNm, 1e-12);
  const double ones[] = {1, 1, 1, 1};
  EXPECT_NEAR(AssumedErrorEllipse(azimuths, ones).semiMajorNm,
              AssumedErrorEllipse(azimuths).semiMajorNm, 0);
}

TEST(WeightedLines, TheBestFixTakesEachSlotsSigmaAndJudgesASuspectAgainstIt) {
  // Six lines through DR + (1, 1) scattered by a tenth of a mile, the fifth
  // off by 2'.
  SightRegister sights;
  const PlaneOffset at{1, 1};
  const double zs[] = {10, 70, 130, 190, 250, 310};
  const double off[] = {0.1, -0.1, 0.08, -0.12, 2.0, 0.1};
  for (int k = 1; k <= 6; ++k) {
    const PositionLine l = Through(at, zs[k - 1], off[k - 1], 1);
    sights.slots[k] = {100.0f + k,
                       40,
                       30,
                       2460000.0 + k,
                       200,
                       static_cast<float>(-l.towardNm),
                       static_cast<float>(zs[k - 1])};
  }
  sights.sightNumber = 6;
  sights.previousSightNumber = 5;
  // All of 1': the fifth lies far beyond three spreads of the others.
  const BestFix sea = ComputeBestFix(sights);
  EXPECT_EQ(sea.suspect, 5);
  // Sun lines of 0.2' and the fifth a star of 1.2': the others give a line
  // of its sigma a spread six times theirs, and 2' is within three of it.
  std::vector<double> sigmas(SightRegister::kSlots, 0.2);
  sigmas[5] = 1.2;
  const BestFix mixed = ComputeBestFix(sights, sigmas);
  EXPECT_EQ(mixed.suspect, 0);
  // Its weight is small: the fix keeps to the Sun lines.
  EXPECT_LT(std::hypot(mixed.all.fit.offset.northNm - 1, mixed.all.fit.offset.eastNm - 1),
            std::hypot(sea.all.fit.offset.northNm - 1, sea.all.fit.offset.eastNm - 1));
  // The smallest error each line's test reveals scales with its sigma.
  ASSERT_EQ(mixed.smallestRevealedErrorNm.size(), 6u);
  EXPECT_NEAR(mixed.smallestRevealedErrorNm[4],
              1.2 * DetectionFactor() / std::sqrt(mixed.redundancy[4]), 1e-9);
  EXPECT_NEAR(mixed.smallestRevealedErrorNm[0],
              0.2 * DetectionFactor() / std::sqrt(mixed.redundancy[0]), 1e-9);
}

// Lines of random azimuths through a true position, each off by a normal
// error of its own sigma (two kinds: 0.3' and 1.2'): the weighted fix's 95 %
// region holds the truth in 95 % of the series, and so does the region of
// the fix allowing for a common error of all lines.
TEST(WeightedLines, RegionsOfMixedSigmasHoldTheTruthNinetyFiveTimesInAHundred) {
  constexpr int kSeries = 20000;
  std::mt19937_64 random(28);
  std::uniform_real_distribution<double> azimuth(0, 360);
  std::uniform_real_distribution<double> place(-10, 10);
  std::normal_distribution<double> unit(0, 1);
  for (int n = 4; n <= 6; ++n) {
    int held = 0, heldCommon = 0, fixed = 0;
    while (fixed < kSeries) {
      const PlaneOffset truth{place(random), place(random)};
      const double common = 0.5 * unit(random);
      std::vector<PositionLine> lines, shared;
      for (int k = 0; k < n; ++k) {
        const double sigma = k % 2 == 0 ? 0.3 : 1.2;
        const double z = azimuth(random);
        const double own = sigma * unit(random);
        lines.push_back(Through(truth, z, -own, sigma));
        shared.push_back(Through(truth, z, -own - common, sigma));
      }
      if (FitLines(lines).nearParallel) continue;
      const CommonErrorFit withC = FitLinesWithCommonError(shared);
      if (!withC.solvable) continue;
      ++fixed;
      const LinesFit fit = FitLines(lines);
      held += EllipseHolds(fit.ellipse,
                           {truth.northNm - fit.offset.northNm, truth.eastNm - fit.offset.eastNm});
      heldCommon += EllipseHolds(withC.fit.ellipse, {truth.northNm - withC.fit.offset.northNm,
                                                     truth.eastNm - withC.fit.offset.eastNm});
    }
    EXPECT_NEAR(100.0 * held / kSeries, 95.0, 1.5) << n << " lines";
    EXPECT_NEAR(100.0 * heldCommon / kSeries, 95.0, 1.5) << n << " lines";
    std::printf(
        "%d lines of 0.3' and 1.2': the 95 %% regions held the truth in %.2f %% and, "
        "allowing for a common error, %.2f %% of %d series\n",
        n, 100.0 * held / kSeries, 100.0 * heldCommon / kSeries, kSeries);
  }
}

}  // namespace
}  // namespace sextavo
