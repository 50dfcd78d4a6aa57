#pragma once

#include <span>
#include <vector>

#include "sightmath/Fix.h"
#include "sightmath/LineErrorModel.h"
#include "sightmath/SightRegister.h"

namespace sextavo {

// Lines whose azimuths all lie closer than this to one another or to their
// reciprocals (every pair crossing at less than this angle, degrees) give no
// best fix: along the lines it would be fixed by nothing but the errors.
inline constexpr double kNearParallelDegrees = 5;

// A line is named as suspect only when its residual is at least this far
// (nautical miles). The spread of the others rests on one or two degrees of
// freedom with four or five sights and is often far below the true scatter:
// without this floor, four good sights scattered by 0.3 nm would accuse one
// of them about every other time. A mile is more than good sights at sea
// are off, and far less than the blunders (a misread 5' or 10', a wrong
// star) the navigator must be told of.
inline constexpr double kSmallestSuspectResidualNm = 1.0;

// The least-squares point of a set of lines of position, laid off from one
// reference position.
struct LinesFit {
  bool nearParallel = false;  // every pair within kNearParallelDegrees: nothing else is set
  PlaneOffset offset;         // the point, nautical miles from the reference
  // Residual of each line, in the order given, nautical miles: the intercept
  // of that sight worked from the point (positive when its line lies away from
  // the body as seen from the point, negative toward).
  std::vector<double> residualsNm;
  // With three or more lines: the sigma of a line as the error model takes
  // it from their spread sqrt(sum of squared residuals / (n - 2)), and the
  // model's 95 % region of the point (LineErrorModel.h).
  bool hasSpread = false;
  LineSigma sigma;
  ErrorEllipse ellipse;
};

// The point that minimises the sum of squared distances to the lines (the
// normal equations of northing cos Z + easting sin Z = towardNm, one per
// line). Two lines that cross give their crossing.
//   Given: at least two lines.
//   Returns: the point with its residuals, and the model's sigma and 95 %
//   ellipse from three lines on; or nearParallel.
LinesFit FitLines(std::span<const PositionLine> lines);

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
};

// The best fix of the register: every sight of the series is a line of
// position laid off from the DR position of the last sight, as the two-line
// fix lays them off.
//   Given: a register whose series holds at least two sights.
//   Returns: the fit of all sights, its position, the cocked hat of three or
//   the suspect of four or more (a fix of the others beyond the method's
//   reach names none); all.nearParallel, or a reach other than kHolds, when
//   no fix can be given.
BestFix ComputeBestFix(const SightRegister& sights);

}  // namespace sextavo
