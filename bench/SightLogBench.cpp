// A sight log of 10,000 sights kept over thirteen years (the simulated log
// of tools/sightlog): what the navigator waits for when the log's screen
// reads it, sums it up and draws it, when it is exported, and when one more
// sight is stored into it.

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "SimulatedSightLog.h"
#include "logbook/SightLogActivity.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogExport.h"
#include "sights/LearnedErrors.h"
#include "support/FixedCalendar.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo {
namespace {

// A folder holding the simulated log, made once for all the benchmarks.
struct LogOfTenThousand {
  LogOfTenThousand() {
    std::random_device random;
    folder = std::filesystem::temp_directory_path() / ("sextavo-bench-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    SightLogSimulation simulation;
    simulation.sights = 10000;
    if (!WriteSimulatedSightLog(log(), simulation)) std::abort();
  }
  ~LogOfTenThousand() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path log() const { return folder / kSightLogFileName; }
  std::filesystem::path folder;
};

const LogOfTenThousand& TheLog() {
  static const LogOfTenThousand log;
  return log;
}

// Opening the log as a reader does, SQLite's quick check of every page
// included.
void BM_SightLogOpen(benchmark::State& state) {
  const std::filesystem::path path = TheLog().log();
  for (auto _ : state) {
    FileResult<SightLog> log = SightLog::OpenForReading(path);
    benchmark::DoNotOptimize(log.ok());
  }
}
BENCHMARK(BM_SightLogOpen)->Unit(benchmark::kMillisecond);

// Every sight with its readings, newest first: what the list pages through.
void BM_SightLogList(benchmark::State& state) {
  const std::filesystem::path path = TheLog().log();
  for (auto _ : state) {
    FileResult<SightLog> log = SightLog::OpenForReading(path);
    FileResult<std::vector<LoggedSight>> sights = log.value().sights();
    benchmark::DoNotOptimize(sights.value().size());
  }
}
BENCHMARK(BM_SightLogList)->Unit(benchmark::kMillisecond);

// The navigator's own error by kind and band from the whole log, as the
// sextant step and the best fix read it.
void BM_SightLogPersonalErrors(benchmark::State& state) {
  const std::filesystem::path path = TheLog().log();
  for (auto _ : state) {
    FileResult<SightLog> log = SightLog::OpenForReading(path);
    FileResult<std::vector<LoggedSight>> sights = log.value().sights();
    const PersonalErrors errors = SummarisePersonalErrors(ErrorSamplesOf(sights.value()));
    benchmark::DoNotOptimize(errors.of(SightKind::kStar).count);
  }
}
BENCHMARK(BM_SightLogPersonalErrors)->Unit(benchmark::kMillisecond);

// "E": the CSV of every sight and the GPX of every fix, written whole.
void BM_SightLogExport(benchmark::State& state) {
  const LogOfTenThousand& log = TheLog();
  for (auto _ : state) {
    const SightLogExport done = ExportSightLog(log.log(), log.folder, std::time(nullptr), "bench");
    benchmark::DoNotOptimize(done.csvWritten.ok());
  }
}
BENCHMARK(BM_SightLogExport)->Unit(benchmark::kMillisecond);

// The activity of the main menu's "L" as the navigator waits for it: the
// log opened and checked, every sight read, the errors summed and the first
// page of the list drawn; then "O", the own error drawn, and "X".
void BM_SightLogScreen(benchmark::State& state) {
  const LogOfTenThousand& log = TheLog();
  Screen screen;
  ScriptedKeyboard keyboard;
  FixedCalendar calendar(DateOfNumbers(2027, 1, 4));
  Platform platform(screen, keyboard, calendar, {log.folder, SEXTAVO_SOURCE_DATA_DIR});
  Navigator navigator(platform);
  for (auto _ : state) {
    keyboard.key("o").key("z").key("x");
    RunSightLog(navigator, "bench");
    benchmark::DoNotOptimize(screen.rowText(1));
  }
}
BENCHMARK(BM_SightLogScreen)->Unit(benchmark::kMillisecond);

// One stored sight logged as the store question logs it: the log opened
// and checked, the sight added in its own transaction on the disk, the log
// closed.
void BM_SightLogStoreOneSight(benchmark::State& state) {
  const std::filesystem::path path = TheLog().log();
  LoggedSight sight;
  sight.sightNumber = 1;
  sight.record = {100, 40, 30, 2460376.5, 200, 1.5f, 135};
  sight.bodyName = "Sun";
  sight.upperLimb = false;
  sight.sextantDegrees = 35.5;
  sight.heightOfEyeFeet = 8;
  for (auto _ : state) {
    FileResult<LoggedAs> logged = LogSight(path, sight, {});
    benchmark::DoNotOptimize(logged.ok());
  }
}
BENCHMARK(BM_SightLogStoreOneSight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sextavo
