#include "sightmath/BestFix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/Angles.h"

namespace sextavo {

namespace {

bool EveryPairCrossesUnder(std::span<const PositionLine> lines, double degrees) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (CrossingAngle(lines[i].azimuthDeg, lines[j].azimuthDeg) >= degrees) return false;
    }
  }
  return true;
}

double Distance(const PlaneOffset& a, const PlaneOffset& b) {
  return std::hypot(a.northNm - b.northNm, a.eastNm - b.eastNm);
}

// The largest distance between the crossings of three lines; false when two
// of them are parallel.
bool CockedHatSize(std::span<const PositionLine> lines, double& sizeNm) {
  const auto c01 = CrossLines(lines[0], lines[1]);
  const auto c02 = CrossLines(lines[0], lines[2]);
  const auto c12 = CrossLines(lines[1], lines[2]);
  if (!c01 || !c02 || !c12) return false;
  sizeNm = std::max({Distance(*c01, *c02), Distance(*c01, *c12), Distance(*c02, *c12)});
  return true;
}

double Residual(const PlaneOffset& at, const PositionLine& line) {
  const double reached = at.northNm * std::cos(Radians(line.azimuthDeg)) +
                         at.eastNm * std::sin(Radians(line.azimuthDeg));
  return reached - line.towardNm;
}

LinesFix PlaceOnChart(LinesFit fit, const SightRecord& reference) {
  LinesFix fix;
  fix.fit = std::move(fit);
  const PlaneOffset& at = fix.fit.offset;
  fix.position = OffsetPosition(reference, at);
  fix.distanceNm = std::hypot(at.northNm, at.eastNm);
  fix.bearingDeg = fix.distanceNm > 0 ? Degrees(FullCircleArcTan(at.eastNm, at.northNm)) : 0;
  return fix;
}

}  // namespace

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
    const double residual = Residual(fit.offset, line);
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

BestFix ComputeBestFix(const SightRegister& sights) {
  BestFix best;
  const int last = LastSightOfSeries(sights);
  std::vector<PositionLine> lines;
  for (int k = 1; k <= last; ++k) {
    if (sights.slots[k].logReading == 0) continue;
    best.sightNumbers.push_back(k);
    lines.push_back(LineOfSight(sights.slots[k]));
  }
  if (lines.size() < 2) return best;
  for (int k : best.sightNumbers) {
    if (!InterceptWithinReach(sights.slots[k])) {
      best.reach = FixReach::kInterceptBeyondReach;
      best.sightBeyondReach = k;
      return best;
    }
  }

  const SightRecord& reference = sights.slots[last];
  LinesFit all = FitLines(lines);
  if (all.nearParallel) {
    best.all.fit = std::move(all);
    return best;
  }
  best.reach = ReachOf(reference, all.offset);
  if (best.reach != FixReach::kHolds) return best;
  best.all = PlaceOnChart(std::move(all), reference);
  best.acute = EveryPairCrossesUnder(lines, kAcuteCrossingDegrees);

  if (lines.size() == 3) {
    best.hasCockedHat = true;
    best.cockedHatOpen = !CockedHatSize(lines, best.cockedHatNm);
  }
  if (lines.size() < 4) return best;

  // Leave each sight out in turn; the one whose removal lowers the spread most.
  std::size_t candidate = lines.size();
  LinesFit withoutCandidate;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<PositionLine> others = lines;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    LinesFit fit = FitLines(others);
    if (fit.nearParallel || ReachOf(reference, fit.offset) != FixReach::kHolds) continue;
    if (candidate == lines.size() || fit.sigma.spreadNm < withoutCandidate.sigma.spreadNm) {
      candidate = i;
      withoutCandidate = std::move(fit);
    }
  }
  if (candidate == lines.size() || withoutCandidate.sigma.spreadNm >= best.all.fit.sigma.spreadNm) {
    return best;
  }
  const double residual = std::fabs(best.all.fit.residualsNm[candidate]);
  if (residual > 3 * withoutCandidate.sigma.spreadNm && residual >= kSmallestSuspectResidualNm) {
    best.suspect = best.sightNumbers[candidate];
    best.suspectResidualFromOthersNm = Residual(withoutCandidate.offset, lines[candidate]);
    best.withoutSuspect = PlaceOnChart(std::move(withoutCandidate), reference);
  }
  return best;
}

}  // namespace sextavo
