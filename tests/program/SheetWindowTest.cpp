// The built program shows the plotting sheet in a window of an X server of
// the test's own (Xvfb): its terminal says where the sheet is and how to
// close it, Enter typed at the terminal closes it, and losing the X server
// while the window is open tells the user why the program ended and leaves
// the register as it was.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "ProgramOnPty.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "platform/XvfbServer.h"
#include "plotting/PlottingSheet.h"
#include "sightmath/RegisterFile.h"

namespace sextavo {
namespace {

using namespace std::chrono_literals;

std::string FullSeries() {
  SightRegister sights;
  for (int k = 1; k <= 6; ++k) {
    sights.slots[k] = {10.0f * k, 40, 10, 2460370.5, 200, 1.5f * k, 30.0f * k};
  }
  return RegisterFileText(sights);
}

// From the main menu to the table of a full register, and on to its sheet:
// "" when the program said all it should, else what it did not.
std::string OpenTheSheetOfAFullRegister(testing::ProgramOnPty& run) {
  return run.steps({{"", "Your Choice:"},
                    {"5", "(y/n):"},
                    {"n", "Press return for menu?"},
                    {"\r", "TABLE OF CURRENT SIGHTS"},
                    {"p", ""}});
}

// Whether the X server shows the sheet's window (open) or not, within a
// few seconds.
bool WindowIs(bool open, const std::string& display) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (testing::WindowId(display, kSheetWindowTitle).empty() == open) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// The same, the sheet in its window.
void OpenTheSheet(testing::ProgramOnPty& run, const std::string& display) {
  ASSERT_EQ(OpenTheSheetOfAFullRegister(run), "");
  ASSERT_TRUE(
      run.waitFor("The plotting sheet is in its own window: Enter there or here closes it."));
  ASSERT_TRUE(WindowIs(true, display)) << "no window";
}

// The program on a display of the test's own, with a full register in its
// scratch folder, showing that register's sheet in its window. The program
// is the last member, so that it ends before its folder and its display go.
class SheetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    testing::WriteFile(folder.path() / "Sightfil.e", FullSeries());
    run.emplace(folder.path(),
                testing::ProgramOnPty::Environment{{"DISPLAY", server.name().c_str()}});
    OpenTheSheet(*run, server.name());
    ASSERT_FALSE(HasFailure());
  }

  testing::XvfbServer server;
  testing::ScratchDirectory folder;
  std::optional<testing::ProgramOnPty> run;
};

TEST_F(SheetWindow, TheTerminalSaysWhereTheSheetIsAndItsEnterClosesIt) {
  run->type("\r");
  ASSERT_TRUE(run->waitFor("TABLE OF CURRENT SIGHTS"));
  EXPECT_TRUE(WindowIs(false, server.name())) << "the window stayed open";
  run->type("x");
  ASSERT_TRUE(run->waitFor("Your Choice:"));
  run->type("x");
  const int status = run->waitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SheetWindow, LosingTheDisplayTellsWhyTheProgramEndedAndKeepsTheRegister) {
  server.stop();
  const int status = run->waitForEnd();
  ASSERT_NE(status, -1) << "the program went on without its display";
  const std::string& output = run->output();
  const auto lastOff = output.rfind("\x1b[?1049l");
  ASSERT_NE(lastOff, std::string::npos) << "the terminal was not handed back";
  EXPECT_NE(output.find("the connection to the display was lost", lastOff), std::string::npos)
      << "no word after the terminal was handed back:\n"
      << output.substr(lastOff);
  EXPECT_EQ(testing::FileText(folder.path() / "Sightfil.e"), FullSeries());
}

// With LANG=C and no display the sheet cannot be drawn, neither in a window
// nor in Braille: "S" saves its picture all the same and says so.
TEST(SheetWithoutADisplay, SSavesThePictureAndSaysSo) {
  testing::ScratchDirectory folder;
  testing::WriteFile(folder.path() / "Sightfil.e", FullSeries());
  testing::ProgramOnPty run(folder.path(), {{"LANG", "C"},
                                            {"LC_ALL", "C"},
                                            {"LC_CTYPE", nullptr},
                                            {"DISPLAY", nullptr},
                                            {"WAYLAND_DISPLAY", nullptr}});
  ASSERT_EQ(OpenTheSheetOfAFullRegister(run), "");
  ASSERT_TRUE(run.waitFor("cannot be shown on this display."));
  run.type("S");
  ASSERT_TRUE(run.waitFor("Sheet saved: "));
  int pictures = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    pictures += e.path().extension() == ".png";
  }
  EXPECT_EQ(pictures, 1);
  run.type("x");
  ASSERT_TRUE(run.waitFor("TABLE OF CURRENT SIGHTS"));
}

}  // namespace
}  // namespace sextavo
