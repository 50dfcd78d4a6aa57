// The program itself on a pseudo-terminal: a printout that fails, then a key
// other than R at the failure screen. The program must end cleanly, hand the
// terminal back as the shell had it, and leave the register file alone.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <string>

#include "ProgramOnPty.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"

namespace sextavo {
namespace {

TEST(EndAtPrinterFailure, AnyKeyEndsTheProgramWithTheTerminalRestored) {
  testing::ScratchDirectory work;
  const std::string stored = "a stored series\r\n";
  testing::WriteFile(work.path() / "Sightfil.e", stored);
  // A print service that is not there: no scheduler answers at this socket.
  const std::string noScheduler = (work.path() / "no-scheduler").string();
  testing::ProgramOnPty run(work.path(), {{"CUPS_SERVER", noScheduler.c_str()}});
  ASSERT_GT(run.pid(), 0) << "no pseudo-terminal for the program";

  // The star list of a date and DR, printed: the failure screen, where "q"
  // is not R.
  ASSERT_EQ(run.steps({{"", "Your Choice:"},
                       {"8", "(y/n)"},
                       {"n", "(mm,dd,yy)"},
                       {"3,7,2024\r14.5959\r-33.30\r-151.1230\r", "<X> to exit."},
                       {"p", "when ready"}}),
            "");
  run.type("q");
  EXPECT_FALSE(run.typingFailed());

  const int status = run.waitForEnd();
  ASSERT_NE(status, -1) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const tcflag_t kept = ECHO | ICANON | ISIG;
  EXPECT_EQ(run.modes().c_lflag & kept, run.modesAtStart().c_lflag & kept);
  // Left the alternate screen after entering it last.
  const std::string& output = run.output();
  const auto lastOn = output.rfind("\x1b[?1049h");
  ASSERT_NE(lastOn, std::string::npos);
  EXPECT_NE(output.find("\x1b[?1049l", lastOn), std::string::npos);
  EXPECT_EQ(testing::FileText(work.path() / "Sightfil.e"), stored);
}

}  // namespace
}  // namespace sextavo
