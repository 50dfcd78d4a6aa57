// The program killed at random moments while it stores the register: the
// file is always the old register or the new one, never a mixture or a
// part, and the temporary files the kills left are gone after the next
// start.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "Program.h"
#include "SightsTestSupport.h"
#include "TestFiles.h"
#include "sightmath/RegisterFile.h"
#include "sights/RegisterOperations.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::FileText;
using testing::NavigatorConsole;

// Two registers that differ in every slot's fields: the one the child
// stores after the other, over and over.
SightRegister Series(int which) {
  SightRegister sights;
  for (int k = 1; k <= 6; ++k) {
    sights.slots[k] = {100.0f * which + k, 40.0 + which,     -10.0 - k, 2460370.0 + which, 200,
                       1.5f * which,       10.0f * k + which};
  }
  return sights;
}

int TemporaryFiles(const fs::path& directory) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(directory)) {
    count += entry.path().filename().string().find(".tmp-") != std::string::npos;
  }
  return count;
}

TEST(KilledWhileStoring, TheRegisterIsTheOldOrTheNewAndTheNextStartCleansUp) {
  NavigatorConsole s(5);
  const std::string first = RegisterFileText(Series(1));
  const std::string second = RegisterFileText(Series(2));
  testing::WriteFile(s.registerFile(), first);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // A kill lands anywhere from the child's start into its writing.
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  constexpr int kKills = 120;
  int temporariesSeen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The program's own store, as the store question runs it, first of
      // the one register and then of the other, until it is killed.
      for (int which = 1;; which = 3 - which) {
        s.navigator.sights = Series(which);
        if (!StoreRegister(s.navigator)) _exit(2);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped storing by itself: " << status;
    const std::string stored = FileText(s.registerFile());
    ASSERT_TRUE(stored == first || stored == second) << "after kill " << kill << ":\n" << stored;
    temporariesSeen = std::max(temporariesSeen, TemporaryFiles(s.directory.path()));
  }
  // The kills left temporary files behind (else the test has shown nothing
  // of the clean-up); one more start of the program removes them all.
  EXPECT_GT(temporariesSeen, 0);
  NavigatorConsole next;
  next.platform.files.workingDirectory = s.directory.path();
  next.keyboard.key("x");
  ASSERT_TRUE(next.run([](Platform& p) { RunProgram(p); }));
  EXPECT_EQ(TemporaryFiles(s.directory.path()), 0);
  const std::string stored = FileText(s.registerFile());
  EXPECT_TRUE(stored == first || stored == second);
}

}  // namespace
}  // namespace sextavo
