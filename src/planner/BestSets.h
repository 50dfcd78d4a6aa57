#pragma once

#include <optional>
#include <span>
#include <vector>

#include "planner/PlannerCandidates.h"
#include "sightmath/LineErrorModel.h"
#include "sightmath/PersonalError.h"

namespace sextavo {

// How close to the largest det(B'B) a set must come to be among the best:
// within 2 %.
inline constexpr double kNearBestShare = 0.98;

// What a set of bodies would give a fix, for lines of 1' standard error or
// of the navigator's own sigma of their kinds.
struct SetFigures {
  // The arc of the horizon the azimuths take up: 360 less the widest gap
  // between neighbouring azimuths, degrees.
  double azimuthSpreadDeg = 0;
  // The 95 % ellipse of the fix allowing for a common error of all lines
  // (AssumedCommonErrorEllipse), and that of the plain fix with independent
  // errors only (AssumedErrorEllipse).
  ErrorEllipse commonError;
  ErrorEllipse independent;
};

// Given the azimuths of a set (degrees true) and the sigmas of its lines
// (nautical miles, one an azimuth; kLineSigmaAtSeaNm for all when none are
// given), its figures.
SetFigures FiguresOf(std::span<const double> azimuthsDeg, std::span<const double> sigmasNm = {});

// A set of bodies to observe for a fix.
struct BodySet {
  // Indices into the candidates, in their order (of azimuth).
  std::vector<std::size_t> members;
  // det(B'B), B the rows (cos Zn, sin Zn, 1) of the members' lines, the
  // unknowns north, east and a common error of all lines; for three bodies
  // det(B)^2. Sets of one size compared by it are compared by the area of
  // the ellipse of the fix allowing for a common error: det(B'B) is n times
  // the determinant of that fix's normal matrix, and the area goes as
  // 1 / sqrt of the latter. It is 0 for a set with fewer than three
  // different azimuths.
  double determinant = 0;
  SetFigures figures;
};

// Given the candidates, the size of the set (3 or 4) and the navigator's own
// sigmas of the kinds of sight (for the figures only: the choice is by the
// geometry), returns the best set: among every set of that size whose det(B'B) is at least
// kNearBestShare of the largest, the one whose faintest member is brightest,
// then the one with the smaller sum of magnitudes, then the one with the
// lower body numbers (compared in ascending order, the lowest first).
// Nothing when there are fewer candidates than the size, or when every set
// has a det of 0.
std::optional<BodySet> FindBestSet(std::span<const Candidate> candidates, int size,
                                   std::span<const KindSigma> ownSigmas = {});

// The set of the members given (indices into the candidates, each once, in
// any order; kept in the order of the candidates) with its det(B'B) and
// figures (its lines of the sigmas of ownSigmas where their kind has one).
BodySet SetOf(std::span<const Candidate> candidates, std::vector<std::size_t> members,
              std::span<const KindSigma> ownSigmas = {});

// The sigma a candidate's line takes: the navigator's own for its kind
// (star, planet, Moon), else kLineSigmaAtSeaNm.
double CandidateSigmaNm(const Candidate& candidate, std::span<const KindSigma> ownSigmas);

}  // namespace sextavo
