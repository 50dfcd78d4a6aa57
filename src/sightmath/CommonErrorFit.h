#pragma once

#include <span>

#include "sightmath/Fix.h"
#include "sightmath/LinesFit.h"

namespace sextavo {

// The fix allowing for a common error of all lines.
//
// Besides its own error, every line of a series may be off by one error c
// that all share: a dip anomaly, unusual refraction, a personal error, a
// wrong index correction. The model has three unknowns, north, east and c:
// each line is
//   northing cos Z + easting sin Z + c = towardNm,
// a row (cos Z, sin Z, 1). c is in nautical miles, which are minutes of arc
// of altitude: positive when every line lies c toward its body, that is when
// every observed altitude is c too high. Three lines fix the three unknowns
// exactly; four or more give c its standard error on n - 3 degrees of
// freedom, and a test of it.

// What the lines tell of their common error.
struct CommonError {
  double nm = 0;  // c, nautical miles (minutes of arc), positive: altitudes too high
  // Four lines or more: c's standard error from the lines' spread s,
  // s sqrt(the term of c in (B'B)^-1), and its 95 % bound, Student's t of
  // n - 3 degrees of freedom times that error; beyondBound when |c| is
  // larger. Three lines: tested is false and nothing else is set.
  bool tested = false;
  double standardErrorNm = 0;
  double boundNm = 0;
  bool beyondBound = false;
};

// The fit of the three unknowns.
struct CommonErrorFit {
  // False when the lines cannot tell c from the position: fewer than three
  // lines, or fewer than three different azimuths among them. Nothing else
  // is set then.
  bool solvable = false;
  // The point allowing for c and each line's residual from it after c. From
  // four lines on (hasSpread) the model's sigma on n - 3 degrees of freedom
  // and its 95 % region of the point (RegionEllipse of the reduced normal
  // matrix); three lines pass through the point exactly and have neither.
  LinesFit fit;
  CommonError error;
};

// Given the lines, returns their fit with a common error (the least-squares
// solution of the rows (cos Z, sin Z, 1), worked as the lines less their
// mean: the point from the reduced normal matrix, then c = mean towardNm
// less the mean row times the point).
CommonErrorFit FitLinesWithCommonError(std::span<const PositionLine> lines);

}  // namespace sextavo
