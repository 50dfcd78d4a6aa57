#include "planner/BestSets.h"

#include <algorithm>
#include <array>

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

std::optional<BestSet> FindBestSet(std::span<const Candidate> candidates, int size) {
  if (size < 1 || size > kLargestSet || candidates.size() < static_cast<std::size_t>(size)) {
    return std::nullopt;
  }
  // The terms of each candidate's line in A'A, worked out once for all sets.
  std::vector<NormalMatrix> lines(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i)
    lines[i].addLine(candidates[i].azimuthDegrees);
  const auto determinant = [&](std::span<const std::size_t> set) {
    NormalMatrix normal;
    for (std::size_t i : set) {
      normal.northNorth += lines[i].northNorth;
      normal.northEast += lines[i].northEast;
      normal.eastEast += lines[i].eastEast;
    }
    return normal.determinant();
  };
  double largest = 0;
  ForEachSet(candidates.size(), size, [&](std::span<const std::size_t> set) {
    largest = std::max(largest, determinant(set));
  });
  if (!(largest > 0)) return std::nullopt;

  std::optional<BestSet> best;
  std::optional<Preference> bestPreference;
  ForEachSet(candidates.size(), size, [&](std::span<const std::size_t> set) {
    const double det = determinant(set);
    if (det < kNearBestShare * largest) return;
    const Preference p = PreferenceOf(candidates, set);
    if (bestPreference && !(p < *bestPreference)) return;
    bestPreference = p;
    best = BestSet{{set.begin(), set.end()}, det, {}};
  });
  std::vector<double> azimuths;
  for (std::size_t i : best->members) azimuths.push_back(candidates[i].azimuthDegrees);
  best->ellipse = AssumedErrorEllipse(azimuths);
  return best;
}

}  // namespace sextavo
