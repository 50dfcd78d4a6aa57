// The program itself on a pseudo-terminal: a printout that fails, then a key
// other than R at the failure screen. The program must end cleanly, hand the
// terminal back as the shell had it, and leave the register file alone.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ScriptedConsole.h"

namespace sextavo {
namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EndAtPrinterFailure, AnyKeyEndsTheProgramWithTheTerminalRestored) {
  testing::ScratchDirectory work;
  const std::string stored = "a stored series\r\n";
  std::ofstream(work.path() / "Sightfil.e", std::ios::binary) << stored;

  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  grantpt(master);
  unlockpt(master);
  std::string slaveName = ptsname(master);
  int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  ioctl(master, TIOCSWINSZ, &size);
  termios before{};
  tcgetattr(slave, &before);

  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    close(master);
    close(slave);
    int tty = open(slaveName.c_str(), O_RDWR);
    dup2(tty, STDIN_FILENO);
    dup2(tty, STDOUT_FILENO);
    dup2(tty, STDERR_FILENO);
    if (chdir(work.path().c_str()) != 0) _exit(101);
    setenv("TERM", "xterm", 1);
    // A print service that is not there: no scheduler answers at this socket.
    setenv("CUPS_SERVER", (work.path() / "no-scheduler").c_str(), 1);
    execl(SEXTAVO_PROGRAM, "sextavo", nullptr);
    _exit(127);
  }

  std::string output;
  auto drain = [&] {
    pollfd in{master, POLLIN, 0};
    if (poll(&in, 1, 20) > 0 && (in.revents & POLLIN)) {
      char buffer[4096];
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    }
  };
  auto waitFor = [&](const std::string& text) {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (output.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      drain();
    }
    return true;
  };
  auto type = [&](const std::string& keys) {
    ASSERT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  };

  ASSERT_TRUE(waitFor("Your Choice:"));
  type("8");
  ASSERT_TRUE(waitFor("(y/n)"));
  type("n");
  ASSERT_TRUE(waitFor("(mm,dd,yy)"));
  type("3,7,2024\r14.5959\r-33.30\r-151.1230\r");
  ASSERT_TRUE(waitFor("<X> to exit."));
  type("p");
  ASSERT_TRUE(waitFor("when ready"));
  type("q");

  int status = 0;
  auto end = std::chrono::steady_clock::now() + 10s;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "the program did not end";
    }
    drain();
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  termios after{};
  tcgetattr(slave, &after);
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON | ISIG), before.c_lflag & (ECHO | ICANON | ISIG));
  // Left the alternate screen after entering it last.
  auto lastOn = output.rfind("\x1b[?1049h");
  ASSERT_NE(lastOn, std::string::npos);
  EXPECT_NE(output.find("\x1b[?1049l", lastOn), std::string::npos);
  EXPECT_EQ(ReadFile(work.path() / "Sightfil.e"), stored);
  close(slave);
  close(master);
}

}  // namespace
}  // namespace sextavo
