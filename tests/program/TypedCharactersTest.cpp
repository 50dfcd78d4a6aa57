// The built program on a terminal of its own: what a navigator types at a
// number prompt reaches the line whole, whatever the characters are, and a
// line that is no number is answered with "Redo from start", on a UTF-8
// terminal and on one that is not.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "ProgramOnPty.h"
#include "ScriptedConsole.h"

namespace sextavo {
namespace {

TEST(TypedCharacters, AreRefusedAtANumberPromptWhateverTheirEncoding) {
  for (const char* locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    testing::ScratchDirectory folder;
    testing::ProgramOnPty run(folder.path(), {{"LC_ALL", locale}});
    ASSERT_TRUE(run.waitFor("Your Choice:"));
    run.type("1");
    ASSERT_TRUE(run.waitFor("Starting latitude...(+/-dd.mmss): "));
    // Full-width 50, 50 degrees, a euro sign alone, 5 euro 0: none is a
    // number, and the latitude is asked again after each.
    for (const char* typed : {"\uFF15\uFF10", "50\u00B0", "\u20AC", "5\u20AC0"}) {
      SCOPED_TRACE(typed);
      run.type(std::string(typed) + "\r");
      ASSERT_TRUE(run.waitFor("Redo from start"));
      ASSERT_TRUE(run.waitFor("Starting latitude...(+/-dd.mmss): "));
    }
    run.type("50\r");
    EXPECT_TRUE(run.waitFor("Starting longitude.(+/-ddd.mmss): "));
    run.type("\x03");
    EXPECT_NE(run.waitForEnd(), -1);
    EXPECT_FALSE(run.typingFailed());
  }
}

}  // namespace
}  // namespace sextavo
