#include <benchmark/benchmark.h>

#include "planner/SkyDrawing.h"
#include "planner/TwilightPlan.h"

namespace sextavo {
namespace {

// The work of the twilight planner once the navigator has answered morning
// or evening: tonight's evening (25 December 2026) at 50 30' N 4 W, the
// twilight's moments from the Sun's hourly places over two days and the
// crossings of -9, -6 and -12 degrees iterated on its true places, the full
// almanac query at the sight time with the stars brought up to date (their
// cache not written), the star list, the candidates and the best three and
// four by det(A'A) over every set. The same plan as the side-by-side script
// times with python3-ephem (tools/time_planner_ephem.py).
void TwilightPlannerWork(benchmark::State& state, bool drawSky) {
  Almanac almanac;
  almanac.files.workingDirectory = "/nonexistent-sextavo-folder";
  almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  const TwilightPlanRequest request{DateOfNumbers(2026, 12, 25), 50.5, 4, Twilight::kEvening};
  std::size_t candidates = 0;
  for (auto _ : state) {
    almanac.results.bodies.shaDegrees[kStarUpdateSlot] = 0;  // the stars are due
    TwilightPlan plan = PlanTwilight(request, almanac);
    benchmark::DoNotOptimize(plan.bestFour);
    candidates = plan.candidates.size();
    if (drawSky) {
      Screen text(CanvasTextRows(CanvasMode::k640x480));
      Raster sky = DrawSky(SheetLayoutFor(CanvasMode::k640x480), plan, text);
      benchmark::DoNotOptimize(sky.pixels.data());
    }
  }
  state.counters["candidates"] = static_cast<double>(candidates);
}

void TwilightPlannerWork(benchmark::State& state) { TwilightPlannerWork(state, false); }
// The same with the sky drawn for the window.
void TwilightPlannerWorkWithTheSky(benchmark::State& state) { TwilightPlannerWork(state, true); }

BENCHMARK(TwilightPlannerWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwilightPlannerWorkWithTheSky)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
