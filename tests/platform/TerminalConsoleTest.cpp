// The terminal back end on a pseudo-terminal: a child process takes the pty as
// its terminal, shows a grid and polls keys; the test types, resizes and
// signals it as a user and the system would, then checks that the terminal
// was handed back as a shell needs it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "PseudoTerminal.h"
#include "platform/TerminalConsole.h"

namespace sextavo {
namespace {

using namespace std::chrono_literals;

// How the child behaves: plainly; busy for good with no key polls after its
// key "b"; leaving by exit() after "b", without unwinding; writing to a
// protected page after "b"; started with hang-ups ignored, as under nohup; or
// showing characters outside ASCII on row 3.
enum class ChildMode { Plain, SpinAfterB, ExitAfterB, CrashAfterB, IgnoreHangUp, WideCells };

// Row 3 of the WideCells child from column 10: a Braille pattern, a control
// character, a character two columns wide, a combining accent and a byte that
// is not UTF-8, between angle brackets.
constexpr const char* kWideCellsText = "<\u283F\x01\u6C34\u0301\xFF>";

// The program in the child: shows "ready", then each key it gets on a row of
// its own ("got 5"), until "x"; its exit status is the number of keys got.
[[noreturn]] void RunChild(ChildMode mode) {
  Screen screen;
  screen.write("ready");
  if (mode == ChildMode::WideCells) {
    screen.locate(3, 10);
    screen.write(kWideCellsText);
  }
  std::string failure;
  auto console = TerminalConsole::Open(screen, failure);
  if (!console) _exit(100);
  int keysSeen = 0;
  bool gotB = false;
  for (;;) {
    std::string key = console->pollKey();
    // The poll after "b" has painted "got b".
    if (gotB && mode == ChildMode::SpinAfterB) {
      for (;;) pause();
    }
    if (gotB && mode == ChildMode::ExitAfterB) std::exit(3);
    if (gotB && mode == ChildMode::CrashAfterB) {
      // A page that may not be touched, so that the fault is the processor's
      // (a null pointer would be caught by the sanitizers first).
      void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      *static_cast<volatile char*>(page) = 1;
    }
    if (key.empty()) continue;
    if (key == "x") break;
    ++keysSeen;
    screen.locate(1 + keysSeen, 1);
    screen.write("got " + key);
    gotB = key == "b";
  }
  console.reset();
  _exit(keysSeen);
}

// A child process on its own pseudo-terminal of the given size, TERM=xterm.
class PtyChild {
 public:
  // `locale` (for LC_ALL) null: the locale of the test's environment.
  PtyChild(ChildMode mode, unsigned short columns = 80, unsigned short rows = 25,
           const char* locale = nullptr)
      : terminal_(columns, rows) {
    EXPECT_TRUE(terminal_.opened());
    pid_ = fork();
    EXPECT_GE(pid_, 0) << "no child process";
    if (pid_ == 0) {
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      terminal_.becomeTheChildsTerminal();
      setenv("TERM", "xterm", 1);
      if (locale != nullptr) setenv("LC_ALL", locale, 1);
      if (mode == ChildMode::IgnoreHangUp) std::signal(SIGHUP, SIG_IGN);
      RunChild(mode);
    }
  }
  ~PtyChild() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void resize(unsigned short columns, unsigned short rows) { terminal_.resize(columns, rows); }
  void type(const std::string& keys) { EXPECT_TRUE(terminal_.type(keys)); }
  // Only to the child: a failed fork leaves no pid, and kill(-1) would
  // signal every process the user has.
  void signal(int sig) {
    EXPECT_GT(pid_, 0);
    if (pid_ > 0) kill(pid_, sig);
  }
  // The terminal goes away, as when its window is closed.
  void hangUp() { terminal_.hangUp(); }

  // Reads the child's output until `text` appears after what was read before.
  bool waitFor(const std::string& text, std::chrono::milliseconds limit = 5s) {
    return terminal_.waitFor(text, limit);
  }
  // Waits for the child to end; its wait status, or -1 when it did not end.
  int waitForEnd(std::chrono::milliseconds limit = 5s) {
    if (pid_ <= 0) return -1;
    const int status = terminal_.waitForEnd(pid_, limit);
    exited_ = status != -1;
    return status;
  }

  termios modes() const { return terminal_.modes(); }
  const std::string& output() { return terminal_.output(); }

 private:
  testing::PseudoTerminal terminal_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

// xterm's sequences for entering and leaving the alternate screen and the
// keypad mode.
constexpr const char* kAlternateScreenOn = "\x1b[?1049h";
constexpr const char* kAlternateScreenOff = "\x1b[?1049l";
constexpr const char* kKeypadOn = "\x1b[?1h";
constexpr const char* kKeypadOff = "\x1b[?1l";

// True when `off` was written after the last `on`.
bool EndedAfter(const std::string& output, const std::string& on, const std::string& off) {
  auto lastOn = output.rfind(on);
  return lastOn != std::string::npos && output.find(off, lastOn) != std::string::npos;
}

void ExpectTerminalHandedBack(PtyChild& child, const char* how) {
  termios modes = child.modes();
  EXPECT_TRUE(modes.c_lflag & ECHO) << how << ": echo is off";
  EXPECT_TRUE(modes.c_lflag & ICANON) << how << ": line input is off";
  EXPECT_TRUE(modes.c_lflag & ISIG) << how << ": Ctrl-C is off";
  EXPECT_TRUE(EndedAfter(child.output(), kAlternateScreenOn, kAlternateScreenOff))
      << how << ": still on the alternate screen";
  EXPECT_TRUE(EndedAfter(child.output(), kKeypadOn, kKeypadOff)) << how << ": keypad mode left on";
}

enum class Leave { Key, Signal, SecondSignal };

struct WayOut {
  const char* how;
  ChildMode mode;
  Leave leave;
  const char* keys;
  int sig;
  // Expected wait status: exit code, or the terminating signal (0: any signal,
  // since a sanitizer may answer a crash with its report and an abort).
  bool bySignal;
  int expected;
};

TEST(TerminalConsole, EveryWayOutHandsTheTerminalBack) {
  const WayOut ways[] = {
      {"x at the prompt", ChildMode::Plain, Leave::Key, "x", 0, false, 0},
      {"Ctrl-C at the prompt", ChildMode::Plain, Leave::Key, "\x03", 0, true, SIGINT},
      {"SIGTERM", ChildMode::Plain, Leave::Signal, "", SIGTERM, true, SIGTERM},
      {"SIGHUP", ChildMode::Plain, Leave::Signal, "", SIGHUP, true, SIGHUP},
      {"Ctrl-C twice while busy", ChildMode::SpinAfterB, Leave::SecondSignal, "b", SIGINT, true,
       SIGINT},
      {"exit() from inside", ChildMode::ExitAfterB, Leave::Key, "b", 0, false, 3},
      {"Ctrl-\\", ChildMode::Plain, Leave::Key, "\x1c", 0, true, 0},
      {"SIGSEGV", ChildMode::Plain, Leave::Signal, "", SIGSEGV, true, 0},
      {"SIGABRT", ChildMode::Plain, Leave::Signal, "", SIGABRT, true, 0},
      {"SIGBUS", ChildMode::Plain, Leave::Signal, "", SIGBUS, true, 0},
      {"SIGFPE", ChildMode::Plain, Leave::Signal, "", SIGFPE, true, 0},
  };
  std::vector<WayOut> all;
  for (const WayOut& way : ways) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer takes faults (SIGSEGV, SIGBUS, SIGFPE) for itself: it
    // reports and exits without running the program's handlers, so these ways
    // out are checked in the plain build only.
    if (way.sig == SIGSEGV || way.sig == SIGBUS || way.sig == SIGFPE) continue;
#endif
    all.push_back(way);
  }
#if !defined(__SANITIZE_ADDRESS__)
  all.push_back(
      {"a write to a protected page", ChildMode::CrashAfterB, Leave::Key, "b", 0, true, 0});
#endif
  for (const auto& way : all) {
    PtyChild child(way.mode);
    ASSERT_TRUE(child.waitFor("ready")) << way.how << ": the grid was not painted";
    child.type(way.keys);
    if (way.leave == Leave::SecondSignal) {
      ASSERT_TRUE(child.waitFor("got b")) << way.how;
      // Past its last key poll: the child is now busy and never polls again.
      std::this_thread::sleep_for(200ms);
      child.signal(way.sig);
      std::this_thread::sleep_for(100ms);
      child.signal(way.sig);
    } else if (way.leave == Leave::Signal) {
      child.signal(way.sig);
    }
    int status = child.waitForEnd();
    ASSERT_NE(status, -1) << way.how << ": the program did not end";
    if (way.bySignal) {
      ASSERT_TRUE(WIFSIGNALED(status)) << way.how;
      if (way.expected != 0) {
        EXPECT_EQ(WTERMSIG(status), way.expected) << way.how;
      }
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << way.how;
      EXPECT_EQ(WEXITSTATUS(status), way.expected) << way.how;
    }
    ExpectTerminalHandedBack(child, way.how);
  }
}

TEST(TerminalConsole, KeysReachTheProgramAsTheirCodes) {
  PtyChild child(ChildMode::Plain);
  ASSERT_TRUE(child.waitFor("ready"));
  // xterm's Page Down.
  child.type("\x1b[6~");
  // Page Down is '\0' 'Q'; the grid shows the '\0' as "?".
  EXPECT_TRUE(child.waitFor("got ?Q"));
  child.type("7");
  EXPECT_TRUE(child.waitFor("got 7"));
  child.type("x");
  int status = child.waitForEnd();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

// Keys typed while the terminal is too small are kept: once it is big
// enough the grid is painted and they reach the program in the order typed.
TEST(TerminalConsole, ASmallTerminalShowsANoticeAndKeepsKeysUntilEnlarged) {
  PtyChild child(ChildMode::Plain, 70, 20);
  ASSERT_TRUE(child.waitFor("Sextavo needs a terminal of at least 80 columns and 25 rows."));
  child.type("57");
  // Give the keys time to be read before the window grows.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(child.output().find("got"), std::string::npos) << "a key was handled unseen";
  child.resize(80, 25);
  ASSERT_TRUE(child.waitFor("ready")) << "the grid was not painted after the resize";
  EXPECT_TRUE(child.waitFor("got 5")) << "a key typed into the small terminal was lost";
  EXPECT_TRUE(child.waitFor("got 7"));
  child.type("x");
  int status = child.waitForEnd();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << "the keys typed into the small terminal, then x";
}

// On a UTF-8 terminal a Braille cell is painted as itself, in one column: the
// character after it follows at once. What a terminal cannot show in one
// column is painted as '?', and on a terminal that is not UTF-8 that is
// everything outside ASCII.
TEST(TerminalConsole, PaintsEachCellInOneColumn) {
  struct Case {
    const char* locale;
    std::string painted;
  };
  const Case cases[] = {
      {"C.UTF-8", std::string("<\u283F").append(4, '?').append(">")},
      {"C", std::string("<").append(5, '?').append(">")},
  };
  for (const auto& c : cases) {
    PtyChild child(ChildMode::WideCells, 80, 25, c.locale);
    ASSERT_TRUE(child.waitFor("ready")) << c.locale;
    EXPECT_TRUE(child.waitFor(c.painted)) << c.locale << ": painted " << child.output();
    child.type("x");
    int status = child.waitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << c.locale;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.locale;
  }
}

// Without a terminal there is nobody to answer: the program must end rather
// than poll a dead terminal for ever at full speed.
TEST(TerminalConsole, ALostTerminalEndsTheProgramEvenWithHangUpsIgnored) {
  PtyChild child(ChildMode::IgnoreHangUp);
  ASSERT_TRUE(child.waitFor("ready"));
  child.hangUp();
  int status = child.waitForEnd();
  ASSERT_NE(status, -1) << "the program went on without its terminal";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

}  // namespace
}  // namespace sextavo
