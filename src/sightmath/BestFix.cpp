/*
 * Fits one position to the lines of a series' sights and then judges how far the lines agree. Two
 * lines give only the fix; three or more add redundancy and a common error, exactly three the
 * cocked hat, and four or more the search for a suspect sight. Each early return leaves the later
 * fields of BestFix at their defaults. sightNumbers and lines are filled together, so one index
 * serves both.
 */
#include "sightmath/BestFix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/Angles.h"
#include "sightmath/LineRedundancy.h"

namespace sextavo {

namespace {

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

LinesFix PlaceOnChart(LinesFit fit, const SightRecord& reference) {
  LinesFix fix;
  fix.fit = std::move(fit);
  // Bound after the move, so it refers to the fit now held in fix and not to the emptied
  // parameter.
  const PlaneOffset& at = fix.fit.offset;
  fix.position = OffsetPosition(reference, at);
  fix.distanceNm = std::hypot(at.northNm, at.eastNm);
  // A fix at the reference itself has no direction, so its bearing is set to 0.
  fix.bearingDeg = fix.distanceNm > 0 ? Degrees(FullCircleArcTan(at.eastNm, at.northNm)) : 0;
  return fix;
}

// The spread of a fit as a share of what its lines are assumed to scatter:
// fits of different lines compared alike.
double SpreadShare(const LinesFit& fit) { return fit.sigma.spreadNm / fit.sigma.assumedNm; }

}  // namespace

BestFix ComputeBestFix(const SightRegister& sights, std::span<const double> sigmaNmBySlot) {
  BestFix best;
  const int last = LastSightOfSeries(sights);
  std::vector<PositionLine> lines;
  for (int k = 1; k <= last; ++k) {
    if (sights.slots[k].logReadingNm == 0) continue;
    best.sightNumbers.push_back(k);
    lines.push_back(LineOfSight(sights.slots[k]));
    // Indexed by slot number, so element 0 is not read; a slot past the end keeps the sigma
    // LineOfSight gave it.
    if (static_cast<std::size_t>(k) < sigmaNmBySlot.size()) lines.back().sigmaNm = sigmaNmBySlot[k];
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
  // The fit is still returned, so the caller can see nearParallel, but no position is worked out
  // from it.
  if (all.nearParallel) {
    best.all.fit = std::move(all);
    return best;
  }
  best.reach = ReachOf(reference, all.offset);
  if (best.reach != FixReach::kHolds) return best;
  best.all = PlaceOnChart(std::move(all), reference);
  best.acute = EveryPairCrossesUnder(lines, kAcuteCrossingDegrees);

  if (lines.size() < 3) return best;
  best.redundancy = RedundancyNumbers(lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    best.smallestRevealedErrorNm.push_back(
        SmallestRevealedErrorNm(best.redundancy[i], lines[i].sigmaNm));
  }
  CommonErrorFit common = FitLinesWithCommonError(lines);
  if (common.solvable) {
    // The reach is recorded even when it fails, which tells that case from a common error that
    // could not be solved.
    best.commonErrorReach = ReachOf(reference, common.fit.offset);
    if (best.commonErrorReach == FixReach::kHolds) {
      best.hasCommonError = true;
      best.commonError = common.error;
      best.commonErrorFix = PlaceOnChart(std::move(common.fit), reference);
    }
  }

  if (lines.size() == 3) {
    best.hasCockedHat = true;
    best.cockedHatOpen = !CockedHatSize(lines, best.cockedHatNm);
    // Leaving out one of three would leave two lines, which cross at a point whatever their errors
    // and so cannot judge the third.
    return best;
  }

  // Leave each sight out in turn; the one whose removal lowers the spread most.
  std::size_t candidate = lines.size();
  LinesFit withoutCandidate;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<PositionLine> others = lines;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    LinesFit fit = FitLines(others);
    if (fit.nearParallel || ReachOf(reference, fit.offset) != FixReach::kHolds) continue;
    // An index equal to lines.size() means that no candidate has been found yet.
    if (candidate == lines.size() || SpreadShare(fit) < SpreadShare(withoutCandidate)) {
      candidate = i;
      withoutCandidate = std::move(fit);
    }
  }
  if (candidate == lines.size() || SpreadShare(withoutCandidate) >= SpreadShare(best.all.fit)) {
    return best;
  }
  // Its residual against the spread the others give a line of its sigma.
  const double residual = std::fabs(best.all.fit.residualsNm[candidate]);
  // With a spread of 0.4 nm where 0.8 was assumed, the share is 0.5; a line of sigma 1.2 then gets
  // 0.6 nm, and its residual must exceed 1.8 nm.
  const double othersSpread = SpreadShare(withoutCandidate) * lines[candidate].sigmaNm;
  // The fixed minimum keeps a small residual from being suspected just because the other lines
  // happen to agree closely.
  if (residual > 3 * othersSpread && residual >= kSmallestSuspectResidualNm) {
    best.suspect = best.sightNumbers[candidate];
    // Measured from the fix of the others, unlike the residual tested above, and taken before the
    // next line moves that fit away.
    best.suspectResidualFromOthersNm = ResidualNm(withoutCandidate.offset, lines[candidate]);
    best.withoutSuspect = PlaceOnChart(std::move(withoutCandidate), reference);
  }
  return best;
}

}  // namespace sextavo
