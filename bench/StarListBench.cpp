#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <random>
#include <string>

#include "core/NumberText.h"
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

// A navigator at the moment and place of the star list below, with its
// working folder in folder, the planet files of the source tree.
struct StarListNavigator {
  explicit StarListNavigator(const std::filesystem::path& folder)
      : platform(screen, keyboard, calendar, {folder, SEXTAVO_SOURCE_DATA_DIR}), n(platform) {
    n.work.date = DateOfNumbers(2024, 3, 7);
    n.work.utHours = 14 + 59.0 / 60 + 59.0 / 3600;
    n.work.midnightJulianDay = 2460376.5;
    n.work.julianDay = n.work.midnightJulianDay + n.work.utHours / 24;
    n.work.drLatitudeDegrees = -33.5;
    n.work.drLongitudeDegrees = -151.2083333333333;
  }
  // The full query with the stars due, then the list: its stars from the
  // directions the update kept, or (fromAngles) from their SHA and
  // declination one by one, as ComputeStarList takes them while the
  // directions are not current.
  StarList list(bool fromAngles) {
    static const StarDirections notCurrent{};
    n.almanac.results.bodies.shaDegrees[kStarUpdateSlot] = 0;  // the stars are due
    std::int16_t year = 2024;
    AlmanacQuery(n.work.julianDay, year, n.eventPass, n.sunAndMoonOnly, n.almanacPrepared,
                 n.almanac);
    return ComputeStarList(StarListMomentOf(n.work), n.almanac.results,
                           fromAngles ? notCurrent : n.almanac.caches.starDirections);
  }
  Screen screen;
  ScriptedKeyboard keyboard;
  FixedCalendar calendar{DateOfNumbers(2024, 3, 7)};
  Platform platform;
  Navigator n;
};

bool SameEntries(const StarList& a, const StarList& b) {
  for (std::size_t body = 1; body < a.entries.size(); ++body) {
    const StarListEntry &x = a.entries[body], &y = b.entries[body];
    if (x.altitudeDegrees != y.altitudeDegrees || x.azimuthDegrees != y.azimuthDegrees ||
        x.placed != y.placed)
      return false;
  }
  return true;
}

// The work of the star location list (menu choice 8) for 7 March 2024 at
// 14:59:59 UT from 33 30' S 151 12' 30" E: the full almanac query with the
// star update due (Sun, Moon, the planets with the numbers of their planet
// file from the memo of its five-year block, the 190 stars and the rewrite
// of Star.fle), then the altitude and azimuth of all 200 body
// numbers. The same instant every time, as the side-by-side
// script times python3-ephem (tools/time_star_list_ephem.py).
enum class StarCache { kNotStored, kInMemory, kOnDisk };

void StarListWork(benchmark::State& state, StarCache cache, bool fromAngles) {
  // On disk: the temporary folder's file system (tools/compare_star_list_speed.sh
  // points it at the build folder). Otherwise on memory-backed
  // storage when the machine has it, so that the star cache write costs its
  // system calls and not the disk's latency.
  const bool onDisk = cache == StarCache::kOnDisk;
  BenchFolder folder(!onDisk && std::filesystem::exists("/dev/shm")
                         ? std::filesystem::path("/dev/shm")
                         : std::filesystem::temp_directory_path());
  StarListNavigator list(folder.path);
  Navigator& n = list.n;
  // Not stored: the text of Star.fle is made, its write fails at once (no
  // such folder, as in StarUpdateBench), which leaves the computation alone.
  if (cache == StarCache::kNotStored)
    n.almanac.files.workingDirectory = "/nonexistent-sextavo-folder";
  if (!SameEntries(list.list(false), list.list(true))) {
    state.SkipWithError("the two forms give different lists");
    return;
  }
  for (auto _ : state) {
    StarList made = list.list(fromAngles);
    benchmark::DoNotOptimize(made.entries.data());
  }
  if (cache != StarCache::kNotStored && !n.almanac.messages.starCache)
    state.SkipWithError(n.almanac.messages.starCache.text().c_str());
}

void StarListWork(benchmark::State& state) { StarListWork(state, StarCache::kNotStored, false); }
// The same with every star's altitude and azimuth from its SHA and
// declination, as when the directions are not current.
void StarListWorkFromAngles(benchmark::State& state) {
  StarListWork(state, StarCache::kNotStored, true);
}
// The same with Star.fle written to memory-backed storage.
void StarListWorkStarCacheInMemory(benchmark::State& state) {
  StarListWork(state, StarCache::kInMemory, false);
}
// The same with Star.fle written to the temporary folder's file system (the
// disk, where the temporary folder is not in memory), as the program writes
// it: renamed into place without waiting for the disk.
void StarListWorkStarCacheOnDisk(benchmark::State& state) {
  StarListWork(state, StarCache::kOnDisk, false);
}

// The 400 numbers of the star cache (the SHA and declination of slots 1 to
// 200 after the list's query) as the text of %.16g, one after another into
// one buffer: by the program's own digits (WriteFileNumberText) or by
// std::to_chars with 16 significant digits in the general form.
enum class SixteenDigitsBy { kProgram, kToChars };

std::string StarCacheNumbers(const BodyTable& bodies, SixteenDigitsBy by) {
  std::string text(400 * kFileNumberTextMax, '\0');
  char* out = text.data();
  for (int slot = 1; slot <= 200; ++slot) {
    for (double value : {bodies.shaDegrees[slot], bodies.declinationDegrees[slot]}) {
      out = by == SixteenDigitsBy::kProgram ? WriteFileNumberText(value, out)
                                            : std::to_chars(out, out + kFileNumberTextMax, value,
                                                            std::chars_format::general, 16)
                                                  .ptr;
      *out++ = ',';
    }
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

void StarCacheNumbers(benchmark::State& state, SixteenDigitsBy by) {
  StarListNavigator list("/nonexistent-sextavo-folder");
  list.list(false);
  const BodyTable& bodies = list.n.almanac.results.bodies;
  if (StarCacheNumbers(bodies, SixteenDigitsBy::kProgram) !=
      StarCacheNumbers(bodies, SixteenDigitsBy::kToChars)) {
    state.SkipWithError("the two forms write different numbers");
    return;
  }
  for (auto _ : state) {
    std::string text = StarCacheNumbers(bodies, by);
    benchmark::DoNotOptimize(text.data());
  }
}

BENCHMARK(StarListWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarListWorkFromAngles)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarListWorkStarCacheInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarListWorkStarCacheOnDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StarCacheNumbers, Program, SixteenDigitsBy::kProgram)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StarCacheNumbers, ToChars, SixteenDigitsBy::kToChars)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
