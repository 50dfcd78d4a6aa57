// The lock of a lock file: one holder at a time, let go when its holder goes
// away, a process killed included.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "ScriptedConsole.h"
#include "platform/FileLock.h"

namespace sextavo {
namespace {

using State = FileLock::State;

TEST(FileLock, OneHolderAtATimeAndFreeAgainOnceLetGo) {
  testing::ScratchDirectory folder;
  const auto path = folder.path() / "Sightfil.e.lock";
  FileLock first = FileLock::Take(path);
  EXPECT_EQ(first.state(), State::kHeld);
  EXPECT_TRUE(std::filesystem::exists(path));
  // The second attempt comes from the same process and is still refused, which fcntl record locks
  // alone would not do, as they never conflict within one process.
  EXPECT_EQ(FileLock::Take(path).state(), State::kHeldByAnother);
  FileLock moved = std::move(first);
  EXPECT_EQ(moved.state(), State::kHeld);
  // A move hands the lock over and leaves the source with none, so the file stays locked under its
  // new owner until release().
  EXPECT_EQ(first.state(), State::kNone);
  EXPECT_EQ(FileLock::Take(path).state(), State::kHeldByAnother);
  moved.release();
  // This lock is a temporary, let go at the end of the statement.
  EXPECT_EQ(FileLock::Take(path).state(), State::kHeld);
  EXPECT_EQ(FileLock::Take(folder.path() / "no-folder" / "x.lock").state(), State::kUnavailable);
}

// A lock file that is a directory or a symbolic link (never followed, even
// to a file) gives no lock, and says why.
TEST(FileLock, ALockFileThatCannotBeLockedSaysWhy) {
  testing::ScratchDirectory folder;
  std::filesystem::create_directory(folder.path() / "directory.lock");
  // The link points to a directory, yet ELOOP is expected and not EISDIR: the link itself is what
  // gets refused.
  std::filesystem::create_symlink("directory.lock", folder.path() / "link.lock");
  std::filesystem::create_symlink("nowhere", folder.path() / "dangling.lock");
  const struct {
    const char* name;
    int error;
  } cases[] = {{"directory.lock", EISDIR},
               {"link.lock", ELOOP},
               {"dangling.lock", ELOOP},
               {"no-folder/x.lock", ENOENT}};
  for (const auto& c : cases) {
    FileLock lock = FileLock::Take(folder.path() / c.name);
    EXPECT_EQ(lock.state(), State::kUnavailable) << c.name;
    EXPECT_EQ(lock.error(), c.error) << c.name;
  }
  // Opening through the dangling link with creation allowed would have made its target.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowhere")) << "the link was followed";
  EXPECT_EQ(FileLock::Take(folder.path() / "free.lock").error(), 0);
}

TEST(FileLock, AKilledHolderLetsGo) {
  testing::ScratchDirectory folder;
  const auto path = folder.path() / "Sightfil.e.lock";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0) << "no child process";
  if (holder == 0) {
    FileLock lock = FileLock::Take(path);
    // A failed lock is reported as 'n', so the parent sees a wrong letter and does not wait for
    // one that never comes.
    const char c = lock.state() == State::kHeld ? 'h' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    // The child must never return into the test runner; it holds the lock until it is killed, and
    // no destructor runs.
    for (;;) pause();
  }
  char c = 0;
  // The byte is sent only after Take, so this read ensures the child has tried for the lock before
  // the parent does.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'h');
  EXPECT_EQ(FileLock::Take(path).state(), State::kHeldByAnother);
  kill(holder, SIGKILL);
  // kill() only sends the signal; waiting until the child has ended ensures its descriptors are
  // closed before the lock is tried again.
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(FileLock::Take(path).state(), State::kHeld);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace sextavo
