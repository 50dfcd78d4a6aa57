#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Angles.h"
#include "eventmath/AlmanacTruePlaces.h"
#include "eventmath/AltitudeCrossings.h"
#include "pages/PageComputation.h"
#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "sightmath/JulianDay.h"

namespace sextavo {
namespace {

PageAlmanac Pages() { return {{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}}; }

// One day of the almanac pages, all its numbers: the queries of the day and
// the searches at 31 latitudes.
void OneDaysNumbers(benchmark::State& state) {
  PageAlmanac almanac = Pages();
  for (auto _ : state) {
    PageDay day = ComputePageDay(DateOfNumbers(2031, 3, 1), almanac);
    benchmark::DoNotOptimize(day);
  }
}

// The day's three pages as text, and its rows of CSV.
void OneDaysText(benchmark::State& state) {
  PageAlmanac almanac = Pages();
  const PageDay day = ComputePageDay(DateOfNumbers(2031, 3, 1), almanac);
  for (auto _ : state) {
    std::string text;
    AppendPagesText(day, true, text);
    benchmark::DoNotOptimize(text);
  }
}
void OneDaysCsv(benchmark::State& state) {
  PageAlmanac almanac = Pages();
  const PageDay day = ComputePageDay(DateOfNumbers(2031, 3, 1), almanac);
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
  const double midnight = MidnightJulianDay(DateOfNumbers(2031, 3, 1));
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
// The Sun's true places from a query for the Sun and the Moon in full, the
// Moon's steps taken too: what SunTruePlaces' queries of the Sun alone save.
TruePlaceAt SunTruePlacesOfTheWholeQuery() {
  auto almanac = std::make_shared<Almanac>();
  return [almanac](double julianDay) {
    QueryAlmanac(julianDay, 2000, QueryScope::kSunAndMoon, *almanac);
    TruePlace sun;  // no parallax
    sun.ghaDegrees = Normalize360(almanac->results.bodies.shaDegrees[kSun] + GhaAriesAt(julianDay));
    sun.declinationDegrees = almanac->results.bodies.declinationDegrees[kSun];
    sun.semidiameterDegrees = Degrees(almanac->results.sunSemidiameterRadians);
    return sun;
  };
}

bool SamePlace(const TruePlace& a, const TruePlace& b) {
  return a.ghaDegrees == b.ghaDegrees && a.declinationDegrees == b.declinationDegrees &&
         a.horizontalParallaxDegrees == b.horizontalParallaxDegrees &&
         a.semidiameterDegrees == b.semidiameterDegrees;
}

// The true places alone, one of each; the Sun's also by the whole query.
void SunTruePlace(benchmark::State& state, bool wholeQuery) {
  const TruePlaceAt sunAlone = SunTruePlaces(), whole = SunTruePlacesOfTheWholeQuery();
  if (!SamePlace(sunAlone(2462562.5), whole(2462562.5))) {
    state.SkipWithError("the two forms give different places");
    return;
  }
  const TruePlaceAt& sun = wholeQuery ? whole : sunAlone;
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
BENCHMARK_CAPTURE(SunTruePlace, SunAlone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SunTruePlace, WholeQuery, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoonTruePlace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
