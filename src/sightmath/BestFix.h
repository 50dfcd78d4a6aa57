#pragma once

#include <span>
#include <vector>

#include "sightmath/CommonErrorFit.h"
#include "sightmath/Fix.h"
#include "sightmath/LinesFit.h"
#include "sightmath/SightRegister.h"

namespace sextavo {

// A line is named as suspect only when its residual is at least this far
// (nautical miles). The spread of the others rests on one or two degrees of
// freedom with four or five sights and is often far below the true scatter:
// without this floor, four good sights scattered by 0.3 nm would accuse one
// of them about every other time. A mile is more than good sights at sea
// are off, and far less than the blunders (a misread 5' or 10', a wrong
// star) the navigator must be told of.
inline constexpr double kSmallestSuspectResidualNm = 1.0;

// A least-squares point placed on the chart.
struct LinesFix {
  LinesFit fit;
  Position position;      // of fit.offset from the DR of the last sight
  double distanceNm = 0;  // from the DR of the last sight
  double bearingDeg = 0;  // true, from the DR of the last sight, 0 to 360 (0 when at the DR)
};

// The best fix from all sights of a series, and what it can tell of them.
struct BestFix {
  // Slot numbers of the sights used: every slot 1 to the last sight of the
  // series that holds a sight (log reading not 0), in order.
  std::vector<int> sightNumbers;
  LinesFix all;        // all.fit.residualsNm in the order of sightNumbers
  bool acute = false;  // every pair of lines crosses at less than 20 degrees
  // Not kHolds: no best fix can be given (a sight's intercept, or the fix,
  // lies beyond kLinesReachNm, or the fix beyond a pole); nothing after
  // sightNumbers is set but all.fit.nearParallel.
  FixReach reach = FixReach::kHolds;
  int sightBeyondReach = 0;  // with kInterceptBeyondReach, the first such sight

  // Three sights: the size of the cocked hat, the largest distance between
  // the three crossings (nautical miles); open when two of its lines are
  // parallel.
  bool hasCockedHat = false;
  bool cockedHatOpen = false;
  double cockedHatNm = 0;

  // Four or more sights: the sight whose removal lowers the spread the most,
  // named when its residual is more than three times the spread of the
  // others (and at least kSmallestSuspectResidualNm). 0 when none is named.
  int suspect = 0;
  // The fix of the other sights (residualsNm in their order), and the
  // residual of the suspect's line from it, nautical miles.
  LinesFix withoutSuspect;
  double suspectResidualFromOthersNm = 0;

  // Three sights or more, in the order of sightNumbers: each line's
  // redundancy number and the smallest error the test of a line reveals in
  // it (LineRedundancy.h).
  std::vector<double> redundancy;
  std::vector<double> smallestRevealedErrorNm;

  // Three sights or more whose azimuths can tell a common error of all lines
  // from the position (CommonErrorFit.h): the fix allowing for it
  // (commonErrorFix.fit.residualsNm after c, in the order of sightNumbers)
  // and what the lines tell of c.
  bool hasCommonError = false;
  LinesFix commonErrorFix;
  CommonError commonError;
  // Not kHolds: the lines give that fix, but where the lines' method does
  // not hold (kCrossingBeyondReach: beyond kLinesReachNm of the DR, lines
  // that cannot tell c from the position well; kBeyondAPole: beyond a pole,
  // lines hundreds of miles apart, a typed slip): hasCommonError is false.
  FixReach commonErrorReach = FixReach::kHolds;
};

// The best fix of the register: every sight of the series is a line of
// position laid off from the DR position of the last sight, as the two-line
// fix lays them off, of the sigma assumed for it: sigmaNmBySlot[k] for the
// line of slot k (the navigator's own sigma for the kind of its sight), or
// kLineSigmaAtSeaNm for every line when none are given. Lines of different
// sigmas are weighted (LineErrorModel.h); a suspect is judged against the
// spread the other lines give a line of its own sigma.
//   Given: a register whose series holds at least two sights.
//   Returns: the fit of all sights, its position, the cocked hat of three or
//   the suspect of four or more (a fix of the others beyond the method's
//   reach names none), and from three on each line's check and the fix
//   allowing for a common error; all.nearParallel, or a reach other than
//   kHolds, when no fix can be given.
BestFix ComputeBestFix(const SightRegister& sights, std::span<const double> sigmaNmBySlot = {});

}  // namespace sextavo
