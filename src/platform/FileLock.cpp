#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace sextavo {

FileLock FileLock::Take(const std::filesystem::path& path) {
  FileLock lock;
  lock.state_ = State::kUnavailable;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  int error = errno;
  // A lock file of another user's, or on a read-only disk: a lock needs no
  // right to write. Where there is none, the first reason stands (the
  // folder may not be written), not the second (no such file).
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno != ENOENT) error = errno;
  }
  if (fd < 0) {
    lock.error_ = error;
    return lock;
  }
  int locked = 0;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    lock.fd_ = fd;
    lock.state_ = State::kHeld;
    return lock;
  }
  if (errno == EWOULDBLOCK) {
    lock.state_ = State::kHeldByAnother;
  } else {
    lock.error_ = errno;
  }
  close(fd);
  return lock;
}

FileLock::~FileLock() { release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::kNone)),
      error_(std::exchange(other.error_, 0)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::kNone);
    error_ = std::exchange(other.error_, 0);
  }
  return *this;
}

void FileLock::release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  // A failed Take keeps its state, so the reason stays readable.
  if (state_ == State::kHeld) state_ = State::kNone;
}

}  // namespace sextavo
