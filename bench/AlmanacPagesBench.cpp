#include <benchmark/benchmark.h>

#include <string>

#include "events/AlmanacTruePlaces.h"
#include "events/AltitudeCrossings.h"
#include "pages/PageComputation.h"
#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"

namespace sextavo {
namespace {

PageAlmanac Pages() { return {{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}}; }

// One day of the almanac pages, all its numbers: the queries of the day and
// the searches at 31 latitudes.
void OneDaysNumbers(benchmark::State& state) {
  PageAlmanac almanac = Pages();
  for (auto _ : state) {
    PageDay day = ComputePageDay({2031, 3, 1}, almanac);
    benchmark::DoNotOptimize(day);
  }
}

// The day's three pages as text, and its rows of CSV.
void OneDaysText(benchmark::State& state) {
  PageAlmanac almanac = Pages();
  const PageDay day = ComputePageDay({2031, 3, 1}, almanac);
  for (auto _ : state) {
    std::string text;
    AppendPagesText(day, true, text);
    benchmark::DoNotOptimize(text);
  }
}
void OneDaysCsv(benchmark::State& state) {
  PageAlmanac almanac = Pages();
  const PageDay day = ComputePageDay({2031, 3, 1}, almanac);
  for (auto _ : state) {
    std::string csv;
    AppendPagesCsv(day, csv);
    benchmark::DoNotOptimize(csv);
  }
}

// The search alone, at the 31 latitudes from a track already sampled, with
// the body's true places: sunrise and sunset (what the twilight planner
// asks, times 31), moonrise and moonset.
void SearchAtThirtyOneLatitudes(benchmark::State& state, const TruePlaceAt& body,
                                const EventAltitude& altitude) {
  const double midnight = MidnightJulianDayOf({2031, 3, 1});
  const BodyTrack track = SampleTrack(body, midnight - 1.0 / 24, midnight + 25.0 / 24, 1.0 / 24);
  for (auto _ : state) {
    auto crossings =
        FindAltitudeCrossings(track, body, {midnight, midnight + 1}, kPageLatitudes, 0, altitude);
    benchmark::DoNotOptimize(crossings);
  }
}
void SunriseAtThirtyOneLatitudes(benchmark::State& state) {
  SearchAtThirtyOneLatitudes(state, SunTruePlaces(), kSunriseSunsetAltitude);
}
void MoonriseAtThirtyOneLatitudes(benchmark::State& state) {
  SearchAtThirtyOneLatitudes(state, MoonTruePlaces(), kMoonriseMoonsetAltitude);
}
// The true places alone, one of each.
void SunTruePlace(benchmark::State& state) {
  const TruePlaceAt sun = SunTruePlaces();
  double t = 2462562.5;
  for (auto _ : state) benchmark::DoNotOptimize(sun(t += 1e-4));
}
void MoonTruePlace(benchmark::State& state) {
  const TruePlaceAt moon = MoonTruePlaces();
  double t = 2462562.5;
  for (auto _ : state) benchmark::DoNotOptimize(moon(t += 1e-4));
}

BENCHMARK(OneDaysNumbers)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneDaysText)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneDaysCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(SunriseAtThirtyOneLatitudes)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoonriseAtThirtyOneLatitudes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SunTruePlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoonTruePlace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
