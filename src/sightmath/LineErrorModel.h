#pragma once

#include <span>

#include "sightmath/Fix.h"

namespace sextavo {

// The error model of lines of position, for every region a fix is given:
// each line of position is off by a normal error of its own, independent of
// the others, of the standard deviation assumed for it (PositionLine::
// sigmaNm: kLineSigmaAtSeaNm, or the navigator's own for its kind of
// sight) times one scale for all the lines of a fix.
//
// Lines of different assumed sigmas are weighted by 1 / sigma^2. Their
// weights are taken relative to the reference sigma sigma0 of the lines,
// sqrt(n / sum of 1 / sigma_i^2) (the sigma of a line of the mean weight,
// the assumed sigma itself when all are alike), so that the weights sum to
// n and every figure below is in nautical miles of such a line.
//
// The scale is 1 unless the lines' own spread says that it is larger: the
// spread s^2 = (weighted sum of squared residuals) / nu, with nu = n - 2
// degrees of freedom for n lines fixing a point, is larger than sigma0
// explains when s^2 / sigma0^2 > chi-square(nu, 95 %) / nu. Then sigma is s,
// and the region of the point must allow for s being an estimate from nu
// degrees of freedom: its scale is 2 F(2, nu; 95 %) instead of chi-square(2,
// 95 %). Lines that agree closely keep the assumed sigma: they cannot make
// the fix surer than their sights are.

// The probability with which an error region holds the true position, and
// the level of the test of the spread.
inline constexpr double kRegionProbability = 0.95;

// The sigma of one line (of the mean weight) that the model takes for a fit.
struct LineSigma {
  double sigmaNm = kLineSigmaAtSeaNm;    // nautical miles
  double assumedNm = kLineSigmaAtSeaNm;  // sigma0, the lines' reference sigma
  // The lines spread more than assumedNm explains: sigmaNm is their spread.
  // False: sigmaNm is assumedNm.
  bool fromSpread = false;
  int degreesOfFreedom = 0;  // of the spread: lines less the unknowns fitted
  double spreadNm = 0;       // the lines' own spread s (0 without degrees of freedom)
};

// The model's sigma for a fit whose residuals have the (weighted) sum of
// squares given (nautical miles squared) on degreesOfFreedom (0 or more)
// degrees of freedom, for lines of the reference sigma assumedNm. With none
// the spread says nothing and sigma is assumedNm.
LineSigma ModelLineSigma(double sumOfSquaresNm2, int degreesOfFreedom,
                         double assumedNm = kLineSigmaAtSeaNm);

// The reference sigma of lines, sqrt(n / sum of 1 / sigma_i^2) (above 0 for
// lines of positive sigmas; kLineSigmaAtSeaNm for none), and the relative
// weight of a line of it, (sigma0 / sigma_i)^2.
double ReferenceSigmaNm(std::span<const PositionLine> lines);
double RelativeWeight(const PositionLine& line, double referenceSigmaNm);

// The factor k of the 95 % region of a point fixed by lines with this sigma:
// the points x with (x - fix)' (A'A) (x - fix) <= k sigma^2, A the rows
// (cos Z, sin Z) of the lines. chi-square(2, 95 %) for the assumed sigma,
// 2 F(2, nu; 95 %) for the spread.
double PointRegionScale(const LineSigma& sigma);

// The normal matrix A'A of lines of position (rows cos Z, sin Z), in the
// order north, east.
struct NormalMatrix {
  double northNorth = 0;
  double northEast = 0;
  double eastEast = 0;
  // A line of the azimuth with its relative weight (1 for lines alike).
  void addLine(double azimuthDeg, double weight = 1);
  // The sum of sin^2 of the crossing angles of all pairs of lines.
  double determinant() const { return northNorth * eastEast - northEast * northEast; }
};

// The normal matrix B'B of lines that share one unknown error c besides
// their own (a dip or index error, unusual refraction, a personal error):
// the rows (cos Z, sin Z, 1) of B, the unknowns north, east and c.
// With relative weights w_i (lines of different assumed sigmas) every sum
// is weighted, B'WB, and n is the sum of the weights.
struct CommonErrorNormalMatrix {
  NormalMatrix position;  // A'A, the terms of north and east
  double northSum = 0;    // the sum of cos Z: the term of north and c
  double eastSum = 0;     // the sum of sin Z: the term of east and c
  int lines = 0;          // how many lines
  double weight = 0;      // n, the sum of their weights: the term of c and c
  void addLine(double azimuthDeg, double lineWeight = 1);
  // A'A less (A'1)(1'A) / n: the normal matrix of the position once c is
  // solved for, that of the rows less their mean. Its inverse is the
  // position's block of (B'B)^-1, so the region of the point allowing for c
  // is RegionEllipse of it.
  NormalMatrix reduced() const;
  // det(B'B) = n det(reduced()); for three lines det(B)^2. 0 when the
  // azimuths cannot tell c from the position (fewer than three of them
  // differ, the rounding of that case included).
  double determinant() const;
  // The term of c in (B'B)^-1, the variance of c over sigma^2:
  // 1 / n + m' reduced()^-1 m, m the mean row (cos Z, sin Z). reduced()
  // must have a determinant above 0.
  double commonErrorVariance() const;
};

// An error ellipse of a fix.
struct ErrorEllipse {
  double semiMajorNm = 0;          // nautical miles
  double semiMinorNm = 0;          // nautical miles
  double majorAxisBearingDeg = 0;  // true bearing of the major axis, 0 to 180
};

// The 95 % region of the point of lines with the normal matrix given
// (determinant above 0) and the model's sigma: sigma^2 (A'A)^-1 scaled by
// PointRegionScale.
ErrorEllipse RegionEllipse(const NormalMatrix& normal, const LineSigma& sigma);

// The 95 % ellipse that a fix from lines of these azimuths (degrees true)
// would have with lines of the sigmas given (nautical miles, one for each
// azimuth; kLineSigmaAtSeaNm for all when none are given), as the model
// takes them before any sight is taken. Lines that are all parallel give
// infinite axes.
ErrorEllipse AssumedErrorEllipse(std::span<const double> azimuthsDeg,
                                 std::span<const double> sigmasNm = {});

// The same for a fix allowing for a common error of all lines (three
// lines or more, two or more of them on different azimuths): the region of
// CommonErrorNormalMatrix::reduced(). Azimuths that cannot tell c from the
// position give infinite axes.
ErrorEllipse AssumedCommonErrorEllipse(std::span<const double> azimuthsDeg,
                                       std::span<const double> sigmasNm = {});

// Whether the point `fromCentre` (nautical miles from the ellipse's centre)
// lies inside the ellipse or on its edge.
bool EllipseHolds(const ErrorEllipse& ellipse, const PlaneOffset& fromCentre);

}  // namespace sextavo
