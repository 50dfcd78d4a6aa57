#include <benchmark/benchmark.h>

#include "../tests/events/EventsTestSupport.h"
#include "events/SunAzimuth.h"

namespace sextavo {
namespace {

// The whole events computation of choice 9 after the query at the given
// moment: the Sun's two queries (four events each half), the Moon's rise and
// set searches (a query per pass, at most nine each) and the illumination.
void RiseSetEventsOfOneDay(benchmark::State& state, std::int16_t month, std::int16_t day,
                           std::int16_t year, double latitude, double longitude) {
  testing::EventsNavigator n;
  n.at(month, day, year, 10.5, latitude, longitude);
  for (auto _ : state) {
    RiseSetEvents events = EventsOfTheDay(n.navigator);
    benchmark::DoNotOptimize(events);
  }
}

// The western Channel on 7 March 2024: every event exists.
void ChannelInMarch(benchmark::State& state) { RiseSetEventsOfOneDay(state, 3, 7, 2024, 50, 4); }
// Iceland with the Moon always up: the Moon's searches run without a crossing.
void IcelandMoonAlwaysUp(benchmark::State& state) {
  RiseSetEventsOfOneDay(state, 3, 7, 2025, 65, 20);
}
BENCHMARK(ChannelInMarch)->Unit(benchmark::kMicrosecond);
BENCHMARK(IcelandMoonAlwaysUp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
