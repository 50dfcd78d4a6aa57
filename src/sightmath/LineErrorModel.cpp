#include "sightmath/LineErrorModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Angles.h"
#include "sightmath/Quantiles.h"

namespace sextavo {

LineSigma ModelLineSigma(double sumOfSquaresNm2, int degreesOfFreedom) {
  LineSigma sigma;
  sigma.degreesOfFreedom = std::max(degreesOfFreedom, 0);
  if (sigma.degreesOfFreedom == 0) return sigma;
  const double nu = sigma.degreesOfFreedom;
  const double spread2 = std::max(sumOfSquaresNm2, 0.0) / nu;
  sigma.spreadNm = std::sqrt(spread2);
  const double explained = ChiSquareQuantile(kRegionProbability, sigma.degreesOfFreedom) / nu;
  if (spread2 > explained * kLineSigmaAtSeaNm * kLineSigmaAtSeaNm) {
    sigma.fromSpread = true;
    sigma.sigmaNm = sigma.spreadNm;
  }
  return sigma;
}

double PointRegionScale(const LineSigma& sigma) {
  if (sigma.fromSpread) return 2 * FQuantileTwoAnd(kRegionProbability, sigma.degreesOfFreedom);
  return ChiSquareQuantile(kRegionProbability, 2);
}

void NormalMatrix::addLine(double azimuthDeg) {
  const double c = std::cos(Radians(azimuthDeg));
  const double s = std::sin(Radians(azimuthDeg));
  northNorth += c * c;
  northEast += c * s;
  eastEast += s * s;
}

void CommonErrorNormalMatrix::addLine(double azimuthDeg) {
  position.addLine(azimuthDeg);
  northSum += std::cos(Radians(azimuthDeg));
  eastSum += std::sin(Radians(azimuthDeg));
  ++lines;
}

NormalMatrix CommonErrorNormalMatrix::reduced() const {
  NormalMatrix s = position;
  if (lines == 0) return s;
  s.northNorth -= northSum * northSum / lines;
  s.northEast -= northSum * eastSum / lines;
  s.eastEast -= eastSum * eastSum / lines;
  return s;
}

double CommonErrorNormalMatrix::determinant() const {
  // Lines on two azimuths only leave rounding: some 1e-16. Three lines
  // within 2.5 degrees of one another's azimuths give 7e-9.
  constexpr double kRounding = 1e-12;
  const double det = lines * reduced().determinant();
  return det > kRounding ? det : 0;
}

double CommonErrorNormalMatrix::commonErrorVariance() const {
  const NormalMatrix s = reduced();
  const double mn = northSum / lines;
  const double me = eastSum / lines;
  const double quadratic =
      (s.eastEast * mn * mn - 2 * s.northEast * mn * me + s.northNorth * me * me) / s.determinant();
  return 1.0 / lines + quadratic;
}

ErrorEllipse RegionEllipse(const NormalMatrix& normal, const LineSigma& sigma) {
  // The covariance sigma^2 (A'A)^-1, scaled to the region.
  const double factor = PointRegionScale(sigma) * sigma.sigmaNm * sigma.sigmaNm;
  const double det = normal.determinant();
  const double nn = factor * normal.eastEast / det;
  const double ne = -factor * normal.northEast / det;
  const double ee = factor * normal.northNorth / det;
  // Its eigenvalues are the squares of the semi-axes.
  const double mean = (nn + ee) / 2;
  const double half = std::hypot((nn - ee) / 2, ne);
  ErrorEllipse e;
  e.semiMajorNm = std::sqrt(mean + half);
  e.semiMinorNm = std::sqrt(std::max(mean - half, 0.0));
  // Angle of the major axis from north toward east; a circle gives 0.
  double bearing = Degrees(std::atan2(2 * ne, nn - ee) / 2);
  if (bearing < 0) bearing += 180;
  if (bearing >= 180) bearing -= 180;
  e.majorAxisBearingDeg = bearing;
  return e;
}

namespace {

// The region of lines of kLineSigmaAtSeaNm with this normal matrix of the
// position; infinite axes where it fixes no point.
ErrorEllipse AssumedRegion(const NormalMatrix& normal) {
  if (!(normal.determinant() > 0)) {
    ErrorEllipse open;
    open.semiMajorNm = std::numeric_limits<double>::infinity();
    open.semiMinorNm = std::numeric_limits<double>::infinity();
    return open;
  }
  return RegionEllipse(normal, LineSigma{});
}

}  // namespace

ErrorEllipse AssumedErrorEllipse(std::span<const double> azimuthsDeg) {
  NormalMatrix normal;
  for (double z : azimuthsDeg) normal.addLine(z);
  return AssumedRegion(normal);
}

ErrorEllipse AssumedCommonErrorEllipse(std::span<const double> azimuthsDeg) {
  CommonErrorNormalMatrix normal;
  for (double z : azimuthsDeg) normal.addLine(z);
  if (!(normal.determinant() > 0)) return AssumedRegion(NormalMatrix{});
  return AssumedRegion(normal.reduced());
}

bool EllipseHolds(const ErrorEllipse& ellipse, const PlaneOffset& fromCentre) {
  const double bearing = Radians(ellipse.majorAxisBearingDeg);
  const double along =
      fromCentre.northNm * std::cos(bearing) + fromCentre.eastNm * std::sin(bearing);
  const double across =
      -fromCentre.northNm * std::sin(bearing) + fromCentre.eastNm * std::cos(bearing);
  if (ellipse.semiMinorNm <= 0) return across == 0 && std::fabs(along) <= ellipse.semiMajorNm;
  const double a = along / ellipse.semiMajorNm;
  const double b = across / ellipse.semiMinorNm;
  return a * a + b * b <= 1;
}

}  // namespace sextavo
