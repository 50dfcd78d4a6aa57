#pragma once

#include <optional>
#include <span>
#include <vector>

#include "planner/PlannerCandidates.h"
#include "sightmath/LineErrorModel.h"

namespace sextavo {

// How close to the largest det(A'A) a set must come to be among the best:
// within 2 %.
inline constexpr double kNearBestShare = 0.98;

// The best set of bodies to observe for a fix.
struct BestSet {
  // Indices into the candidates, in their order (of azimuth).
  std::vector<std::size_t> members;
  // det(A'A), A the rows (cos Zn, sin Zn) of the members' lines: the sum of
  // sin^2 of the angles between the pairs of lines. The least-squares fix of
  // lines with equal errors has an error ellipse whose area goes as
  // 1 / sqrt(det), so the largest det is the smallest ellipse.
  double determinant = 0;
  // The 95 % ellipse a fix from these lines would have with lines of 1'
  // standard error (AssumedErrorEllipse).
  ErrorEllipse ellipse;
};

// Given the candidates and the size of the set (3 or 4), returns the best
// set: among every set of that size whose det(A'A) is at least
// kNearBestShare of the largest, the one whose faintest member is brightest,
// then the one with the smaller sum of magnitudes, then the one with the
// lower body numbers (compared in ascending order, the lowest first).
// Nothing when there are fewer candidates than the size, or when every set
// has a det of 0 (all the lines parallel).
std::optional<BestSet> FindBestSet(std::span<const Candidate> candidates, int size);

}  // namespace sextavo
