#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace sextavo {

namespace {

FileProblem NotWritten(int code) { return Failed(FileFault::kNotWritten, std::strerror(code)); }

// What a temporary name adds to the file's own: mkstemp's six characters
// stand for the X.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

// True when fd and the name are one file (the name was not removed or
// replaced meanwhile).
bool NameIsStill(const char* name, int fd) {
  struct stat named {};
  struct stat opened {};
  return lstat(name, &named) == 0 && fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

// Makes the temporary file of path and takes the lock that tells a later
// run's clean-up that it is being written: the descriptor, or -1 with errno.
// A clean-up may have taken the name away between its making and the lock;
// then another name is made.
int LockedTemporary(const std::filesystem::path& path, std::string& temporary) {
  constexpr int kTries = 10;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    temporary = path.string() + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    int locked = 0;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0 && NameIsStill(temporary.c_str(), fd)) return fd;
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

FileResult<> WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                 Durability durability) {
  std::string temporary;
  const int fd = LockedTemporary(path, temporary);
  if (fd < 0) return NotWritten(errno);
  // The lock is held through a second descriptor of the same open file until
  // the temporary file is renamed or removed, so that the first can be closed
  // (and its last write-back errors told) before the rename; the kernel lets
  // go of it when the program dies, however it dies.
  const int lock = dup(fd);
  if (lock < 0) {
    const int code = errno;
    unlink(temporary.c_str());
    close(fd);
    return NotWritten(code);
  }
  auto fail = [&](int code, bool open = true) {
    unlink(temporary.c_str());
    if (open) close(fd);
    close(lock);
    return NotWritten(code);
  };
  fchmod(fd, 0644);
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (durability == Durability::kFlushedToDisk && fsync(fd) != 0) return fail(errno);
  if (close(fd) != 0) return fail(errno, false);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno, false);
  close(lock);
  return {};
}

namespace {

// True when name is a temporary name of a file matching pattern: the
// pattern (where one "*" stands for any text), ".tmp-" and six characters.
bool IsTemporaryOf(std::string_view name, std::string_view pattern) {
  const std::size_t tail = kTemporaryMark.size() + kTemporaryLetters;
  if (name.size() <= tail ||
      name.substr(name.size() - tail, kTemporaryMark.size()) != kTemporaryMark)
    return false;
  const std::string_view file = name.substr(0, name.size() - tail);
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return file == pattern;
  const std::string_view before = pattern.substr(0, star);
  const std::string_view after = pattern.substr(star + 1);
  return file.size() >= before.size() + after.size() && file.starts_with(before) &&
         file.ends_with(after);
}

// Removes the temporary file `name` of directory fd `directory` unless its
// writer still holds its lock: true when it was removed.
bool RemoveUnlessBeingWritten(int directory, const char* name) {
  const int fd = openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool removed = false;
  struct stat opened {};
  struct stat named {};
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    // Unlinked while locked: a writer that made this name and has not yet
    // locked it finds its name gone and makes another.
    removed = unlinkat(directory, name, 0) == 0;
  }
  close(fd);
  return removed;
}

}  // namespace

int RemoveAbandonedTemporaryFiles(const std::filesystem::path& directory,
                                  std::initializer_list<std::string_view> patterns) {
  DIR* folder = opendir(directory.c_str());
  if (folder == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    for (std::string_view pattern : patterns) {
      if (IsTemporaryOf(name, pattern)) {
        removed += RemoveUnlessBeingWritten(dirfd(folder), entry->d_name) ? 1 : 0;
        break;
      }
    }
  }
  closedir(folder);
  return removed;
}

namespace {

// Renames from to to unless to exists: 0, or the errno of the failure
// (EEXIST when the name is taken).
int RenameWithoutReplacing(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // No exclusive rename on this file system: a plain file can be linked
  // under the new name (which fails when it is taken) and then unlinked.
  struct stat status {};
  if (lstat(from, &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return EINVAL;
  if (link(from, to) != 0) return errno;
  if (unlink(from) != 0) {
    int code = errno;
    unlink(to);
    return code;
  }
  return 0;
}

// Enough names for every damaged register a navigator could ever make.
constexpr int kAsideNames = 9999;

}  // namespace

FileResult<std::filesystem::path> MoveAsideWithoutReplacing(const std::filesystem::path& path,
                                                            const std::filesystem::path& aside) {
  for (int k = 1; k <= kAsideNames; ++k) {
    // aside, then aside.2, aside.3, ...: the number appended as its own text.
    std::string name = aside.string();
    if (k > 1) name.append(".").append(std::to_string(k));
    int code = RenameWithoutReplacing(path.c_str(), name.c_str());
    if (code == 0) return std::filesystem::path(name);
    if (code != EEXIST) return NotWritten(code);
  }
  return Failed(FileFault::kNotWritten, "no free name beside it");
}

}  // namespace sextavo
