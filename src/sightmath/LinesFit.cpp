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
  // Normal equations (A'A) x = A'a with the rows (cos Z, sin Z) of A. Some
  // pair crosses at kNearParallelDegrees or more, so the determinant (the sum
  // of sin^2 of the crossing angles of all pairs) is at least sin^2 of it.
  NormalMatrix normal;
  double bn = 0, be = 0;
  for (const PositionLine& line : lines) {
    normal.addLine(line.azimuthDeg);
    bn += std::cos(Radians(line.azimuthDeg)) * line.towardNm;
    be += std::sin(Radians(line.azimuthDeg)) * line.towardNm;
  }
  const double det = normal.determinant();
  fit.offset.northNm = (normal.eastEast * bn - normal.northEast * be) / det;
  fit.offset.eastNm = (normal.northNorth * be - normal.northEast * bn) / det;

  double sumOfSquares = 0;
  for (const PositionLine& line : lines) {
    const double residual = ResidualNm(fit.offset, line);
    fit.residualsNm.push_back(residual);
    sumOfSquares += residual * residual;
  }
  if (lines.size() >= 3) {
    fit.hasSpread = true;
    fit.sigma = ModelLineSigma(sumOfSquares, static_cast<int>(lines.size()) - 2);
    fit.ellipse = RegionEllipse(normal, fit.sigma);
  }
  return fit;
}

}  // namespace sextavo
