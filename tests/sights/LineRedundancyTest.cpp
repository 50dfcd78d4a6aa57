// How well the other lines check each one: the redundancy numbers against
// the hat matrix worked out here in full, and the smallest error the test of
// a line reveals.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "sightmath/LineRedundancy.h"

namespace sextavo {
namespace {

// The hat matrix H = A (A'A)^-1 A' of the rows (cos Z, sin Z), each element
// a sum of products, the 2 x 2 inverse by its adjugate.
std::vector<std::vector<double>> HatMatrix(const std::vector<double>& azimuths) {
  std::vector<std::array<double, 2>> a;
  for (double z : azimuths) {
    const double r = z * std::numbers::pi / 180;
    a.push_back({std::cos(r), std::sin(r)});
  }
  std::array<std::array<double, 2>, 2> ata{};
  for (const auto& row : a) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) ata[i][j] += row[i] * row[j];
    }
  }
  const double det = ata[0][0] * ata[1][1] - ata[0][1] * ata[1][0];
  const std::array<std::array<double, 2>, 2> inverse = {
      {{ata[1][1] / det, -ata[0][1] / det}, {-ata[1][0] / det, ata[0][0] / det}}};
  std::vector<std::vector<double>> h(a.size(), std::vector<double>(a.size(), 0));
  for (std::size_t k = 0; k < a.size(); ++k) {
    for (std::size_t l = 0; l < a.size(); ++l) {
      for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) h[k][l] += a[k][i] * inverse[i][j] * a[l][j];
      }
    }
  }
  return h;
}

std::vector<PositionLine> LinesOf(const std::vector<double>& azimuths) {
  std::vector<PositionLine> lines;
  for (double z : azimuths) lines.push_back({1.0, z});
  return lines;
}

TEST(LineRedundancy, RedundancyNumbersAreOneLessTheDiagonalOfTheHatMatrix) {
  struct Case {
    std::vector<double> azimuths;
    // numpy, where a figure is given: 1 - diag(A pinv(A)).
    std::vector<double> numpy;
  };
  const Case cases[] = {
      {{46, 106, 296}, {0.018130, 0.530925, 0.450944}},
      {{0, 90, 225}, {0.25, 0.25, 0.5}},
      {{0, 120, 240}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
      {{359.5, 95.9, 163.1, 218.8}, {0.603728, 0.313929, 0.564997, 0.517345}},
      {{0, 90, 180, 270}, {0.5, 0.5, 0.5, 0.5}},
      {{10, 15, 20, 25, 30, 120}, {}},
      {{0, 180, 90}, {0.5, 0.5, 0}},  // only the third line fixes east
      {{12.5, 77.3, 141.0, 203.9, 266.2, 331.7}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.azimuths.size() << " lines from " << c.azimuths[0]);
    const std::vector<double> r = RedundancyNumbers(LinesOf(c.azimuths));
    const auto h = HatMatrix(c.azimuths);
    ASSERT_EQ(r.size(), c.azimuths.size());
    double sum = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_NEAR(r[i], 1 - h[i][i], 1e-12) << i;
      if (!c.numpy.empty()) {
        EXPECT_NEAR(r[i], c.numpy[i], 1e-6) << i;
      }
      sum += r[i];
    }
    // The trace of H is the number of unknowns.
    EXPECT_NEAR(sum, static_cast<double>(r.size()) - 2, 1e-12);
  }
}

TEST(LineRedundancy, TheSmallestRevealedErrorGoesAsOneOverTheRootOfTheRedundancy) {
  // delta0 of a two-sided 5 % test revealing with 80 %: 1.959964 + 0.841621.
  EXPECT_NEAR(DetectionFactor(), 2.801585, 1e-6);
  // Lines of 1': a line checked as well as one of three 120 degrees apart
  // (r = 1/3) hides up to 4.85 nm; one of four at right angles 3.96 nm.
  EXPECT_NEAR(SmallestRevealedErrorNm(1.0 / 3), 2.801585 * std::sqrt(3.0), 1e-5);
  EXPECT_NEAR(SmallestRevealedErrorNm(0.5), 3.962040, 1e-5);
  EXPECT_NEAR(SmallestRevealedErrorNm(1), 2.801585, 1e-6);
  EXPECT_TRUE(std::isinf(SmallestRevealedErrorNm(0)));
}

TEST(LineRedundancy, ALineIsUncheckedWhereItsErrorShownToATenthIsOverFiveMiles) {
  const struct {
    double nm;
    bool unchecked;
  } cases[] = {{4.85, false}, {5.0, false}, {5.049, false},  {5.05, true},
               {20.8, true},  {1e9, true},  {INFINITY, true}};
  for (const auto& c : cases) EXPECT_EQ(IsUnchecked(c.nm), c.unchecked) << c.nm;
  // The three lines at 046, 106 and 296: the first is all but unchecked
  // (r = 0.018), the others are checked.
  const std::vector<double> r = RedundancyNumbers(LinesOf({46, 106, 296}));
  EXPECT_TRUE(IsUnchecked(SmallestRevealedErrorNm(r[0])));
  EXPECT_NEAR(SmallestRevealedErrorNm(r[0]), 20.81, 0.01);
  EXPECT_FALSE(IsUnchecked(SmallestRevealedErrorNm(r[1])));
  EXPECT_FALSE(IsUnchecked(SmallestRevealedErrorNm(r[2])));
}

}  // namespace
}  // namespace sextavo
