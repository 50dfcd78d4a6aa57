#pragma once

// The built program itself on a pseudo-terminal of its own (80 x 25), in a
// working directory the test chooses: the test types as a navigator would,
// reads what the program writes to its terminal, signals it and waits for
// its end. Environment variables can be set for the program (TERM is xterm
// unless set); the program ends with the object if it is still running.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace sextavo::testing {

class ProgramOnPty {
 public:
  // Unset a variable by giving it nullptr.
  using Environment = std::map<std::string, const char*>;

  ProgramOnPty(const std::filesystem::path& workingDirectory, const Environment& environment = {}) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    grantpt(master_);
    unlockpt(master_);
    const std::string slaveName = ptsname(master_);
    // Kept open so that the terminal's modes can be read after the end.
    slave_ = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    ioctl(master_, TIOCSWINSZ, &size);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      close(master_);
      close(slave_);
      const int tty = open(slaveName.c_str(), O_RDWR);
      dup2(tty, STDIN_FILENO);
      dup2(tty, STDOUT_FILENO);
      dup2(tty, STDERR_FILENO);
      if (chdir(workingDirectory.c_str()) != 0) _exit(101);
      setenv("TERM", "xterm", 1);
      for (const auto& [name, value] : environment) {
        if (value == nullptr) {
          unsetenv(name.c_str());
        } else {
          setenv(name.c_str(), value, 1);
        }
      }
      execl(SEXTAVO_PROGRAM, "sextavo", nullptr);
      _exit(127);
    }
  }
  ~ProgramOnPty() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  pid_t pid() const { return pid_; }

  void type(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      failedWrites_ = true;
    }
  }
  bool typingFailed() const { return failedWrites_; }

  // Reads the program's output until `text` appears after what an earlier
  // wait found; false when it did not within the limit.
  bool waitFor(const std::string& text,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (output_.find(text, seen_) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      drain(20);
    }
    seen_ = output_.find(text, seen_) + text.size();
    return true;
  }

  // Waits for the program to end: its wait status, or -1 when it did not end
  // within the limit.
  int waitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return -1;
      drain(20);
    }
    ended_ = true;
    drain(0);
    return status;
  }

  // Everything the program wrote to its terminal so far.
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
  pid_t pid_ = -1;
  bool ended_ = false;
  bool failedWrites_ = false;
  std::string output_;
  std::size_t seen_ = 0;
};

}  // namespace sextavo::testing
