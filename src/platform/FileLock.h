#pragma once

#include <filesystem>

namespace sextavo {

// An exclusive advisory lock (flock) on a lock file, held from Take until the
// object goes away. The kernel lets go of it when the process ends, however
// it ends (a kill included), so a lock is never left held by a run that is
// gone. The lock file itself stays where it is: removing it could let two
// runs each hold a lock on a file of their own.
class FileLock {
 public:
  enum class State {
    kHeld,           // this object holds the lock
    kHeldByAnother,  // another process (or another lock of this one) holds it
    kUnavailable,    // no lock file can be opened or locked there: error() says why
    kNone,           // nothing was taken (a moved-from or default lock)
  };

  FileLock() = default;
  // Takes the lock on the file at path, making the file when it is missing,
  // without waiting for a holder to let go.
  static FileLock Take(const std::filesystem::path& path);

  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  // Why the lock is kUnavailable, an errno value: EISDIR (the lock file is a
  // directory), ELOOP (a symbolic link, which is never followed), EACCES,
  // EROFS, ENOENT (no folder), ...; 0 in the other states.
  int error() const { return error_; }
  // Lets go of the lock now.
  void release();

 private:
  int fd_ = -1;
  State state_ = State::kNone;
  int error_ = 0;
};

}  // namespace sextavo
