#pragma once

#include <span>
#include <vector>

#include "sightmath/Fix.h"
#include "sightmath/LineErrorModel.h"

namespace sextavo {

// Lines whose azimuths all lie closer than this to one another or to their
// reciprocals (every pair crossing at less than this angle, degrees) give no
// best fix: along the lines it would be fixed by nothing but the errors.
inline constexpr double kNearParallelDegrees = 5;

// The least-squares point of a set of lines of position, laid off from one
// reference position.
struct LinesFit {
  bool nearParallel = false;  // every pair within kNearParallelDegrees: nothing else is set
  PlaneOffset offset;         // the point, nautical miles from the reference
  // Residual of each line, in the order given, nautical miles: the intercept
  // of that sight worked from the point (positive when its line lies away from
  // the body as seen from the point, negative toward).
  std::vector<double> residualsNm;
  // With more lines than unknowns: the sigma of a line as the error model
  // takes it from their spread sqrt(sum of squared residuals / degrees of
  // freedom), and the model's 95 % region of the point (LineErrorModel.h).
  bool hasSpread = false;
  LineSigma sigma;
  ErrorEllipse ellipse;
};

// The point that minimises the sum of squared distances to the lines, each
// weighted by its relative weight (the normal equations of northing cos Z +
// easting sin Z = towardNm, one per line). Two lines that cross give their
// crossing.
//   Given: at least two lines.
//   Returns: the point with its residuals, and the model's sigma (of a line
//   of the reference sigma) on n - 2 degrees of freedom and 95 % ellipse
//   from three lines on; or nearParallel.
LinesFit FitLines(std::span<const PositionLine> lines);

// The residual of a line from a point (nautical miles from the reference):
// how far the line lies away from its body as seen from the point.
double ResidualNm(const PlaneOffset& at, const PositionLine& line);

// Whether every pair of the lines crosses at less than `degrees`.
bool EveryPairCrossesUnder(std::span<const PositionLine> lines, double degrees);

}  // namespace sextavo
