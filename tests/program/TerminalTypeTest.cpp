// The built program started on a terminal it cannot draw on: an unknown
// type, or one that cannot place the cursor (dumb). Each is refused with the
// same plain message and status 1, and nothing is drawn.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "ProgramOnPty.h"
#include "ScriptedConsole.h"

namespace sextavo {
namespace {

TEST(TerminalType, AnUnknownTypeAndADumbOneAreRefusedAlike) {
  for (const char* type : {"no-such-terminal", "dumb"}) {
    SCOPED_TRACE(type);
    testing::ScratchDirectory folder;
    testing::ProgramOnPty run(folder.path(), {{"TERM", type}});
    const std::string message =
        std::string("sextavo: cannot use the terminal type '") + type + "' (is TERM set right?)";
    EXPECT_TRUE(run.waitFor(message));
    const int status = run.waitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(run.output().find("Your Choice:"), std::string::npos) << run.output();
    EXPECT_EQ(run.output().find("Sextavo Program"), std::string::npos);
    // In the sanitizer build: no leak but the reviewed ones of the
    // libraries (tests/sanitizer/lsan.supp).
    EXPECT_EQ(run.output().find("LeakSanitizer"), std::string::npos) << run.output();
  }
}

}  // namespace
}  // namespace sextavo
