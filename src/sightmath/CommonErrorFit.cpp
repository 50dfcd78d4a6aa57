/*
 * Fits north, east and an error c shared by all lines, in two weighted passes: the first gathers
 * the means, the second the deviations from them. In the deviations c cancels, so a two-by-two
 * system gives the point, and c follows from the means. Three lines stop there; four or more go on
 * to a spread, an ellipse and a test of c.
 */
#include "sightmath/CommonErrorFit.h"

#include <cmath>

#include "core/Angles.h"
#include "sightmath/Quantiles.h"

namespace sextavo {

CommonErrorFit FitLinesWithCommonError(std::span<const PositionLine> lines) {
  CommonErrorFit result;
  // Every mean and sum weighted by the lines' relative weights.
  const double reference = ReferenceSigmaNm(lines);
  CommonErrorNormalMatrix normal;
  double meanToward = 0;
  for (const PositionLine& line : lines) {
    const double w = RelativeWeight(line, reference);
    normal.addLine(line.azimuthDeg, w);
    meanToward += w * line.towardNm;
  }
  // Negated so that a NaN determinant also counts as unsolvable; it must come before the divisions
  // by the weight and by det.
  if (lines.size() < 3 || !(normal.determinant() > 0)) return result;
  result.solvable = true;
  meanToward /= normal.weight;
  const double meanNorth = normal.northSum / normal.weight;
  const double meanEast = normal.eastSum / normal.weight;

  // The reduced normal equations: S x = sum w_i (u_i - m) (a_i - mean a).
  const NormalMatrix s = normal.reduced();
  double bn = 0, be = 0;
  for (const PositionLine& line : lines) {
    const double w = RelativeWeight(line, reference);
    const double away = line.towardNm - meanToward;
    bn += w * (std::cos(Radians(line.azimuthDeg)) - meanNorth) * away;
    be += w * (std::sin(Radians(line.azimuthDeg)) - meanEast) * away;
  }
  const double det = s.determinant();
  LinesFit& fit = result.fit;
  fit.offset.northNm = (s.eastEast * bn - s.northEast * be) / det;
  fit.offset.eastNm = (s.northNorth * be - s.northEast * bn) / det;
  const double c = meanToward - meanNorth * fit.offset.northNm - meanEast * fit.offset.eastNm;
  result.error.nm = c;

  double sumOfSquares = 0;
  for (const PositionLine& line : lines) {
    // The line moved back by c, as the point sees it.
    const double residual = ResidualNm(fit.offset, line) + c;
    fit.residualsNm.push_back(residual);
    sumOfSquares += RelativeWeight(line, reference) * residual * residual;
  }
  // Set ahead of the return, so that three lines, which leave no degree of freedom, still carry
  // the assumed sigma.
  fit.sigma.sigmaNm = fit.sigma.assumedNm = reference;
  if (lines.size() < 4) return result;
  const int degrees = static_cast<int>(lines.size()) - 3;
  fit.hasSpread = true;
  fit.sigma = ModelLineSigma(sumOfSquares, degrees, reference);
  fit.ellipse = RegionEllipse(s, fit.sigma);

  CommonError& e = result.error;
  e.tested = true;
  e.standardErrorNm = fit.sigma.spreadNm * std::sqrt(normal.commonErrorVariance());
  // The bound is two-sided: 95 % leaves 2.5 % in each tail, hence the quantile at 0.975. Four
  // lines leave one degree of freedom, where t is about 12.7.
  e.boundNm = StudentTQuantile(1 - (1 - kRegionProbability) / 2, degrees) * e.standardErrorNm;
  e.beyondBound = std::fabs(c) > e.boundNm;
  return result;
}

}  // namespace sextavo
