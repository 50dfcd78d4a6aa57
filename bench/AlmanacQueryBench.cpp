#include <benchmark/benchmark.h>

#include <cstdint>

#include "starup/Almanac.h"

namespace {

// One query of the kind the sight steps make for a Sun or Moon sight
// (SunAndMoonOnly = 1), or of the kind the rise and set search repeats for
// each trial instant (EventPass = 1). The instant moves a minute each time so
// that nothing can be carried over.
void RunQueries(benchmark::State& state, std::int16_t eventPass, std::int16_t sunAndMoonOnly) {
  sextavo::Almanac almanac;
  std::int16_t prepared = 0;
  std::int16_t year = 2024;
  double julianDay = 2460391.0;
  for (auto _ : state) {
    julianDay += 1.0 / 1440;
    sextavo::AlmanacQuery(julianDay, year, eventPass, sunAndMoonOnly, prepared, almanac);
    benchmark::DoNotOptimize(almanac.results.bodies.shaDegrees[sextavo::kMoon]);
  }
}

void BM_SunAndMoonQuery(benchmark::State& state) { RunQueries(state, 0, 1); }
void BM_EventPassQuery(benchmark::State& state) { RunQueries(state, 1, 0); }

BENCHMARK(BM_SunAndMoonQuery);
BENCHMARK(BM_EventPassQuery);

}  // namespace
