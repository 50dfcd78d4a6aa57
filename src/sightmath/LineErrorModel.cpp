/*
 * Turns the azimuths and sigmas of position lines into the 95 % region about a fix. One reference
 * sigma is taken over the whole set first, since each relative weight depends on it. The weighted
 * lines are then summed into a normal matrix, whose inverse, scaled by sigma squared and a
 * probability factor, gives the ellipse. Add every line before taking a determinant or an ellipse,
 * and pass on a sigma that belongs to the same reference as the weights.
 */
#include "sightmath/LineErrorModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Angles.h"
#include "sightmath/Quantiles.h"

namespace sextavo {

LineSigma ModelLineSigma(double sumOfSquaresNm2, int degreesOfFreedom, double assumedNm) {
  LineSigma sigma;
  sigma.sigmaNm = assumedNm;
  sigma.assumedNm = assumedNm;
  sigma.degreesOfFreedom = std::max(degreesOfFreedom, 0);
  // Two crossing lines fit exactly and leave no residual to judge by; returning here also avoids
  // dividing by a nu of 0.
  if (sigma.degreesOfFreedom == 0) return sigma;
  const double nu = sigma.degreesOfFreedom;
  const double spread2 = std::max(sumOfSquaresNm2, 0.0) / nu;
  sigma.spreadNm = std::sqrt(spread2);
  const double explained = ChiSquareQuantile(kRegionProbability, sigma.degreesOfFreedom) / nu;
  // Three lines have nu = 1 and a limit of 3.84, so the spread takes over above 1.96 times
  // assumedNm; four lines have a limit of 3.00, or 1.73 times. A spread at or under the limit
  // leaves sigmaNm as assumed.
  if (spread2 > explained * assumedNm * assumedNm) {
    sigma.fromSpread = true;
    sigma.sigmaNm = sigma.spreadNm;
  }
  return sigma;
}

double PointRegionScale(const LineSigma& sigma) {
  // The factor is 5.99 for an assumed sigma, but 399 for a spread on one degree of freedom and 38
  // on two.
  if (sigma.fromSpread) return 2 * FQuantileTwoAnd(kRegionProbability, sigma.degreesOfFreedom);
  return ChiSquareQuantile(kRegionProbability, 2);
}

double ReferenceSigmaNm(std::span<const PositionLine> lines) {
  if (lines.empty()) return kLineSigmaAtSeaNm;
  double sum = 0;
  for (const PositionLine& line : lines) sum += 1 / (line.sigmaNm * line.sigmaNm);
  // Sigmas 1 and 2 give sqrt(2 / 1.25) = 1.265, hence relative weights 1.6 and 0.4, which sum to
  // 2.
  return std::sqrt(static_cast<double>(lines.size()) / sum);
}

double RelativeWeight(const PositionLine& line, double referenceSigmaNm) {
  const double ratio = referenceSigmaNm / line.sigmaNm;
  return ratio * ratio;
}

void NormalMatrix::addLine(double azimuthDeg, double weight) {
  const double c = std::cos(Radians(azimuthDeg));
  const double s = std::sin(Radians(azimuthDeg));
  northNorth += weight * c * c;
  northEast += weight * c * s;
  eastEast += weight * s * s;
}

void CommonErrorNormalMatrix::addLine(double azimuthDeg, double lineWeight) {
  position.addLine(azimuthDeg, lineWeight);
  northSum += lineWeight * std::cos(Radians(azimuthDeg));
  eastSum += lineWeight * std::sin(Radians(azimuthDeg));
  ++lines;
  weight += lineWeight;
}

NormalMatrix CommonErrorNormalMatrix::reduced() const {
  NormalMatrix s = position;
  if (!(weight > 0)) return s;
  s.northNorth -= northSum * northSum / weight;
  s.northEast -= northSum * eastSum / weight;
  s.eastEast -= eastSum * eastSum / weight;
  return s;
}

double CommonErrorNormalMatrix::determinant() const {
  // Lines on two azimuths only leave rounding: some 1e-16. Three lines
  // within 2.5 degrees of one another's azimuths give 7e-9.
  constexpr double kRounding = 1e-12;
  const double det = weight * reduced().determinant();
  // Cutting rounding to exactly 0 lets callers simply test for a value above 0; a NaN fails the
  // comparison and also gives 0.
  return det > kRounding ? det : 0;
}

double CommonErrorNormalMatrix::commonErrorVariance() const {
  const NormalMatrix s = reduced();
  const double mn = northSum / weight;
  const double me = eastSum / weight;
  const double quadratic =
      (s.eastEast * mn * mn - 2 * s.northEast * mn * me + s.northNorth * me * me) / s.determinant();
  return 1.0 / weight + quadratic;
}

ErrorEllipse RegionEllipse(const NormalMatrix& normal, const LineSigma& sigma) {
  // The covariance sigma^2 (A'A)^-1, scaled to the region.
  const double factor = PointRegionScale(sigma) * sigma.sigmaNm * sigma.sigmaNm;
  const double det = normal.determinant();
  // The 2 by 2 inverse written out: the diagonal terms change places and the off-diagonal one
  // changes sign.
  const double nn = factor * normal.eastEast / det;
  const double ne = -factor * normal.northEast / det;
  const double ee = factor * normal.northNorth / det;
  // Its eigenvalues are the squares of the semi-axes.
  const double mean = (nn + ee) / 2;
  const double half = std::hypot((nn - ee) / 2, ne);
  ErrorEllipse e;
  e.semiMajorNm = std::sqrt(mean + half);
  // For a very thin ellipse rounding can bring mean - half just below 0, where the root would be
  // NaN.
  e.semiMinorNm = std::sqrt(std::max(mean - half, 0.0));
  // Angle of the major axis from north toward east; a circle gives 0.
  double bearing = Degrees(std::atan2(2 * ne, nn - ee) / 2);
  // Half of atan2 runs from -90 to 90, and an axis has two ends: -30 becomes 150, the same axis.
  if (bearing < 0) bearing += 180;
  // A tiny negative angle such as -1e-15 rounds to exactly 180 in the step above; this brings it
  // back to 0.
  if (bearing >= 180) bearing -= 180;
  e.majorAxisBearingDeg = bearing;
  return e;
}

namespace {

// The region of lines of the reference sigma given with this normal matrix
// of the position; infinite axes where it fixes no point.
ErrorEllipse AssumedRegion(const NormalMatrix& normal, double referenceSigmaNm) {
  if (!(normal.determinant() > 0)) {
    ErrorEllipse open;
    open.semiMajorNm = std::numeric_limits<double>::infinity();
    open.semiMinorNm = std::numeric_limits<double>::infinity();
    return open;
  }
  LineSigma sigma;
  sigma.sigmaNm = referenceSigmaNm;
  sigma.assumedNm = referenceSigmaNm;
  return RegionEllipse(normal, sigma);
}

// The lines of the azimuths with their sigmas (none given: kLineSigmaAtSeaNm).
std::vector<PositionLine> AssumedLines(std::span<const double> azimuthsDeg,
                                       std::span<const double> sigmasNm) {
  std::vector<PositionLine> lines;
  for (std::size_t i = 0; i < azimuthsDeg.size(); ++i) {
    // The matrices read azimuth and sigma only, so the intercept can be 0.
    lines.push_back({0, azimuthsDeg[i], i < sigmasNm.size() ? sigmasNm[i] : kLineSigmaAtSeaNm});
  }
  return lines;
}

}  // namespace

ErrorEllipse AssumedErrorEllipse(std::span<const double> azimuthsDeg,
                                 std::span<const double> sigmasNm) {
  const std::vector<PositionLine> lines = AssumedLines(azimuthsDeg, sigmasNm);
  const double reference = ReferenceSigmaNm(lines);
  NormalMatrix normal;
  for (const PositionLine& line : lines) {
    normal.addLine(line.azimuthDeg, RelativeWeight(line, reference));
  }
  return AssumedRegion(normal, reference);
}

ErrorEllipse AssumedCommonErrorEllipse(std::span<const double> azimuthsDeg,
                                       std::span<const double> sigmasNm) {
  const std::vector<PositionLine> lines = AssumedLines(azimuthsDeg, sigmasNm);
  const double reference = ReferenceSigmaNm(lines);
  CommonErrorNormalMatrix normal;
  for (const PositionLine& line : lines) {
    normal.addLine(line.azimuthDeg, RelativeWeight(line, reference));
  }
  // An empty matrix sends AssumedRegion into its infinite branch. The reduced matrix itself could
  // still have a small positive determinant from rounding, which determinant() has already cut to
  // 0.
  if (!(normal.determinant() > 0)) return AssumedRegion(NormalMatrix{}, reference);
  return AssumedRegion(normal.reduced(), reference);
}

bool EllipseHolds(const ErrorEllipse& ellipse, const PlaneOffset& fromCentre) {
  const double bearing = Radians(ellipse.majorAxisBearingDeg);
  const double along =
      fromCentre.northNm * std::cos(bearing) + fromCentre.eastNm * std::sin(bearing);
  const double across =
      -fromCentre.northNm * std::sin(bearing) + fromCentre.eastNm * std::cos(bearing);
  // With no width the ellipse is a segment along its major axis, and the division by semiMinorNm
  // below must be avoided.
  if (ellipse.semiMinorNm <= 0) return across == 0 && std::fabs(along) <= ellipse.semiMajorNm;
  // Infinite axes make both quotients 0, so an open region holds every finite point.
  const double a = along / ellipse.semiMajorNm;
  const double b = across / ellipse.semiMinorNm;
  return a * a + b * b <= 1;
}

}  // namespace sextavo
