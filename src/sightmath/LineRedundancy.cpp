#include "sightmath/LineRedundancy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Angles.h"
#include "sightmath/LineErrorModel.h"
#include "sightmath/Quantiles.h"

namespace sextavo {

double DetectionFactor() {
  // The normal quantile z(p) for p above 0.5 is the square root of the
  // chi-square quantile of one degree at 2 p - 1.
  const auto normalQuantile = [](double p) { return std::sqrt(ChiSquareQuantile(2 * p - 1, 1)); };
  return normalQuantile(1 - kLineTestLevel / 2) + normalQuantile(kDetectionPower);
}

std::vector<double> RedundancyNumbers(std::span<const PositionLine> lines) {
  const double reference = ReferenceSigmaNm(lines);
  NormalMatrix normal;
  for (const PositionLine& line : lines) {
    normal.addLine(line.azimuthDeg, RelativeWeight(line, reference));
  }
  const double det = normal.determinant();
  std::vector<double> r;
  for (const PositionLine& line : lines) {
    const double c = std::cos(Radians(line.azimuthDeg));
    const double s = std::sin(Radians(line.azimuthDeg));
    const double h =
        RelativeWeight(line, reference) *
        (normal.eastEast * c * c - 2 * normal.northEast * c * s + normal.northNorth * s * s) / det;
    r.push_back(std::clamp(1 - h, 0.0, 1.0));
  }
  return r;
}

double SmallestRevealedErrorNm(double redundancy, double sigmaNm) {
  if (!(redundancy > 0)) return std::numeric_limits<double>::infinity();
  return sigmaNm * DetectionFactor() / std::sqrt(redundancy);
}

bool IsUnchecked(double smallestRevealedErrorNm) {
  // Shown to a tenth: 5.04 shows as 5.0, which is not larger than 5.
  return std::round(smallestRevealedErrorNm * 10) > kLargestCheckedErrorNm * 10;
}

}  // namespace sextavo
