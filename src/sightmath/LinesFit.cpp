#include "sightmath/LinesFit.h"

#include <cmath>
#include <cstddef>

#include "core/Angles.h"

namespace sextavo {

bool EveryPairCrossesUnder(std::span<const PositionLine> lines, double degrees) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (CrossingAngle(lines[i].azimuthDeg, lines[j].azimuthDeg) >= degrees) return false;
    }
  }
  return true;
}

double ResidualNm(const PlaneOffset& at, const PositionLine& line) {
  const double reached = at.northNm * std::cos(Radians(line.azimuthDeg)) +
                         at.eastNm * std::sin(Radians(line.azimuthDeg));
  return reached - line.towardNm;
}

LinesFit FitLines(std::span<const PositionLine> lines) {
  LinesFit fit;
  if (EveryPairCrossesUnder(lines, kNearParallelDegrees)) {
    fit.nearParallel = true;
    return fit;
  }
  // Normal equations (A'WA) x = A'Wa with the rows (cos Z, sin Z) of A and
  // the lines' relative weights W. Some pair crosses at kNearParallelDegrees
  // or more, so the determinant (for lines alike the sum of sin^2 of the
  // crossing angles of all pairs) is above 0.
  const double reference = ReferenceSigmaNm(lines);
  NormalMatrix normal;
  double bn = 0, be = 0;
  for (const PositionLine& line : lines) {
    const double w = RelativeWeight(line, reference);
    normal.addLine(line.azimuthDeg, w);
    bn += w * std::cos(Radians(line.azimuthDeg)) * line.towardNm;
    be += w * std::sin(Radians(line.azimuthDeg)) * line.towardNm;
  }
  const double det = normal.determinant();
  fit.offset.northNm = (normal.eastEast * bn - normal.northEast * be) / det;
  fit.offset.eastNm = (normal.northNorth * be - normal.northEast * bn) / det;

  double sumOfSquares = 0;
  for (const PositionLine& line : lines) {
    const double residual = ResidualNm(fit.offset, line);
    fit.residualsNm.push_back(residual);
    sumOfSquares += RelativeWeight(line, reference) * residual * residual;
  }
  fit.sigma.sigmaNm = fit.sigma.assumedNm = reference;
  if (lines.size() >= 3) {
    fit.hasSpread = true;
    fit.sigma = ModelLineSigma(sumOfSquares, static_cast<int>(lines.size()) - 2, reference);
    fit.ellipse = RegionEllipse(normal, fit.sigma);
  }
  return fit;
}

}  // namespace sextavo
