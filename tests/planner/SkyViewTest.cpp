// "V" at the planner: the sky shown on the sheet's surface exactly as the
// plotting sheet is shown, in the window where there is a display
// (640 x 480, closed with Enter) and in Braille in the terminal otherwise
// (640 x 200, closed with C), a plain line where neither can be set; "S"
// saves sky-YYYYMMDD-HHMMSS.png; then the planner's screen again as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "PlannerTestSupport.h"
#include "PngPicture.h"
#include "Program.h"
#include "planner/SkyDrawing.h"
#include "platform/BrailleCanvas.h"
#include "platform/RasterPalette.h"
#include "platform/TextOverRaster.h"
#include "plotting/SheetDrawing.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::ChannelEvening;
using testing::PlannerConsole;

// The planner's screen before the sky, to compare with the one after it.
std::string PlannerScreenBefore(int pageDowns) {
  PlannerConsole c;
  for (int i = 0; i < pageDowns; ++i) c.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(c.run(RunProgram));
  return c.screen.dump();
}

TEST(SkyView, InTheWindowModeClosedWithEnterAndThePlannerAsItWas) {
  PlannerConsole c;
  c.keyboard.key(keys::kPageDown).key("v").line("");
  EXPECT_FALSE(c.run(RunProgram));
  ASSERT_EQ(c.canvas.entered(), std::vector<CanvasMode>{CanvasMode::k640x480});
  ASSERT_EQ(c.canvas.shown().size(), 1u);
  EXPECT_TRUE(c.canvas.misuses().empty());
  const ScriptedCanvas::Shown& shown = c.canvas.shown()[0];
  EXPECT_EQ(shown.textColour, SheetLayoutFor(CanvasMode::k640x480).colour);
  EXPECT_EQ(shown.text.trimmedRow(1).substr(0, 27), "Evening twilight 12/25/2026");
  EXPECT_EQ(shown.text.trimmedRow(27).substr(68), "<S> to save");
  EXPECT_EQ(shown.text.trimmedRow(28).substr(68), "Press ENTER");
  EXPECT_EQ(c.canvas.textWhenLeft().at(0).trimmedRow(29).substr(68), "to continue");
  // The raster is the sky of the plan, drawn apart.
  const TwilightPlan plan = ChannelEvening();
  Screen text(30);
  Raster expected = DrawSky(SheetLayoutFor(CanvasMode::k640x480), plan, text);
  WriteOverSheet(text, expected, 27, 69, "<S> to save");
  WriteOverSheet(text, expected, 28, 69, "Press ENTER");
  WriteOverSheet(text, expected, 29, 69, std::string(12, ' '));
  EXPECT_EQ(shown.raster.pixels, expected.pixels);
  EXPECT_EQ(c.canvas.timesLeft(), 1);
  EXPECT_EQ(c.screen.dump(), PlannerScreenBefore(1));
}

TEST(SkyView, InTheTerminalModeClosedWithCAndNothingElse) {
  PlannerConsole c;
  c.canvas.setSettableModes({CanvasMode::k640x200});
  c.keyboard.key("v").key("x").key(keys::kEnter).key("C");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.canvas.refused(), std::vector<CanvasMode>{CanvasMode::k640x480});
  ASSERT_EQ(c.canvas.shown().size(), 1u);
  EXPECT_EQ(c.canvas.shown()[0].mode, CanvasMode::k640x200);
  EXPECT_EQ(c.canvas.shown()[0].text.trimmedRow(22).substr(68), "Press <C>");
  EXPECT_EQ(c.canvas.shown()[0].text.trimmedRow(23).substr(68), "to continue");
  EXPECT_EQ(c.screen.dump(), PlannerScreenBefore(0)) << "x and Enter do not close the sky";
}

TEST(SkyView, WhereNeitherModeCanBeSetOnePlainLineAndAKey) {
  PlannerConsole c;
  c.canvas.setSettableModes({});
  c.keyboard.key("V");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(12), At(8, "The sky cannot be shown on this display. Press any key."));
  PlannerConsole back;
  back.canvas.setSettableModes({});
  back.keyboard.key("V").key("z");
  EXPECT_FALSE(back.run(RunProgram));
  EXPECT_EQ(back.screen.dump(), PlannerScreenBefore(0));
}

TEST(SkyView, SSavesThePictureOfTheSkyAsItIsSeenAndSaysWhere) {
  PlannerConsole c;
  c.keyboard.key("v").key("s").line("");
  EXPECT_FALSE(c.run(RunProgram));
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(c.directory.path())) {
    if (entry.path().extension() == ".png") pictures.push_back(entry.path());
  }
  ASSERT_EQ(pictures.size(), 1u);
  const std::string name = pictures[0].filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(sky-20\d{6}-\d{6}\.png)"))) << name;
  const Screen& told = c.canvas.textWhenLeft().at(0);
  EXPECT_EQ(told.trimmedRow(30).substr(0, 11), "Sky saved: ");
  EXPECT_NE(told.trimmedRow(30).find(name), std::string::npos);
  // The file holds the sky as it is drawn, its text over it, without the
  // closing and its "<S> to save".
  Screen text(30);
  const Raster sky = DrawSky(SheetLayoutFor(CanvasMode::k640x480), ChannelEvening(), text);
  const Raster seen = ComposeTextOverRaster(sky, text, SheetLayoutFor(CanvasMode::k640x480).colour);
  const testing::PngPicture png = testing::ReadPng(pictures[0]);
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 480);
  int differing = 0;
  for (std::size_t i = 0; i < seen.pixels.size(); ++i) {
    const RgbColour& colour = kRasterPalette[seen.pixels[i]];
    differing += png.rgb[3 * i] != colour.red || png.rgb[3 * i + 1] != colour.green ||
                 png.rgb[3 * i + 2] != colour.blue;
  }
  EXPECT_EQ(differing, 0);
}

// The terminal's surface on the console's own screen: every cell is the
// sky's text or the Braille character of its 8 x 8 pixels.
TEST(SkyView, BrailleInTheScriptedConsole) {
  PlannerConsole c;
  BrailleCanvas braille(c.screen, c.keyboard, true);
  c.platform.canvas = &braille;
  c.keyboard.key("v");
  EXPECT_FALSE(c.run(RunProgram));
  const TwilightPlan plan = ChannelEvening();
  Screen text(25);
  Raster expected = DrawSky(SheetLayoutFor(CanvasMode::k640x200), plan, text);
  WriteOverSheet(text, expected, 21, 69, "<S> to save");
  WriteOverSheet(text, expected, 22, 69, "Press <C>");
  WriteOverSheet(text, expected, 23, 69, "to continue ");
  int brailleCells = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const char32_t written = text.cell(row, column);
      const char32_t want = written != U' ' ? written : BrailleCell(expected, row - 1, column - 1);
      ASSERT_EQ(c.screen.cell(row, column), want) << row << ", " << column;
      brailleCells += want >= U'\u2800' && want <= U'\u28FF';
    }
  }
  EXPECT_GT(brailleCells, 150);
  EXPECT_EQ(c.at(1, 1).substr(0, 27), "Evening twilight 12/25/2026");
  EXPECT_EQ(c.at(22, 69), "Press <C>");
  EXPECT_EQ(c.at(23, 69), "to continue");
  EXPECT_GT(c.find("ALTAIR (3,4)"), 3);
  // "c" closes it: the planner again.
  PlannerConsole closed;
  BrailleCanvas closedBraille(closed.screen, closed.keyboard, true);
  closed.platform.canvas = &closedBraille;
  closed.keyboard.key("v").key("c");
  EXPECT_FALSE(closed.run(RunProgram));
  EXPECT_EQ(closed.screen.dump(), PlannerScreenBefore(0));
}

}  // namespace
}  // namespace sextavo
