// Atomic writes and the clean-up of what a killed write left behind: a
// temporary file is removed by a later run unless its writer, another
// process, still holds it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "platform/AtomicFile.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::FileText;
using testing::ScratchDirectory;
using testing::WriteFile;

std::set<std::string> Names(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(WriteFileAtomically, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  ScratchDirectory folder;
  const fs::path file = folder.path() / "Sightfil.e";
  WriteFile(file, "old");
  ASSERT_TRUE(WriteFileAtomically(file, "new content").ok());
  EXPECT_EQ(FileText(file), "new content");
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"Sightfil.e"});
  FileResult<> failed = WriteFileAtomically(folder.path() / "no-folder" / "Sightfil.e", "x");
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.fault(), FileFault::kNotWritten);
  EXPECT_EQ(failed.text(), "No such file or directory");
}

// A process that holds the lock of a temporary file, as a run does while it
// writes one, until it is told to go.
class WriterAtWork {
 public:
  explicit WriterAtWork(const fs::path& temporary) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(go_), 0);
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(temporary.c_str(), O_RDWR | O_CREAT, 0644);
      char c = 'r';
      if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], &c, 1) != 1) _exit(1);
      read(go_[0], &c, 1);
      _exit(0);
    }
    close(ready[1]);
    char c = 0;
    EXPECT_EQ(read(ready[0], &c, 1), 1) << "the writer did not take its lock";
    close(ready[0]);
  }
  ~WriterAtWork() { finish(); }
  void finish() {
    if (pid_ <= 0) return;
    char c = 'g';
    EXPECT_EQ(write(go_[1], &c, 1), 1);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    close(go_[0]);
    close(go_[1]);
  }

 private:
  int go_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST(RemoveAbandonedTemporaryFiles, RemovesWhatKilledWritesLeftAndNothingElse) {
  ScratchDirectory folder;
  const fs::path d = folder.path();
  // Left by killed writes: removed.
  const char* const abandoned[] = {"Sightfil.e.tmp-a1B2c3", "Star.fle.tmp-ZZZZZZ",
                                   "sheet-20261223-183012.png.tmp-000000",
                                   "sheet-20261223-183012-2.png.tmp-x9y8z7"};
  // Not a temporary file of one of these names: kept.
  const char* const others[] = {"Sightfil.e",
                                "Sightfil.e.bad",
                                "Sightfil.e.tmp-abc",
                                "Sightfil.e.tmp-abcdefg",
                                "notes.tmp-abcdef",
                                "Sightfil.eX.tmp-abcdef",
                                "sheet-1.pgm.tmp-abcdef",
                                "Star.fle.tmp-"};
  for (const char* name : abandoned) WriteFile(d / name, "half a file");
  for (const char* name : others) WriteFile(d / name, "kept");
  // A folder, and a link to a file elsewhere, of a temporary name: never
  // made by a write, kept.
  fs::create_directory(d / "Star.fle.tmp-folder");
  ScratchDirectory elsewhere;
  WriteFile(elsewhere.path() / "target", "elsewhere");
  fs::create_symlink(elsewhere.path() / "target", d / "Sightfil.e.tmp-linked");

  EXPECT_EQ(RemoveAbandonedTemporaryFiles(d, {"Sightfil.e", "Star.fle", "sheet-*.png"}), 4);
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert({"Star.fle.tmp-folder", "Sightfil.e.tmp-linked"});
  EXPECT_EQ(Names(d), expected);
  EXPECT_EQ(FileText(elsewhere.path() / "target"), "elsewhere");
  EXPECT_EQ(RemoveAbandonedTemporaryFiles(elsewhere.path() / "none", {"Sightfil.e"}), 0);
}

TEST(RemoveAbandonedTemporaryFiles, LeavesAFileAnotherRunIsStillWriting) {
  ScratchDirectory folder;
  const fs::path temporary = folder.path() / "Sightfil.e.tmp-Qw3rTy";
  WriterAtWork writer(temporary);
  EXPECT_EQ(RemoveAbandonedTemporaryFiles(folder.path(), {"Sightfil.e"}), 0);
  EXPECT_TRUE(fs::exists(temporary)) << "removed while its writer was at work";
  // The writer dies without renaming it: the next clean-up takes it.
  writer.finish();
  EXPECT_EQ(RemoveAbandonedTemporaryFiles(folder.path(), {"Sightfil.e"}), 1);
  EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
}  // namespace sextavo
