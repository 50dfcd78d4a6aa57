#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/Screen.h"
#include "sights/Navigator.h"
#include "startools/StarList.h"
#include "startools/StarLocations.h"
#include "support/FixedCalendar.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo {
namespace {

// A working folder of the benchmark's own in base, removed at the end.
struct BenchFolder {
  explicit BenchFolder(const std::filesystem::path& base) {
    std::random_device random;
    path = base / ("sextavo-bench-" + std::to_string(random()));
    std::filesystem::create_directories(path);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// The work of the star location list (menu choice 8) for 7 March 2024 at
// 14:59:59 UT from 33 30' S 151 12' 30" E: the full almanac query with the
// star update due (Sun, Moon, the planets with the numbers of their planet
// file from the memo of its five-year block, the 190 stars and the rewrite
// of Star.fle), then the altitude and azimuth of all 200 body
// numbers. The same instant every time, as the side-by-side
// script times python3-ephem (tools/time_star_list_ephem.py).
enum class StarCache { kNotStored, kInMemory, kOnDisk };

void StarListWork(benchmark::State& state, StarCache cache) {
  // On disk: the temporary folder's file system (tools/compare_star_list_speed.sh
  // points it at the build folder). Otherwise on memory-backed
  // storage when the machine has it, so that the star cache write costs its
  // system calls and not the disk's latency.
  const bool onDisk = cache == StarCache::kOnDisk;
  BenchFolder folder(!onDisk && std::filesystem::exists("/dev/shm")
                         ? std::filesystem::path("/dev/shm")
                         : std::filesystem::temp_directory_path());
  Screen screen;
  ScriptedKeyboard keyboard;
  FixedCalendar calendar({3, 7, 2024});
  Platform platform(screen, keyboard, calendar);
  platform.files.workingDirectory = folder.path;
  platform.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  Navigator n(platform);
  n.work.month = 3;
  n.work.day = 7;
  n.work.year = 2024;
  n.work.utHours = 14 + 59.0 / 60 + 59.0 / 3600;
  n.work.midnightJulianDay = 2460376.5;
  n.work.julianDay = n.work.midnightJulianDay + n.work.utHours / 24;
  n.work.drLatitude = -33.5;
  n.work.drLongitude = -151.2083333333333;
  // Not stored: the text of Star.fle is made, its write fails at once (no
  // such folder, as in StarUpdateBench), which leaves the computation alone.
  if (cache == StarCache::kNotStored)
    n.almanac.files.workingDirectory = "/nonexistent-sextavo-folder";
  for (auto _ : state) {
    n.almanac.results.bodies.sha[kStarUpdateSlot] = 0;  // the stars are due
    AlmanacQuery(n.work.julianDay, n.work.year, n.eventPass, n.sunAndMoonOnly, n.almanacPrepared,
                 n.almanac);
    StarList list = ComputeStarList(StarListMomentOf(n.work), n.almanac.results,
                                    n.almanac.caches.starDirections);
    benchmark::DoNotOptimize(list.entries.data());
  }
  if (cache != StarCache::kNotStored && !n.almanac.messages.starCache)
    state.SkipWithError(n.almanac.messages.starCache.text().c_str());
}

void StarListWork(benchmark::State& state) { StarListWork(state, StarCache::kNotStored); }
// The same with Star.fle written to memory-backed storage.
void StarListWorkStarCacheInMemory(benchmark::State& state) {
  StarListWork(state, StarCache::kInMemory);
}
// The same with Star.fle written to the temporary folder's file system (the
// disk, where the temporary folder is not in memory), as the program writes
// it: renamed into place without waiting for the disk.
void StarListWorkStarCacheOnDisk(benchmark::State& state) {
  StarListWork(state, StarCache::kOnDisk);
}

BENCHMARK(StarListWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarListWorkStarCacheInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarListWorkStarCacheOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
