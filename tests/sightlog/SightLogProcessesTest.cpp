// Runs that store into one log at once, and runs killed while they store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "ScriptedConsole.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogSamples.h"

namespace sextavo::testing {
namespace {

// A run that stores sights first to first + count - 1 (each tagged by its
// number as its log reading), one at a time as the program stores them:
// the log opened, the sight added, the log closed. It starts when a byte
// comes on `start` (or at once without one), writes each number to `done`
// once the sight is logged, and ends with status 0, or 1 at a failure.
pid_t StartStoringRun(const std::filesystem::path& logPath, int first, int count, int start,
                      int done) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  char go = 0;
  if (start >= 0 && read(start, &go, 1) != 1) _exit(2);
  for (int n = first; n < first + count; ++n) {
    FileResult<LoggedAs> logged = LogSight(logPath, StarSight(n), {});
    if (!logged.ok()) {
      std::cerr << "run storing " << n << ": " << logged.text() << "\n";
      _exit(1);
    }
    if (done >= 0 && write(done, &n, sizeof n) != sizeof n) _exit(3);
  }
  _exit(0);
}

// The tags of the log's sights in the order they were logged (by id).
std::vector<int> TagsInOrder(const std::filesystem::path& logPath) {
  FileResult<SightLog> log = SightLog::OpenForReading(logPath);
  if (!log) return {};
  FileResult<std::vector<LoggedSight>> sights = log.value().sights();
  std::vector<int> tags;
  if (!sights) return tags;
  for (auto s = sights.value().rbegin(); s != sights.value().rend(); ++s) {
    tags.push_back(static_cast<int>(s->record.logReadingNm));
  }
  return tags;
}

// Whether the sights of two runs (tags below and from 2000) are interleaved
// in the log: the second run logged one before the first logged its last.
bool Interleaved(const std::vector<int>& tags) {
  const auto firstOfSecond =
      std::find_if(tags.begin(), tags.end(), [](int t) { return t >= 2000; });
  return std::find_if(firstOfSecond, tags.end(), [](int t) { return t < 2000; }) != tags.end();
}

TEST(SightLogRuns, TwoRunsStoringAtOnceLoseNoSightAndKeepEachRunsOrder) {
  constexpr int kEach = 150;
  // The scheduler may now and then let one run finish before the other
  // starts: such a try shows nothing and is made again.
  for (int attempt = 1;; ++attempt) {
    ScratchDirectory directory;
    const std::filesystem::path logPath = directory.path() / kSightLogFileName;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const pid_t first = StartStoringRun(logPath, 1000, kEach, start[0], -1);
    const pid_t second = StartStoringRun(logPath, 2000, kEach, start[0], -1);
    // Both start at one moment, on a log neither has made yet.
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    close(start[0]);
    close(start[1]);
    for (pid_t run : {first, second}) {
      int status = 0;
      ASSERT_EQ(waitpid(run, &status, 0), run);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::vector<int> tags = TagsInOrder(logPath);
    ASSERT_EQ(tags.size(), 2u * kEach);
    std::vector<int> ofFirst, ofSecond;
    for (int tag : tags) (tag < 2000 ? ofFirst : ofSecond).push_back(tag);
    std::vector<int> expectedFirst(kEach), expectedSecond(kEach);
    std::iota(expectedFirst.begin(), expectedFirst.end(), 1000);
    std::iota(expectedSecond.begin(), expectedSecond.end(), 2000);
    EXPECT_EQ(ofFirst, expectedFirst);
    EXPECT_EQ(ofSecond, expectedSecond);
    EXPECT_EQ(SqlAnswer(logPath, "PRAGMA integrity_check"), "ok");
    // Neither took the other's new log for a damaged one.
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "Sightlog.db.bad"));
    if (Interleaved(tags)) break;
    ASSERT_LT(attempt, 5) << "the two runs never stored at the same time";
  }
}

// The numbers a run wrote to `done` before it was killed: the last of them.
int LastDone(int done) {
  int last = 0;
  int n = 0;
  while (read(done, &n, sizeof n) == sizeof n) last = n;
  return last;
}

TEST(SightLogRuns, AKillAtAnyMomentOfStoringLeavesTheLogWholeWithEachSightOnce) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  std::mt19937 random(20240307);
  // From the making of the log's tables to the commit of a sight: a run
  // logs one sight in a few milliseconds.
  std::uniform_int_distribution<int> wait(0, 25000);
  constexpr int kKills = 100;
  int next = 1;
  int inFlightKept = 0;
  int killedRuns = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t run = StartStoringRun(logPath, next, 1000000, -1, done[1]);
    close(done[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
    ::kill(run, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(run, &status, 0), run);
    if (WIFSIGNALED(status)) ++killedRuns;
    const int lastDone = LastDone(done[0]);
    close(done[0]);

    SCOPED_TRACE("kill " + std::to_string(kill));
    if (std::filesystem::exists(logPath) && !SqlAnswer(logPath, "PRAGMA user_version").empty()) {
      EXPECT_EQ(SqlAnswer(logPath, "PRAGMA integrity_check"), "ok");
    }
    const std::vector<int> tags = TagsInOrder(logPath);
    // Every sight logged before, and every one this run said was logged,
    // exactly once and in order; the one it was storing when killed at
    // most once.
    const int held = static_cast<int>(tags.size());
    ASSERT_GE(held, lastDone == 0 ? next - 1 : lastDone);
    ASSERT_LE(held, (lastDone == 0 ? next - 1 : lastDone) + 1);
    for (int i = 0; i < held; ++i) ASSERT_EQ(tags[i], i + 1);
    if (held > std::max(lastDone, next - 1)) ++inFlightKept;
    next = held + 1;
  }
  EXPECT_EQ(killedRuns, kKills);
  EXPECT_GT(next, 1);
  std::cout << "kills: " << kKills << ", sights logged: " << next - 1
            << ", sights in flight at the kill that were kept: " << inFlightKept << "\n";
}

}  // namespace
}  // namespace sextavo::testing
