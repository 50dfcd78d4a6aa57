#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace sextavo {

namespace {

FileProblem NotWritten(int code) { return Failed(FileFault::kNotWritten, std::strerror(code)); }

}  // namespace

FileResult<> WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                 Durability durability) {
  std::string temporary = path.string() + ".tmp-XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return NotWritten(errno);
  auto fail = [&](int code) {
    close(fd);
    unlink(temporary.c_str());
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
  if (close(fd) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return NotWritten(code);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return NotWritten(code);
  }
  return {};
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
