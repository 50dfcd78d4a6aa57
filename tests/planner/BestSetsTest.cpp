// The best three and four: the sets the planner names equal a brute-force
// search written here in its own way (every subset of the size by its bits,
// in the order of Gosper's next-subset step, det(A'A) as
// the sum of sin^2 of the angles between the pairs of lines), over the
// candidates of real twilights and over tables made to tie.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "PlannerTestSupport.h"
#include "core/Constants.h"
#include "planner/BestSets.h"
#include "sightmath/Quantiles.h"

namespace sextavo {
namespace {

using testing::PlanFor;

// The body numbers of the best set of `size` by the rules, found by trying
// every subset of the candidates; empty when there is none.
std::vector<BodyNumber> BruteForceBest(const std::vector<Candidate>& c, int size) {
  const std::size_t n = c.size();
  struct Tried {
    double det;
    std::vector<std::size_t> members;
  };
  std::vector<Tried> sets;
  if (n < static_cast<std::size_t>(size)) return {};
  const std::uint64_t end = std::uint64_t{1} << n;
  for (std::uint64_t bits = (std::uint64_t{1} << size) - 1; bits < end;) {
    Tried t{0, {}};
    for (std::size_t i = 0; i < n; ++i) {
      if (bits >> i & 1) t.members.push_back(i);
    }
    for (std::size_t a = 0; a < t.members.size(); ++a) {
      for (std::size_t b = a + 1; b < t.members.size(); ++b) {
        const double s =
            std::sin((c[t.members[a]].azimuthDegrees - c[t.members[b]].azimuthDegrees) * kPi / 180);
        t.det += s * s;
      }
    }
    sets.push_back(t);
    // The next larger number with as many bits set.
    const std::uint64_t lowest = bits & (~bits + 1);
    const std::uint64_t ripple = bits + lowest;
    bits = ripple | (((bits ^ ripple) >> 2) / lowest);
  }
  double largest = 0;
  for (const Tried& t : sets) largest = std::max(largest, t.det);
  if (largest <= 1e-12) return {};
  std::optional<std::tuple<double, double, std::vector<BodyNumber>>> best;
  for (const Tried& t : sets) {
    if (t.det < 0.98 * largest) continue;
    double faintest = -100, sum = 0;
    std::vector<BodyNumber> bodies;
    for (std::size_t i : t.members) {
      faintest = std::max(faintest, c[i].magnitude);
      sum += c[i].magnitude;
      bodies.push_back(c[i].body);
    }
    std::sort(bodies.begin(), bodies.end());
    const auto key = std::make_tuple(faintest, sum, bodies);
    if (!best || key < *best) best = key;
  }
  return std::get<2>(*best);
}

std::vector<BodyNumber> BodiesOf(const std::vector<Candidate>& c, const std::optional<BestSet>& s) {
  std::vector<BodyNumber> bodies;
  if (!s) return bodies;
  for (std::size_t i : s->members) bodies.push_back(c[i].body);
  std::sort(bodies.begin(), bodies.end());
  return bodies;
}

Candidate Body(BodyNumber body, double azimuth, double magnitude) {
  Candidate c;
  c.body = body;
  c.azimuthDegrees = azimuth;
  c.magnitude = magnitude;
  c.altitudeDegrees = 40;
  return c;
}

// Real twilights: as many candidates as a clear sky gives (two dozen and
// more), every subset tried.
TEST(BestSets, EqualABruteForceSearchOverTheCandidatesOfRealTwilights) {
  const std::tuple<int, int, int, double, double, Twilight> twilights[] = {
      {12, 25, 2026, 50.5, 4, Twilight::kEvening},     {12, 25, 2026, 50.5, 4, Twilight::kMorning},
      {3, 7, 2024, -33.5, -151.2, Twilight::kEvening}, {9, 23, 2027, 0, 30, Twilight::kMorning},
      {5, 15, 2030, -60, 60, Twilight::kEvening},
  };
  for (const auto& [month, day, year, lat, lon, twilight] : twilights) {
    const TwilightPlan plan =
        PlanFor(static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                static_cast<std::int16_t>(year), lat, lon, twilight);
    SCOPED_TRACE(std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year));
    ASSERT_GE(plan.candidates.size(), 10u);
    EXPECT_EQ(BodiesOf(plan.candidates, plan.bestThree), BruteForceBest(plan.candidates, 3));
    EXPECT_EQ(BodiesOf(plan.candidates, plan.bestFour), BruteForceBest(plan.candidates, 4));
  }
}

// Tables made so that the rules after the largest det decide: sets within
// 2 % of it, the faintest member, the sum, the body numbers.
TEST(BestSets, TheRulesAfterTheLargestDetDecideAsTheBruteForceDoes) {
  const std::vector<std::vector<Candidate>> tables = {
      // Three stars 120 degrees apart, and a brighter three 118 and 121
      // apart, within 2 %: the brighter set.
      {Body(10, 0, 2.4), Body(11, 120, 2.4), Body(12, 240, 2.4), Body(20, 2, 1.0),
       Body(21, 120, 1.1), Body(22, 241, 0.9)},
      // The same faintest member: the smaller sum decides.
      {Body(30, 0, 2.0), Body(31, 120, 2.0), Body(32, 240, 2.0), Body(33, 60, 1.0),
       Body(34, 180, 0.5), Body(35, 300, 2.0)},
      // Equal magnitudes and azimuths 180 degrees apart giving equal lines:
      // the lower body numbers.
      {Body(50, 10, 1.5), Body(40, 190, 1.5), Body(60, 130, 1.5), Body(45, 310, 1.5),
       Body(70, 250, 1.5), Body(41, 70, 1.5)},
      // Far from every other: one set only is within 2 %.
      {Body(1, 0, 2.5), Body(2, 90, 2.5), Body(3, 45, -1), Body(4, 50, -1), Body(5, 55, -1)},
      // The Moon's magnitude orders it first among equals.
      {Body(196, 0, -12), Body(100, 0, 2.0), Body(101, 120, 2.0), Body(102, 240, 2.0)},
  };
  for (std::size_t k = 0; k < tables.size(); ++k) {
    SCOPED_TRACE("table " + std::to_string(k));
    std::vector<Candidate> c = tables[k];
    std::stable_sort(c.begin(), c.end(), [](const Candidate& a, const Candidate& b) {
      return a.azimuthDegrees < b.azimuthDegrees;
    });
    for (int size : {3, 4}) {
      EXPECT_EQ(BodiesOf(c, FindBestSet(c, size)), BruteForceBest(c, size)) << size;
    }
  }
  // What the first table picks, as the rules say.
  std::vector<Candidate> first = tables[0];
  EXPECT_EQ(BodiesOf(first, FindBestSet(first, 3)), (std::vector<BodyNumber>{20, 21, 22}));
}

TEST(BestSets, NoneWithTooFewCandidatesOrLinesAllParallel) {
  const std::vector<Candidate> two = {Body(1, 10, 1), Body(2, 100, 1)};
  EXPECT_FALSE(FindBestSet(two, 3));
  const std::vector<Candidate> three = {Body(1, 10, 1), Body(2, 100, 1), Body(3, 220, 1)};
  EXPECT_TRUE(FindBestSet(three, 3));
  EXPECT_FALSE(FindBestSet(three, 4));
  // Azimuths 180 degrees apart give the same line of position.
  const std::vector<Candidate> parallel = {Body(1, 30, 1), Body(2, 210, 1), Body(3, 30, 2)};
  EXPECT_FALSE(FindBestSet(parallel, 3));
}

// Four lines at right angles: A'A is twice the unit matrix, det 4, and the
// 95 % region of a fix from them is a circle of radius
// sqrt(chi-square(2, 95 %) / 2) nautical miles for lines of 1'.
TEST(BestSets, TheEllipseIsThatOfAFixFromTheSetWithLinesOfOneMinute) {
  const std::vector<Candidate> c = {Body(1, 0, 1), Body(2, 90, 1), Body(3, 180, 1),
                                    Body(4, 270, 1)};
  const std::optional<BestSet> best = FindBestSet(c, 4);
  ASSERT_TRUE(best);
  EXPECT_NEAR(best->determinant, 4, 1e-12);
  const double radius = std::sqrt(ChiSquareQuantile(0.95, 2) / 2);
  EXPECT_NEAR(best->ellipse.semiMajorNm, radius, 1e-9);
  EXPECT_NEAR(best->ellipse.semiMinorNm, radius, 1e-9);
  // Three at 120 degrees: det 9/4, a circle of sqrt(chi-square / 1.5).
  const std::vector<Candidate> three = {Body(1, 10, 1), Body(2, 130, 1), Body(3, 250, 1)};
  const std::optional<BestSet> triad = FindBestSet(three, 3);
  ASSERT_TRUE(triad);
  EXPECT_NEAR(triad->determinant, 2.25, 1e-12);
  EXPECT_NEAR(triad->ellipse.semiMajorNm, std::sqrt(ChiSquareQuantile(0.95, 2) / 1.5), 1e-9);
}

}  // namespace
}  // namespace sextavo
