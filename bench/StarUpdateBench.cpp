#include <benchmark/benchmark.h>

#include "../tests/starup/AlmanacTestSupport.h"
#include "starup/Almanac.h"
#include "starup/StarCacheFile.h"

namespace sextavo {
namespace {

// An almanac working in a scratch folder of its own, prepared by one query.
struct BenchAlmanac : testing::AlmanacInScratchDirectory {
  BenchAlmanac() { query(); }
  void query() { AlmanacInScratchDirectory::query(2460000.5, 2023); }
};

// Sun, Moon, five planets (the numbers of their planet file from the memo of
// its five-year block), the 190 stars and the rewrite of Star.fle.
void FullQueryWithStarUpdate(benchmark::State& state) {
  BenchAlmanac bench;
  for (auto _ : state) {
    bench.almanac.results.bodies.shaDegrees[kStarUpdateSlot] = 0;  // makes the update due
    bench.query();
    benchmark::DoNotOptimize(bench.almanac.results.bodies.shaDegrees.data());
  }
}
BENCHMARK(FullQueryWithStarUpdate)->Unit(benchmark::kMicrosecond);

// The same with the cache write failing at once (no such folder): the cost of
// the computation alone.
void FullQueryWithStarUpdateWithoutTheFile(benchmark::State& state) {
  BenchAlmanac bench;
  bench.almanac.files.workingDirectory = "/nonexistent-sextavo-folder";
  for (auto _ : state) {
    bench.almanac.results.bodies.shaDegrees[kStarUpdateSlot] = 0;
    bench.query();
    benchmark::DoNotOptimize(bench.almanac.results.bodies.shaDegrees.data());
  }
}
BENCHMARK(FullQueryWithStarUpdateWithoutTheFile)->Unit(benchmark::kMicrosecond);

// A full query within a day of the last update: no star work, no file.
void FullQueryWithoutStarUpdate(benchmark::State& state) {
  BenchAlmanac bench;
  for (auto _ : state) {
    bench.query();
    benchmark::DoNotOptimize(bench.almanac.results.bodies.shaDegrees.data());
  }
}
BENCHMARK(FullQueryWithoutStarUpdate)->Unit(benchmark::kMicrosecond);

// The text of Star.fle alone: 200 lines, 400 numbers of 16 significant digits.
void StarCacheTextOnly(benchmark::State& state) {
  BenchAlmanac bench;
  for (auto _ : state) benchmark::DoNotOptimize(StarCacheText(bench.almanac.results.bodies));
}
BENCHMARK(StarCacheTextOnly)->Unit(benchmark::kMicrosecond);

// The star cache write alone: 200 lines to a temporary name, renamed.
void StarCacheWrite(benchmark::State& state) {
  BenchAlmanac bench;
  for (auto _ : state) {
    FileResult<> written = WriteStarCache(bench.almanac.files, bench.almanac.results.bodies);
    if (!written) {
      state.SkipWithError(written.text().c_str());
      break;
    }
  }
}
BENCHMARK(StarCacheWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
