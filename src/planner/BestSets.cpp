#include "planner/BestSets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sextavo {

namespace {

constexpr int kLargestSet = 4;

// Calls visit(indices) for every set of `size` indices below n, each in
// ascending order, the sets in lexicographic order.
template <typename Visit>
void ForEachSet(std::size_t n, int size, const Visit& visit) {
  std::array<std::size_t, kLargestSet> index{};
  const auto k = static_cast<std::size_t>(size);
  for (std::size_t i = 0; i < k; ++i) index[i] = i;
  for (;;) {
    visit(std::span<const std::size_t>(index.data(), k));
    // The rightmost index that can still move up, then the ones after it
    // right behind it.
    std::size_t i = k;
    while (i > 0 && index[i - 1] == n - k + (i - 1)) --i;
    if (i == 0) return;
    ++index[i - 1];
    for (std::size_t j = i; j < k; ++j) index[j] = index[j - 1] + 1;
  }
}

// The order of preference of sets that are near enough to the best: the
// faintest member brightest, the smaller sum of magnitudes, the lower body
// numbers.
struct Preference {
  double faintest;
  double sum;
  std::array<BodyNumber, kLargestSet> bodies;  // ascending, the unused places 0 first

  bool operator<(const Preference& other) const {
    if (faintest != other.faintest) return faintest < other.faintest;
    if (sum != other.sum) return sum < other.sum;
    return bodies < other.bodies;
  }
};

Preference PreferenceOf(std::span<const Candidate> candidates, std::span<const std::size_t> set) {
  Preference p{-1e300, 0, {}};
  for (std::size_t k = 0; k < set.size() && k < p.bodies.size(); ++k) {
    const Candidate& c = candidates[set[k]];
    p.faintest = std::max(p.faintest, c.magnitude);
    p.sum += c.magnitude;
    p.bodies[k] = c.body;
  }
  // The unused places (0) sort first; the sets compared are all of one size.
  std::sort(p.bodies.begin(), p.bodies.end());
  return p;
}

}  // namespace

SetFigures FiguresOf(std::span<const double> azimuthsDeg, std::span<const double> sigmasNm) {
  SetFigures f;
  std::vector<double> z;
  for (double a : azimuthsDeg) z.push_back(std::fmod(std::fmod(a, 360.0) + 360.0, 360.0));
  std::sort(z.begin(), z.end());
  double widestGap = z.empty() ? 360 : z.front() + 360 - z.back();
  for (std::size_t i = 1; i < z.size(); ++i) widestGap = std::max(widestGap, z[i] - z[i - 1]);
  f.azimuthSpreadDeg = 360 - widestGap;
  f.commonError = AssumedCommonErrorEllipse(azimuthsDeg, sigmasNm);
  f.independent = AssumedErrorEllipse(azimuthsDeg, sigmasNm);
  return f;
}

double CandidateSigmaNm(const Candidate& candidate, std::span<const KindSigma> ownSigmas) {
  return SigmaOfKind(ownSigmas, KindOfSight(candidate.body, false));
}

BodySet SetOf(std::span<const Candidate> candidates, std::vector<std::size_t> members,
              std::span<const KindSigma> ownSigmas) {
  std::sort(members.begin(), members.end());
  BodySet set;
  set.members = std::move(members);
  CommonErrorNormalMatrix normal;
  std::vector<double> azimuths;
  std::vector<double> sigmas;
  for (std::size_t i : set.members) {
    normal.addLine(candidates[i].azimuthDegrees);
    azimuths.push_back(candidates[i].azimuthDegrees);
    sigmas.push_back(CandidateSigmaNm(candidates[i], ownSigmas));
  }
  set.determinant = normal.determinant();
  set.figures = FiguresOf(azimuths, sigmas);
  return set;
}

std::optional<BodySet> FindBestSet(std::span<const Candidate> candidates, int size,
                                   std::span<const KindSigma> ownSigmas) {
  if (size < 1 || size > kLargestSet || candidates.size() < static_cast<std::size_t>(size)) {
    return std::nullopt;
  }
  // The terms of each candidate's line in B'B, worked out once for all sets.
  std::vector<CommonErrorNormalMatrix> lines(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i)
    lines[i].addLine(candidates[i].azimuthDegrees);
  const auto determinant = [&](std::span<const std::size_t> set) {
    CommonErrorNormalMatrix normal;
    for (std::size_t i : set) {
      normal.position.northNorth += lines[i].position.northNorth;
      normal.position.northEast += lines[i].position.northEast;
      normal.position.eastEast += lines[i].position.eastEast;
      normal.northSum += lines[i].northSum;
      normal.eastSum += lines[i].eastSum;
      normal.lines += 1;
      normal.weight += 1;
    }
    return normal.determinant();
  };
  double largest = 0;
  ForEachSet(candidates.size(), size, [&](std::span<const std::size_t> set) {
    largest = std::max(largest, determinant(set));
  });
  if (!(largest > 0)) return std::nullopt;

  std::optional<std::vector<std::size_t>> best;
  std::optional<Preference> bestPreference;
  ForEachSet(candidates.size(), size, [&](std::span<const std::size_t> set) {
    const double det = determinant(set);
    if (det < kNearBestShare * largest) return;
    const Preference p = PreferenceOf(candidates, set);
    if (bestPreference && !(p < *bestPreference)) return;
    bestPreference = p;
    best = std::vector<std::size_t>(set.begin(), set.end());
  });
  return SetOf(candidates, std::move(*best), ownSigmas);
}

}  // namespace sextavo
