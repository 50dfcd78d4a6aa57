#pragma once

// A pseudo-terminal for a child process of a test: the test holds the
// master side, types on it and reads what the child writes; the child takes
// the slave side as its controlling terminal. The slave stays open in the
// test too, so that the terminal's modes can be read after the child ended.

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace sextavo::testing {

class PseudoTerminal {
 public:
  explicit PseudoTerminal(unsigned short columns = 80, unsigned short rows = 25) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    grantpt(master_);
    unlockpt(master_);
    slaveName_ = ptsname(master_);
    slave_ = open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
    resize(columns, rows);
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool opened() const { return master_ >= 0 && slave_ >= 0; }

  // In the child after fork: a session of its own, this terminal its
  // controlling terminal and its standard input, output and error. Only
  // the test holds the master, so that closing it hangs the terminal up.
  void becomeTheChildsTerminal() {
    setsid();
    close(master_);
    close(slave_);
    const int tty = open(slaveName_.c_str(), O_RDWR);
    dup2(tty, STDIN_FILENO);
    dup2(tty, STDOUT_FILENO);
    dup2(tty, STDERR_FILENO);
  }

  void resize(unsigned short columns, unsigned short rows) {
    winsize size{};
    size.ws_col = columns;
    size.ws_row = rows;
    ioctl(master_, TIOCSWINSZ, &size);
  }
  // Types keys; false when they could not all be written.
  bool type(const std::string& keys) {
    return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  }
  // The terminal goes away, as when its window is closed.
  void hangUp() {
    close(master_);
    master_ = -1;
  }

  // Reads the child's output until `text` appears after what an earlier
  // wait found; false when it did not within the limit.
  bool waitFor(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (output_.find(text, seen_) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      drain(20);
    }
    seen_ = output_.find(text, seen_) + text.size();
    return true;
  }
  // Waits for the child to end, reading its output meanwhile: its wait
  // status, or -1 when it did not end within the limit.
  int waitForEnd(pid_t child, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return -1;
      drain(20);
    }
    drain(0);
    return status;
  }

  // Everything the child wrote so far.
  const std::string& output() {
    drain(0);
    return output_;
  }
  termios modes() const {
    termios t{};
    tcgetattr(slave_, &t);
    return t;
  }

 private:
  void drain(int waitMilliseconds) {
    if (master_ < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(waitMilliseconds));
      return;
    }
    pollfd in{master_, POLLIN, 0};
    while (poll(&in, 1, waitMilliseconds) > 0 && (in.revents & POLLIN)) {
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(n));
      waitMilliseconds = 0;
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::string slaveName_;
  std::string output_;
  std::size_t seen_ = 0;
};

}  // namespace sextavo::testing
