// The built program prints the star list to a print scheduler that hangs
// (stopped with SIGSTOP): the help row says that it is printing, and Ctrl-C
// ends the program at once, with the terminal handed back, long before the
// printout's bound would have passed.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <chrono>
#include <string>

#include "PrivateCupsScheduler.h"
#include "ProgramOnPty.h"
#include "ScriptedConsole.h"
#include "platform/CupsPrinter.h"

namespace sextavo {
namespace {

using namespace std::chrono_literals;

TEST(CtrlCWhilePrinting, EndsTheProgramAtOnceWhenTheSchedulerHangs) {
  testing::PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  testing::ScratchDirectory folder;
  // The program reaches the scheduler through CUPS_SERVER, as the test does.
  testing::ProgramOnPty run(folder.path());
  ASSERT_TRUE(run.waitFor("Your Choice:"));
  run.type("8");
  ASSERT_TRUE(run.waitFor("(y/n):"));
  run.type("n3,7,2024\r14.5959\r-33.30\r-151.1230\r");
  ASSERT_TRUE(run.waitFor("<X> to exit."));
  cups.pause();
  run.type("p");
  ASSERT_TRUE(run.waitFor("Printing the star list"));
  run.type("\x03");
  // Well within the printout's own bound: the wait was cut short, not
  // waited out.
  const int status = run.waitForEnd(CupsPrinter::kBound / 2);
  ASSERT_NE(status, -1) << "Ctrl-C did not end the program";
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  const termios modes = run.modes();
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  const std::string& output = run.output();
  const auto lastOn = output.rfind("\x1b[?1049h");
  ASSERT_NE(lastOn, std::string::npos);
  EXPECT_NE(output.find("\x1b[?1049l", lastOn), std::string::npos)
      << "still on the alternate screen";
  EXPECT_EQ(output.find("An ERROR occurred."), std::string::npos);
  cups.resume();
}

}  // namespace
}  // namespace sextavo
