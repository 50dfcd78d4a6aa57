// The best three and four: the sets the planner names equal a brute-force
// search written here in its own way (every subset of the size by its bits,
// in the order of Gosper's next-subset step, det(B'B) of the rows
// (cos Zn, sin Zn, 1) by the rule of Sarrus), over the candidates of real
// twilights and over tables made to tie.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// det(B'B) of the rows (cos Zn, sin Zn, 1) of the members, by the rule of
// Sarrus; with commonError false, det(A'A) of the rows (cos Zn, sin Zn)
// alone, as the planner ranked the sets before it allowed for a common
// error.
double Determinant(const std::vector<Candidate>& c, const std::vector<std::size_t>& members,
                   bool commonError) {
  double m[3][3] = {};
  for (std::size_t i : members) {
    const double row[3] = {std::cos(c[i].azimuthDegrees * kPi / 180),
                           std::sin(c[i].azimuthDegrees * kPi / 180), 1};
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) m[r][k] += row[r] * row[k];
    }
  }
  if (!commonError) return m[0][0] * m[1][1] - m[0][1] * m[1][0];
  return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] -
         m[0][2] * m[1][1] * m[2][0] - m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
}

// The body numbers of the best set of `size` by the rules, found by trying
// every subset of the candidates; empty when there is none.
std::vector<BodyNumber> BruteForceBest(const std::vector<Candidate>& c, int size,
                                       bool commonError = true) {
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
    t.det = Determinant(c, t.members, commonError);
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

std::vector<BodyNumber> BodiesOf(const std::vector<Candidate>& c, const std::optional<BodySet>& s) {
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

// Four lines at right angles: A'A is twice the unit matrix and the mean row
// 0, so det(B'B) = 4 det(A'A) = 16, and both regions of a fix from them are
// the circle of radius sqrt(chi-square(2, 95 %) / 2) nautical miles for
// lines of 1'. Three at 120 degrees: det(B)^2 = (3 sqrt 3 / 2)^2 = 6.75, a
// circle of sqrt(chi-square / 1.5).
TEST(BestSets, TheFiguresAreThoseOfAFixFromTheSetWithLinesOfOneMinute) {
  const std::vector<Candidate> c = {Body(1, 0, 1), Body(2, 90, 1), Body(3, 180, 1),
                                    Body(4, 270, 1)};
  const std::optional<BodySet> best = FindBestSet(c, 4);
  ASSERT_TRUE(best);
  EXPECT_NEAR(best->determinant, 16, 1e-12);
  const double radius = std::sqrt(ChiSquareQuantile(0.95, 2) / 2);
  for (const ErrorEllipse& e : {best->figures.independent, best->figures.commonError}) {
    EXPECT_NEAR(e.semiMajorNm, radius, 1e-9);
    EXPECT_NEAR(e.semiMinorNm, radius, 1e-9);
  }
  EXPECT_NEAR(best->figures.azimuthSpreadDeg, 270, 1e-12);
  const std::vector<Candidate> three = {Body(1, 10, 1), Body(2, 130, 1), Body(3, 250, 1)};
  const std::optional<BodySet> triad = FindBestSet(three, 3);
  ASSERT_TRUE(triad);
  EXPECT_NEAR(triad->determinant, 6.75, 1e-12);
  EXPECT_NEAR(triad->figures.commonError.semiMajorNm, std::sqrt(ChiSquareQuantile(0.95, 2) / 1.5),
              1e-9);
  EXPECT_NEAR(triad->figures.azimuthSpreadDeg, 240, 1e-12);
}

// The spread of azimuths is the arc the set takes up, across north too.
TEST(BestSets, TheSpreadIsTheHorizonLessTheWidestGap) {
  const struct {
    std::vector<double> azimuths;
    double spread;
  } cases[] = {{{102, 108, 173, 202}, 100},
               {{350, 10, 30}, 40},
               {{24, 144, 263}, 239},
               {{0, 90, 180, 270}, 270},
               {{300, 0.5, 120}, 180}};
  for (const auto& c : cases) {
    EXPECT_NEAR(FiguresOf(c.azimuths).azimuthSpreadDeg, c.spread, 1e-12) << c.azimuths[0];
  }
}

// det(A'A) of the rows (cos Zn, sin Zn) cannot tell a set from one with a
// body turned through 180 degrees: 000, 120 and 240 cross as 180, 120 and
// 240 do, and by det(A'A) the brighter 180 would win. A common error of all
// lines moves the fix of the second set, which spans 120 degrees, and not
// that of the first: det(B'B), det(B)^2 with det(B) = sin(Z2 - Z1) +
// sin(Z3 - Z2) + sin(Z1 - Z3), is 6.75 against 0.75 (by hand).
TEST(BestSets, TheSetsAreRankedByTheFixAllowingForACommonError) {
  const std::vector<Candidate> c = {Body(1, 0, 2.0), Body(2, 120, 2.0), Body(4, 180, -1.0),
                                    Body(3, 240, 2.0)};
  const std::optional<BodySet> best = FindBestSet(c, 3);
  ASSERT_TRUE(best);
  EXPECT_EQ(BodiesOf(c, best), (std::vector<BodyNumber>{1, 2, 3}));
  EXPECT_NEAR(best->determinant, 6.75, 1e-9);
  const BodySet oneSide = SetOf(c, {3, 1, 2});
  EXPECT_EQ(oneSide.members, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_NEAR(oneSide.determinant, 0.75, 1e-9);
  EXPECT_NEAR(oneSide.figures.azimuthSpreadDeg, 120, 1e-12);
  // The same lines, so the same ellipse with independent errors only; not
  // the same allowing for a common error.
  EXPECT_NEAR(oneSide.figures.independent.semiMajorNm, best->figures.independent.semiMajorNm, 1e-9);
  EXPECT_GT(oneSide.figures.commonError.semiMajorNm, 2 * best->figures.commonError.semiMajorNm);
}

// How far a common error of 1' in every line moves the plain fix of lines
// of these azimuths (the least squares of the rows cos Zn, sin Zn):
// |(A'A)^-1 A'1|, nautical miles, the 2 x 2 solved by Cramer's rule.
double CommonErrorShiftNm(const std::vector<double>& azimuths) {
  double nn = 0, ne = 0, ee = 0, bn = 0, be = 0;
  for (double z : azimuths) {
    const double c = std::cos(z * kPi / 180);
    const double s = std::sin(z * kPi / 180);
    nn += c * c;
    ne += c * s;
    ee += s * s;
    bn += c;
    be += s;
  }
  const double det = nn * ee - ne * ne;
  return std::hypot((ee * bn - ne * be) / det, (nn * be - ne * bn) / det);
}

// 40 N 70 W on the evening of 15 March 2027. Ranked by det(A'A), the best
// four were Mars, Jupiter, Sirius and Rigel, within 100 degrees of azimuth,
// and a common 1' error moved their fix 1.3 nm. Ranked allowing for it,
// the best four spread over 240 degrees and more, and the best three as
// near 240 as three bodies within 2 % of the best come (an even triangle
// spreads over 240 exactly, and no three over more); a common 1' error
// moves the fix of either by 0.2 nm at most.
TEST(BestSets, AtFortyNorthSeventyWestTheBestSetsSpreadAroundTheSky) {
  const TwilightPlan plan = PlanFor(3, 15, 2027, 40, 70, Twilight::kEvening);
  ASSERT_GE(plan.candidates.size(), 20u);
  const auto azimuthsOf = [&](const std::vector<BodyNumber>& bodies) {
    std::vector<double> z;
    for (BodyNumber b : bodies) {
      for (const Candidate& c : plan.candidates) {
        if (c.body == b) z.push_back(c.azimuthDegrees);
      }
    }
    return z;
  };
  for (int size : {3, 4}) {
    SCOPED_TRACE(size);
    const std::optional<BodySet>& set = size == 3 ? plan.bestThree : plan.bestFour;
    ASSERT_TRUE(set);
    const std::vector<BodyNumber> bodies = BodiesOf(plan.candidates, set);
    EXPECT_EQ(bodies, BruteForceBest(plan.candidates, size));
    const std::vector<double> now = azimuthsOf(bodies);
    const std::vector<BodyNumber> before = BruteForceBest(plan.candidates, size, false);
    const std::vector<double> then = azimuthsOf(before);
    const double shiftNow = CommonErrorShiftNm(now);
    const double shiftThen = CommonErrorShiftNm(then);
    EXPECT_LE(shiftNow, 0.2);
    EXPECT_GT(shiftThen, 1.0) << "by det(A'A) alone, one side of the sky";
    EXPECT_GE(set->figures.azimuthSpreadDeg, size == 3 ? 230 : 240);
    std::printf(
        "best %d: by det(A'A) spread %.0f deg, a common 1' moves the fix %.2f nm; "
        "allowing for it spread %.0f deg, %.2f nm\n",
        size, FiguresOf(then).azimuthSpreadDeg, shiftThen, set->figures.azimuthSpreadDeg, shiftNow);
  }
}

}  // namespace
}  // namespace sextavo
