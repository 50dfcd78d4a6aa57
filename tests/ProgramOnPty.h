#pragma once

// The built program itself on a pseudo-terminal of its own (80 x 25), in a
// working directory the test chooses: the test types as a navigator would,
// reads what the program writes to its terminal, signals it and waits for
// its end. Environment variables can be set for the program (TERM is xterm
// unless set); the program ends with the object if it is still running.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "PseudoTerminal.h"

namespace sextavo::testing {

class ProgramOnPty {
 public:
  // Unset a variable by giving it nullptr.
  using Environment = std::map<std::string, const char*>;

  ProgramOnPty(const std::filesystem::path& workingDirectory, const Environment& environment = {}) {
    if (!terminal_.opened()) return;
    modesAtStart_ = terminal_.modes();
    pid_ = fork();
    if (pid_ == 0) {
      terminal_.becomeTheChildsTerminal();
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
  }
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  pid_t pid() const { return pid_; }

  void type(const std::string& keys) { failedWrites_ = !terminal_.type(keys) || failedWrites_; }
  bool typingFailed() const { return failedWrites_; }

  // Reads the program's output until `text` appears after what an earlier
  // wait found; false when it did not within the limit.
  bool waitFor(const std::string& text,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return terminal_.waitFor(text, limit);
  }
  // Waits for the program to end: its wait status, or -1 when it did not end
  // within the limit.
  int waitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    if (pid_ <= 0) return -1;
    const int status = terminal_.waitForEnd(pid_, limit);
    ended_ = status != -1;
    return status;
  }

  // One step of a dialogue: keys typed, then a text the program must write.
  struct Step {
    std::string keys;
    std::string awaited;
  };
  // Types each step's keys and waits for its text in turn: "" when every
  // text came, else the first one that did not.
  std::string steps(std::initializer_list<Step> dialogue) {
    for (const Step& step : dialogue) {
      type(step.keys);
      if (!waitFor(step.awaited)) return step.awaited;
    }
    return "";
  }

  // Everything the program wrote to its terminal so far.
  const std::string& output() { return terminal_.output(); }
  // The terminal's modes now, and as the program found them.
  termios modes() const { return terminal_.modes(); }
  termios modesAtStart() const { return modesAtStart_; }

 private:
  PseudoTerminal terminal_;
  termios modesAtStart_{};
  pid_t pid_ = -1;
  bool ended_ = false;
  bool failedWrites_ = false;
};

}  // namespace sextavo::testing
