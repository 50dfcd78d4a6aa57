// The arithmetic of a run of sights: the line of Ho - Hc in time, the
// residual of each reading from the line of the others, the drop rule and
// the sight at the mean time.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/Angles.h"
#include "sightmath/ComputedAltitude.h"
#include "sightmath/JulianDay.h"
#include "sightmath/RunOfSights.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

// Sums of a few products of tenths: exact to far below this, minutes of arc.
constexpr double kExact = 1e-12;

std::vector<RunPoint> OnLine(const std::vector<double>& minutes, double a, double b,
                             double meanMinutes) {
  std::vector<RunPoint> points;
  for (double t : minutes) points.push_back({t, a + b * (t - meanMinutes)});
  return points;
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return sum / static_cast<double>(v.size());
}

TEST(RunFit, TwoReadingsGiveTheirMean) {
  const RunPoint two[] = {{0, -3.2}, {1.5, -2.4}};
  const RunFit fit = FitRun(two);
  EXPECT_EQ(fit.dropped, -1);
  EXPECT_FALSE(fit.line.sloped);
  EXPECT_NEAR(fit.line.interceptArcmin, -2.8, kExact);
  EXPECT_EQ(fit.line.rateArcminPerMinute, 0);
  EXPECT_NEAR(fit.line.meanMinutes, 0.75, kExact);
  // One degree of freedom: the spread of two is their difference over root 2.
  EXPECT_EQ(fit.line.sigma.degreesOfFreedom, 1);
  EXPECT_NEAR(fit.line.sigma.spreadNm, 0.8 / std::sqrt(2.0), kExact);
  // Each is measured from the other.
  ASSERT_EQ(fit.residualsArcmin.size(), 2u);
  EXPECT_NEAR(fit.residualsArcmin[0], -0.8, kExact);
  EXPECT_NEAR(fit.residualsArcmin[1], 0.8, kExact);
}

TEST(RunFit, ReadingsOnAStraightLineHaveNoSpreadAndNoneIsDropped) {
  struct Case {
    const char* what;
    std::vector<double> minutes;
    double a, b;  // minutes of arc, and per minute of time
  };
  const Case cases[] = {
      {"three, flat", {0, 1, 2}, 1.5, 0},
      {"four, rising", {0, 1.25, 2, 3.5}, -4.0, 0.25},
      {"five a minute apart, falling fast", {0, 1, 2, 3, 4}, 12.3, -1.7},
      {"five unevenly, typed out of order", {3.1, 0, 0.4, 7.75, 2}, -0.6, 0.05},
      {"ten over half an hour", {0, 3, 6.5, 9, 12, 15, 18.2, 21, 25, 30}, 55.0, 0.4},
      {"six over midnight", {-2, -1, 0, 1, 2, 3}, 0.0, -0.33},
  };
  for (const Case& c : cases) {
    const std::vector<RunPoint> points = OnLine(c.minutes, c.a, c.b, Mean(c.minutes));
    const RunFit fit = FitRun(points);
    EXPECT_EQ(fit.dropped, -1) << c.what;
    EXPECT_TRUE(fit.line.sloped) << c.what;
    EXPECT_NEAR(fit.line.interceptArcmin, c.a, 1e-9) << c.what;
    EXPECT_NEAR(fit.line.rateArcminPerMinute, c.b, 1e-9) << c.what;
    EXPECT_NEAR(fit.line.sigma.spreadNm, 0, 1e-9) << c.what;
    EXPECT_EQ(fit.line.sigma.degreesOfFreedom, static_cast<int>(points.size()) - 2) << c.what;
    for (double r : fit.residualsArcmin) EXPECT_NEAR(r, 0, 1e-9) << c.what;
  }
}

// Five readings a minute apart with a little scatter (tenths of a minute)
// about a slope, one of them spoiled.
std::vector<RunPoint> FiveWithBlunder(int spoiled, double blunder) {
  const double scatter[] = {0.2, -0.1, 0.0, 0.1, -0.2};
  std::vector<RunPoint> points;
  for (int i = 0; i < 5; ++i) {
    points.push_back({static_cast<double>(i), -2.0 + 0.12 * i + scatter[i]});
  }
  points[static_cast<std::size_t>(spoiled)].interceptArcmin += blunder;
  return points;
}

TEST(RunFit, AThreeMinuteBlunderAmongFiveIsDroppedAndTheResultIsTheFitOfTheOthers) {
  for (int spoiled = 0; spoiled < 5; ++spoiled) {
    for (double blunder : {3.0, -3.0}) {
      const std::vector<RunPoint> points = FiveWithBlunder(spoiled, blunder);
      const RunFit fit = FitRun(points);
      ASSERT_EQ(fit.dropped, spoiled) << spoiled << " " << blunder;
      std::vector<RunPoint> others = points;
      others.erase(others.begin() + spoiled);
      const RunLine four = FitRunLine(others);
      EXPECT_EQ(fit.line.readings, 4);
      EXPECT_DOUBLE_EQ(fit.line.interceptArcmin, four.interceptArcmin);
      EXPECT_DOUBLE_EQ(fit.line.rateArcminPerMinute, four.rateArcminPerMinute);
      EXPECT_DOUBLE_EQ(fit.line.meanMinutes, four.meanMinutes);
      EXPECT_DOUBLE_EQ(fit.line.sigma.spreadNm, four.sigma.spreadNm);
      // The spoiled reading lies its blunder off the others' line, within
      // their scatter.
      EXPECT_NEAR(fit.residualsArcmin[static_cast<std::size_t>(spoiled)], blunder, 0.5);
      // The kept ones are measured from the other kept ones: the blunder
      // pulls none of them.
      for (int i = 0; i < 5; ++i) {
        if (i == spoiled) continue;
        EXPECT_LT(std::fabs(fit.residualsArcmin[static_cast<std::size_t>(i)]), 0.6)
            << spoiled << " " << i;
      }
    }
  }
}

// Without a drop, each residual is the reading's distance from the line of
// all the others.
TEST(RunFit, EachResidualIsTheDistanceFromTheLineOfTheOthers) {
  const std::vector<RunPoint> points = {{0, 1.0}, {1, 1.4}, {2.5, 0.7}, {3, 1.3}, {4.2, 0.9}};
  const RunFit fit = FitRun(points);
  ASSERT_EQ(fit.dropped, -1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    std::vector<RunPoint> others = points;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_NEAR(fit.residualsArcmin[i],
                points[i].interceptArcmin - FitRunLine(others).at(points[i].minutes), kExact)
        << i;
  }
  // Three readings: each of the other two gives their mean.
  const std::vector<RunPoint> three = {{0, 1.0}, {1, 2.0}, {2, 3.0}};
  const RunFit fitOfThree = FitRun(three);
  EXPECT_NEAR(fitOfThree.residualsArcmin[0], 1.0 - 2.5, kExact);
  EXPECT_NEAR(fitOfThree.residualsArcmin[1], 0.0, kExact);
  EXPECT_NEAR(fitOfThree.residualsArcmin[2], 3.0 - 1.5, kExact);
}

// A good reading at the end of the run, a little apart from the others,
// lies far from the line of the others when the blunder next to it tilts
// that line: the largest distance from the others' line would accuse it.
// The drop rule takes the reading whose removal lowers the sum of squares
// the most, the blunder.
TEST(RunFit, TheBlunderIsDroppedNotTheGoodReadingAtTheEndThatItsLinePassesBy) {
  const std::vector<RunPoint> points = {{0, 0}, {1.5, 3}, {2, 0}, {2.5, 0}, {3, 0}};
  std::vector<double> plainDistance;
  for (std::size_t i = 0; i < points.size(); ++i) {
    std::vector<RunPoint> others = points;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    plainDistance.push_back(
        std::fabs(points[i].interceptArcmin - FitRunLine(others).at(points[i].minutes)));
  }
  EXPECT_NEAR(plainDistance[0], 4.8, 1e-9) << "the end reading stands farthest out";
  EXPECT_NEAR(plainDistance[1], 3.0, 1e-9);
  EXPECT_EQ(FitRun(points).dropped, 1);
}

TEST(RunFit, NothingIsDroppedFromFewerThanFourReadings) {
  const std::vector<RunPoint> three = {{0, 0.1}, {1, 3.1}, {2, -0.1}};
  const RunFit fit = FitRun(three);
  EXPECT_EQ(fit.dropped, -1);
  EXPECT_EQ(fit.line.readings, 3);
}

// The floor of the rule: readings that agree exactly give a standard error
// of 0, and only the distance decides.
TEST(RunFit, AReadingIsDroppedOnlyBeyondTheSmallestDistance) {
  struct Case {
    double off;  // minutes of arc from the line of the others
    bool dropped;
  };
  const Case cases[] = {{1.2, false}, {-1.25, false}, {1.35, true}, {-1.4, true}, {20, true}};
  for (const Case& c : cases) {
    std::vector<RunPoint> points = OnLine({0, 1, 2, 3, 4, 5}, 0.4, 0.1, 2.5);
    points[3].interceptArcmin += c.off;
    EXPECT_EQ(FitRun(points).dropped, c.dropped ? 3 : -1) << c.off;
  }
}

// Twice the others' standard error of prediction: a reading 2' off is kept
// when the others scatter by a minute, dropped when they scatter by tenths.
TEST(RunFit, AReadingWithinTwiceTheOthersPredictionErrorIsKept) {
  const std::vector<double> minutes = {0, 1, 2, 3, 4};
  for (auto [scatter, dropped] : {std::pair{1.0, false}, {0.1, true}}) {
    const double offsets[] = {scatter, -scatter, 0, scatter, -scatter};
    std::vector<RunPoint> points;
    for (int i = 0; i < 5; ++i) points.push_back({minutes[i], offsets[i]});
    points[2].interceptArcmin = 2.0;
    const RunFit fit = FitRun(points);
    EXPECT_EQ(fit.dropped, dropped ? 2 : -1) << scatter;
  }
}

TEST(RunFit, ReadingsAllAtOneTimeGiveTheirMean) {
  const std::vector<RunPoint> points = {{1, 0.2}, {1, -0.2}, {1, 0.1}, {1, -0.1}};
  const RunFit fit = FitRun(points);
  EXPECT_FALSE(fit.line.sloped);
  EXPECT_NEAR(fit.line.interceptArcmin, 0, kExact);
  EXPECT_EQ(fit.line.sigma.degreesOfFreedom, 3);
  EXPECT_EQ(fit.dropped, -1);
  for (double r : fit.residualsArcmin) EXPECT_TRUE(std::isfinite(r));
}

// A normal variate from a generator whose sequence the standard fixes
// (Box-Muller on two uniforms of 53 bits), so that the rates below are the
// same on every machine.
class Normal {
 public:
  explicit Normal(std::uint64_t seed) : bits_(seed) {}
  double uniform() { return static_cast<double>(bits_() >> 11) * 0x1.0p-53; }
  double operator()() {
    const double u = 1 - uniform();  // in (0, 1]
    const double v = uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(kTwoPi * v);
  }

 private:
  std::mt19937_64 bits_;
};

// 20,000 runs of five readings a minute or so apart (each up to 10 s early
// or late), on a slope of up to 0.3' a minute either way, scattered by 0.3'.
TEST(RunFitSimulation, GoodRunsKeepTheirReadingsAndBlundersAreDropped) {
  constexpr int kRuns = 20000;
  constexpr double kScatterArcmin = 0.3;
  constexpr double kBlunderArcmin = 3.0;
  Normal normal(20240307);
  int goodRunsDropped = 0;
  int blundersDropped = 0;
  for (int run = 0; run < kRuns; ++run) {
    const double rate = 0.3 * (2 * normal.uniform() - 1);
    std::vector<RunPoint> good;
    for (int i = 0; i < 5; ++i) {
      const double t = i + (2 * normal.uniform() - 1) / 6;
      good.push_back({t, 1.5 + rate * t + kScatterArcmin * normal()});
    }
    goodRunsDropped += FitRun(good).dropped >= 0;

    std::vector<RunPoint> spoiled = good;
    for (RunPoint& p : spoiled)
      p.interceptArcmin = 1.5 + rate * p.minutes + kScatterArcmin * normal();
    const int which = static_cast<int>(normal.uniform() * 5);
    spoiled[static_cast<std::size_t>(which)].interceptArcmin +=
        normal.uniform() < 0.5 ? kBlunderArcmin : -kBlunderArcmin;
    blundersDropped += FitRun(spoiled).dropped == which;
  }
  const double falseRate = static_cast<double>(goodRunsDropped) / kRuns;
  const double foundRate = static_cast<double>(blundersDropped) / kRuns;
  EXPECT_LE(falseRate, 0.02);
  EXPECT_GE(foundRate, 0.99);
  RecordProperty("good_runs_with_a_reading_dropped", std::to_string(falseRate));
  RecordProperty("blunders_dropped", std::to_string(foundRate));
  std::printf("good runs with a reading dropped %.4f, 3' blunders dropped %.4f\n", falseRate,
              foundRate);
}

TEST(RunTime, MinutesFromTheFirstReadingCrossMidnight) {
  struct Case {
    double first, other, minutes;
  };
  const Case cases[] = {
      {10, 10.5, 30}, {10.5, 10, -30}, {23.95, 0.05, 6}, {0.05, 23.95, -6},
      {12, 0, 720},   {0, 12, 720},    {20.6, 20.6, 0},  {6, 22, -480},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MinutesFromFirstReading(c.first, c.other), c.minutes, 1e-9)
        << c.first << " " << c.other;
  }
}

TEST(RunTime, AnInstantPastMidnightIsOnTheNextDayAndYear) {
  RunObservation o;
  o.date = DateOfNumbers(2026, 12, 31);
  o.midnightJulianDay = MidnightJulianDay(o.date);
  const RunInstant before = InstantOfRun(o, 23.9, 3);  // 23:57
  EXPECT_EQ(before.year, 2026);
  EXPECT_NEAR(before.utHours, 23.95, 1e-12);
  const RunInstant after = InstantOfRun(o, 23.9, 9);  // 00:03 on 1 January
  EXPECT_EQ(after.year, 2027);
  EXPECT_EQ(after.midnightJulianDay, MidnightJulianDay(1, 1, 2027));
  EXPECT_NEAR(after.utHours, 0.05, 1e-12);
  EXPECT_NEAR((after.julianDay() - before.julianDay()) * 1440, 6, 1e-6);
  o.date = DateOfNumbers(2027, 1, 1);
  o.midnightJulianDay = MidnightJulianDay(o.date);
  const RunInstant earlier = InstantOfRun(o, 0.05, -6);
  EXPECT_EQ(earlier.year, 2026);
  EXPECT_EQ(earlier.midnightJulianDay, MidnightJulianDay(12, 31, 2026));
  EXPECT_NEAR(earlier.utHours, 23.95, 1e-12);
}

TEST(ShipsRun, TheRateOfTheRunTowardTheBody) {
  struct Case {
    double speed, course, azimuth, rate;
  };
  const Case cases[] = {
      {12, 90, 90, 0.2}, {12, 270, 90, -0.2}, {6, 0, 90, 0}, {6, 45, 0, 0.1 / std::sqrt(2.0) * 1},
      {0, 123, 45, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RateOfShipsRun(c.speed, c.course, c.azimuth), c.rate, 1e-12)
        << c.speed << " " << c.course << " " << c.azimuth;
  }
  const SightRecord earlier{100, 40, 30, 2460376.5, 200, 0, 0};
  // The Julian day holds a time to some microseconds.
  EXPECT_NEAR(*SpeedSinceSight(earlier, 112, 2460376.5 + 2.0 / 24), 6.0, 1e-6);
  EXPECT_NEAR(*SpeedSinceSight(earlier, 100, 2460376.6), 0.0, 1e-12);
  EXPECT_FALSE(SpeedSinceSight(earlier, 112, 2460376.5).has_value());
  EXPECT_FALSE(SpeedSinceSight(earlier, 112, 2460376.4).has_value());
  const SightRecord typed{100, 40, 30, 0, 197, 0, 0};
  EXPECT_FALSE(SpeedSinceSight(typed, 112, 2460376.5).has_value());
}

// The almanac of the program, its planet files from the source tree, no
// star cache written.
Almanac TestAlmanac() {
  Almanac almanac;
  almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  almanac.writesStarCache = false;
  return almanac;
}

// The sight at the mean time of the kept readings is the one sight worked
// at that time with their mean Ho: the intercept of the fit and the
// azimuth, from the DR. The two differ by the curvature of the altitude over
// the run alone (the mean of the readings' Hc less the Hc at the mean time),
// which each reading's Ho shares and the fit takes out: a few hundredths of
// a minute over a few minutes away from the meridian. (Near it the
// curvature is larger, and averaging the readings would be off by it.)
TEST(WorkRun, TheMeanTimeSightIsOneSightWorkedAtTheMeanTimeWithTheMeanObservedAltitude) {
  struct Case {
    const char* what;
    BodyNumber body;
    double firstUt;
    std::vector<RunReading> readings;
    int dropped;
  };
  // Sextant readings rising at a steady rate, from t minutes after firstUt.
  auto rising = [](double firstUt, double first, double perMinute, std::vector<double> minutes) {
    std::vector<RunReading> readings;
    for (double t : minutes) readings.push_back({firstUt + t / 60, first + perMinute * t});
    return readings;
  };
  // 7 March 2024 from 40 N 30 W: the Sun in the morning with its fourth
  // reading spoiled by 3', Regulus and Jupiter at twilight, the Moon.
  std::vector<RunReading> sun = rising(11, 28.9, 0.15, {0, 1, 2.5, 3.2, 4});
  sun[3].sextantAltitudeDegrees += 3.0 / 60;
  const Case cases[] = {
      {"Sun", kSun, 11, sun, 3},
      {"Regulus", 85, 20.6, rising(20.6, 25.9, 0.108, {0, 1.2, 3, 4.2}), -1},
      {"Jupiter", kJupiter, 20.6, rising(20.6, 30.0, -0.09, {0, 1.8, 3.6}), -1},
      {"Moon", kMoon, 9.5, rising(9.5, 20.0, 0.12, {0, 1.2}), -1},
  };
  for (const Case& c : cases) {
    Almanac almanac = TestAlmanac();
    RunObservation o;
    o.date = DateOfNumbers(2024, 3, 7);
    o.midnightJulianDay = MidnightJulianDay(o.date);
    o.drLatitudeDegrees = 40;
    o.drLongitudeDegrees = 30;
    o.conditions.body = c.body;
    const WorkedRun run = WorkRun(o, c.readings, almanac);
    ASSERT_EQ(run.readings.size(), c.readings.size()) << c.what;
    EXPECT_EQ(run.fit.dropped, c.dropped) << c.what;
    double sumHo = 0;
    int kept = 0;
    for (std::size_t i = 0; i < run.readings.size(); ++i) {
      const WorkedReading& w = run.readings[i];
      EXPECT_NEAR(w.interceptArcmin, (w.observedAltitudeDegrees - w.computedAltitudeDegrees) * 60,
                  1e-9);
      if (static_cast<int>(i) == run.fit.dropped) continue;
      sumHo += w.observedAltitudeDegrees;
      ++kept;
    }
    // One sight at the mean time, as the reduction of a single reading
    // works it.
    const RunInstant& mean = run.meanInstant;
    QueryAlmanac(mean.julianDay(), mean.year, QueryScope::kFull, almanac);
    const double gha = almanac.results.bodies.shaDegrees[c.body] +
                       GreenwichHourAngleOfAries(mean.midnightJulianDay, mean.utHours);
    const AltitudeAzimuth at = ComputeAltitudeAzimuth(
        40, 30, Normalize360(gha), almanac.results.bodies.declinationDegrees[c.body]);
    const double oneSightNm = (at.altitudeDegrees - sumHo / kept) * 60;
    EXPECT_NEAR(run.interceptNm, oneSightNm, 0.05) << c.what;
    double sumHc = 0;
    for (std::size_t i = 0; i < run.readings.size(); ++i) {
      if (static_cast<int>(i) != run.fit.dropped) sumHc += run.readings[i].computedAltitudeDegrees;
    }
    EXPECT_NEAR(oneSightNm - run.interceptNm, (at.altitudeDegrees - sumHc / kept) * 60, 1e-9)
        << c.what;
    EXPECT_NEAR(run.azimuthDegrees, at.azimuthDegrees, 1e-9) << c.what;
    EXPECT_NEAR(run.computedAltitudeDegrees, at.altitudeDegrees, 1e-9) << c.what;
    // The mean time is that of the kept readings.
    double sumMinutes = 0;
    for (std::size_t i = 0; i < run.readings.size(); ++i) {
      if (static_cast<int>(i) != run.fit.dropped) sumMinutes += run.readings[i].minutes;
    }
    EXPECT_NEAR(run.fit.line.meanMinutes, sumMinutes / kept, 1e-12) << c.what;
    EXPECT_NEAR(mean.utHours, c.firstUt + sumMinutes / kept / 60, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace sextavo
