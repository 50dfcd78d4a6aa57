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
std::string ContinueTheSeries(ProgramOnPty& run) {
  return run.steps({{"5", "(y/n):"}, {"n", "in this series"}});
}

// From the sight header of a continued series: a Sun sight worked with the
// computer's date, stored ("y") or not ("n"); back at the main menu
// afterwards. "" when the program said all it should, else what it did not.
std::string WorkASunSight(ProgramOnPty& run, const std::string& log, const char* store) {
  return run.steps({{"", "the date to use?"},
                    {"y", "(hh.mmss):"},
                    {"12.00\r", "Log reading"},
                    {log + "\r", "True Course"},
                    {"90\r", "(corrected for index error):"},
                    {"30\r", "Height of eye"},
                    {"\r", "(1) Enter known Body"},
                    {"1", "Body#"},
                    {"200\r", "Which Limb?"},
                    {"l\r", "Do you want to store these data?"},
                    {store, "TABLE OF CURRENT SIGHTS"},
                    {"x", "Your Choice:"}});
}

std::string WorkAndStoreASunSight(ProgramOnPty& run, const std::string& log) {
  return WorkASunSight(run, log, "y");
}

// From the main menu: a new series begun and its first Sun sight (DR 40 N
// 10 W) stored; back at the main menu.
std::string StoreTheFirstSightOfANewSeries(ProgramOnPty& run, const std::string& log) {
  return run.steps({{"5", "(y/n):"},
                    {"y", "in this series"},
                    {"", "the date to use?"},
                    {"y", "(hh.mmss):"},
                    {"12.00\r", "Log reading"},
                    {log + "\r", "DR latitude"},
                    {"40\r", "DR longitude"},
                    {"10\r", "(corrected for index error):"},
                    {"30\r", "Height of eye"},
                    {"\r", "(1) Enter known Body"},
                    {"1", "Body#"},
                    {"200\r", "Which Limb?"},
                    {"l\r", "Do you want to store these data?"},
                    {"y", "TABLE OF CURRENT SIGHTS"},
                    {"x", "Your Choice:"}});
}

// A series of `sights` stored Sun sights, log readings 10, 11, ...
SightRegister StoredSunSights(int sights) {
  SightRegister stored;
  for (int k = 1; k <= sights; ++k) {
    stored.slots[k] = {9.0f + k, 40, 10, 2460370.5 + k / 24.0, 200, 1.5f * k, 30.0f * k};
  }
  return stored;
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
  ASSERT_EQ(ContinueTheSeries(first), "");
  // The second run asks for the series meanwhile, for a new one as well as
  // to continue it: it is told, and goes back to its main menu.
  for (const char* answer : {"n", "y"}) {
    SCOPED_TRACE(answer);
    ASSERT_EQ(second.steps({{"5", "(y/n):"},
                            {answer, "is in use by another run of the program."},
                            {"", "Press return for menu?"}}),
              "");
    EXPECT_EQ(second.output().find("in this series"), std::string::npos)
        << "the second run started a sight of the series";
    second.type("\r");
    ASSERT_TRUE(second.waitFor("Your Choice:"));
    EXPECT_EQ(FileText(file), RegisterFileText(stored)) << "the second run wrote the register";
  }
  ASSERT_EQ(WorkAndStoreASunSight(first, "13"), "");
  EXPECT_EQ(LogReadings(file), (std::vector<std::string>{"10", "11.5", "13", "0", "0", "0"}));

  // Now the second run takes the series: it continues after the first run's
  // sight, as sight 4.
  ASSERT_EQ(ContinueTheSeries(second), "");
  ASSERT_EQ(WorkAndStoreASunSight(second, "14"), "");
  EXPECT_EQ(LogReadings(file), (std::vector<std::string>{"10", "11.5", "13", "14", "0", "0"}));

  // And the first run, back at the series, sees both.
  ASSERT_EQ(ContinueTheSeries(first), "");
  EXPECT_EQ(first.output().find("in use by another run"), std::string::npos);
  for (ProgramOnPty* run : {&first, &second}) run->type("\x03");
  EXPECT_NE(first.waitForEnd(), -1);
  EXPECT_NE(second.waitForEnd(), -1);
  EXPECT_FALSE(first.typingFailed() || second.typingFailed());
}

}  // namespace
}  // namespace sextavo

namespace sextavo {
namespace {

// One run has held a series in memory (a full one it was shown, or one it
// continued and left without storing); meanwhile another begins a new series
// and stores its first sight. When the first run continues the new series
// and stores, the file holds the two new sights and nothing of the old
// series: reading the file leaves no slot of what the run held before.
TEST(TwoRunsOneFolder, ANewSeriesOfTheOtherRunBringsBackNoOldSight) {
  struct Case {
    const char* what;
    int oldSights;
  };
  for (const Case& c : {Case{"a full register shown", 6}, Case{"four sights continued", 4}}) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory folder;
    const std::filesystem::path file = folder.path() / "Sightfil.e";
    testing::WriteFile(file, RegisterFileText(StoredSunSights(c.oldSights)));
    ProgramOnPty first(folder.path());
    ProgramOnPty second(folder.path());
    ASSERT_TRUE(first.waitFor("Your Choice:"));
    ASSERT_TRUE(second.waitFor("Your Choice:"));
    if (c.oldSights == 6) {
      ASSERT_EQ(first.steps({{"5", "(y/n):"},
                             {"n", "Register is full. Start new series."},
                             {"", "Press return for menu?"},
                             {"\r", "TABLE OF CURRENT SIGHTS"},
                             {"x", "Your Choice:"}}),
                "");
    } else {
      ASSERT_EQ(ContinueTheSeries(first), "");
      ASSERT_EQ(WorkASunSight(first, "14", "n"), "");
    }
    ASSERT_EQ(StoreTheFirstSightOfANewSeries(second, "20"), "");
    ASSERT_EQ(ContinueTheSeries(first), "");
    ASSERT_EQ(WorkAndStoreASunSight(first, "21"), "");

    std::vector<std::string> lines = testing::TextLines(FileText(file), "\r\n");
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(LogReadings(file), (std::vector<std::string>{"20", "21", "0", "0", "0", "0"}));
    for (int field = 0; field < kRegisterFileFields; ++field) {
      for (int k = 3; k <= kRegisterFileSlots; ++k) {
        EXPECT_EQ(lines[field * kRegisterFileSlots + k - 1], "0")
            << "slot " << k << " of field " << field + 1 << " came back";
      }
    }
    for (ProgramOnPty* run : {&first, &second}) run->type("X");
    EXPECT_NE(first.waitForEnd(), -1);
    EXPECT_NE(second.waitForEnd(), -1);
    EXPECT_FALSE(first.typingFailed() || second.typingFailed());
  }
}

}  // namespace
}  // namespace sextavo
