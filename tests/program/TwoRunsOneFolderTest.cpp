// Two runs of the built program in one working directory, each on a
// terminal of its own, as a navigator with two windows open: while one works
// a sight of the series the other is told that the series is in use and
// stores nothing, and afterwards it continues the series after the first
// run's sight. No stored sight is lost.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramOnPty.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightmath/RegisterFile.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::FileText;
using testing::ProgramOnPty;

// The log readings of the register file's slots 1 to 6 (lines 1 to 6).
std::vector<std::string> LogReadings(const std::filesystem::path& file) {
  std::vector<std::string> lines = testing::TextLines(FileText(file), "\r\n");
  lines.resize(6);
  return lines;
}

// From the main menu: the series continued ("n"), up to its sight header.
void ContinueTheSeries(ProgramOnPty& run) {
  run.type("5");
  ASSERT_TRUE(run.waitFor("(y/n):"));
  run.type("n");
  ASSERT_TRUE(run.waitFor("in this series"));
}

// From the main menu: a Sun sight of the series continued, worked with the
// computer's date and stored; back at the main menu afterwards.
void WorkAndStoreASunSight(ProgramOnPty& run, const std::string& log) {
  ASSERT_TRUE(run.waitFor("the date to use?"));
  run.type("y");
  ASSERT_TRUE(run.waitFor("(hh.mmss):"));
  run.type("12.00\r");
  ASSERT_TRUE(run.waitFor("Log reading"));
  run.type(log + "\r");
  ASSERT_TRUE(run.waitFor("True Course"));
  run.type("90\r");
  ASSERT_TRUE(run.waitFor("(corrected for index error):"));
  run.type("30\r");
  ASSERT_TRUE(run.waitFor("Height of eye"));
  run.type("\r");
  ASSERT_TRUE(run.waitFor("(1) Enter known Body"));
  run.type("1");
  ASSERT_TRUE(run.waitFor("Body#"));
  run.type("200\r");
  ASSERT_TRUE(run.waitFor("Which Limb?"));
  run.type("l\r");
  ASSERT_TRUE(run.waitFor("Do you want to store these data?"));
  run.type("y");
  ASSERT_TRUE(run.waitFor("TABLE OF CURRENT SIGHTS"));
  run.type("x");
  ASSERT_TRUE(run.waitFor("Your Choice:"));
}

TEST(TwoRunsOneFolder, TheSecondIsToldTheSeriesIsInUseAndNoStoredSightIsLost) {
  testing::ScratchDirectory folder;
  const std::filesystem::path file = folder.path() / "Sightfil.e";
  SightRegister stored;
  stored.slots[1] = {10, 40, 10, 2460370.5, 200, 1.5f, 120};
  stored.slots[2] = {11.5f, 40, 10.1, 2460370.6, 200, -2.5f, 200};
  testing::WriteFile(file, RegisterFileText(stored));

  ProgramOnPty first(folder.path());
  ProgramOnPty second(folder.path());
  ASSERT_TRUE(first.waitFor("Your Choice:"));
  ASSERT_TRUE(second.waitFor("Your Choice:"));
  // The first run continues the series: it works sight 3.
  ContinueTheSeries(first);
  ASSERT_FALSE(HasFailure());
  // The second run asks for the series meanwhile, for a new one as well as
  // to continue it: it is told, and goes back to its main menu.
  for (const char* answer : {"n", "y"}) {
    SCOPED_TRACE(answer);
    second.type("5");
    ASSERT_TRUE(second.waitFor("(y/n):"));
    second.type(answer);
    ASSERT_TRUE(second.waitFor("is in use by another run of the program."));
    ASSERT_TRUE(second.waitFor("Press return for menu?"));
    EXPECT_EQ(second.output().find("in this series"), std::string::npos)
        << "the second run started a sight of the series";
    second.type("\r");
    ASSERT_TRUE(second.waitFor("Your Choice:"));
    EXPECT_EQ(FileText(file), RegisterFileText(stored)) << "the second run wrote the register";
  }
  WorkAndStoreASunSight(first, "13");
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(LogReadings(file), (std::vector<std::string>{"10", "11.5", "13", "0", "0", "0"}));

  // Now the second run takes the series: it continues after the first run's
  // sight, as sight 4.
  ContinueTheSeries(second);
  WorkAndStoreASunSight(second, "14");
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(LogReadings(file), (std::vector<std::string>{"10", "11.5", "13", "14", "0", "0"}));

  // And the first run, back at the series, sees both.
  ContinueTheSeries(first);
  EXPECT_EQ(first.output().find("in use by another run"), std::string::npos);
  for (ProgramOnPty* run : {&first, &second}) run->type("\x03");
  EXPECT_NE(first.waitForEnd(), -1);
  EXPECT_NE(second.waitForEnd(), -1);
  EXPECT_FALSE(first.typingFailed() || second.typingFailed());
}

}  // namespace
}  // namespace sextavo
