#include <gtest/gtest.h>

#include "ScriptedConsole.h"
#include "support/ScriptedCanvas.h"

namespace sextavo {
namespace {

// A sheet in the manner of the plotting sheet: asks for the 16-colour mode,
// falls back to the two-colour one, shows a raster with a prompt over it,
// echoes the key typed, shows the raster again after a change and goes
// back to the text screen at Enter. Out of the graphics modes it answers on
// the text screen.
void ShowTestSheet(Platform& platform) {
  Canvas& canvas = *platform.canvas;
  CanvasMode mode = CanvasMode::k640x480;
  if (!canvas.enter(mode)) {
    mode = CanvasMode::k640x200;
    if (!canvas.enter(mode)) {
      platform.screen.write("no graphics");
      return;
    }
  }
  Raster raster{kCanvasWidth, CanvasHeight(mode),
                std::vector<std::uint8_t>(kCanvasWidth * CanvasHeight(mode), 0)};
  raster.pixels[0] = 1;
  Screen text(CanvasTextRows(mode));
  text.locate(CanvasTextRows(mode), 1);
  text.write("Key \u2847 ");
  canvas.show(raster, text, 5);
  for (;;) {
    std::string key = canvas.keyboard().pollKey();
    // Enter leaves a mark that is never shown.
    text.write(key == keys::kEnter ? "." : key);
    if (key == keys::kEnter) break;
    raster.pixels[1] = 2;
    canvas.show(raster, text, 5);
  }
  raster.pixels[2] = 3;
  canvas.leave();
  platform.screen.write("back");
}

TEST(ScriptedCanvas, RecordsModesRastersAndTextAndTakesKeysFromTheScript) {
  testing::ScriptedConsole console;
  console.canvas.setSettableModes({CanvasMode::k640x200});
  // The sheet's keys, then one for the text screen after it.
  console.keyboard.key("7").key(keys::kEnter).key("n");
  ASSERT_FALSE(console.run([](Platform& platform) {
    ShowTestSheet(platform);
    platform.screen.write(platform.keyboard.pollKey());
    platform.keyboard.pollKey();
  }));
  const ScriptedCanvas& canvas = console.canvas;
  EXPECT_EQ(canvas.refused(), std::vector<CanvasMode>{CanvasMode::k640x480});
  EXPECT_EQ(canvas.entered(), std::vector<CanvasMode>{CanvasMode::k640x200});
  ASSERT_EQ(canvas.shown().size(), 2u);
  const auto& first = canvas.shown()[0];
  EXPECT_EQ(first.mode, CanvasMode::k640x200);
  EXPECT_EQ(first.raster.height, 200);
  EXPECT_EQ(first.textColour, 5);
  // Copies as they were shown: later drawing does not reach them.
  EXPECT_EQ(first.raster.pixels[0], 1);
  EXPECT_EQ(first.raster.pixels[1], 0);
  EXPECT_EQ(canvas.shown()[1].raster.pixels[1], 2);
  EXPECT_EQ(canvas.shown()[1].raster.pixels[2], 0);
  EXPECT_EQ(first.text.rows(), 25);
  EXPECT_EQ(first.text.rowText(25), "Key \u2847 " + std::string(74, ' '));
  EXPECT_EQ(canvas.shown()[1].text.trimmedRow(25), "Key \u2847 7");
  EXPECT_EQ(canvas.timesLeft(), 1);
  EXPECT_EQ(canvas.textWhenLeft()[0].trimmedRow(25), "Key \u2847 7.");
  EXPECT_FALSE(canvas.mode());
  EXPECT_EQ(console.row(1), "backn");
  EXPECT_TRUE(canvas.misuses().empty());

  // Without a graphical display the 16-colour mode is refused and the
  // two-colour one taken; with neither, nothing is entered.
  console.canvas.setSettableModes({});
  console.screen.clear();
  ASSERT_TRUE(console.run(ShowTestSheet));
  EXPECT_EQ(console.row(1), "no graphics");
  EXPECT_EQ(canvas.entered().size(), 1u);
  EXPECT_EQ(canvas.refused().size(), 3u);

  // Calls out of turn are noted.
  console.canvas.setSettableModes({CanvasMode::k640x480});
  ASSERT_TRUE(console.canvas.enter(CanvasMode::k640x480));
  const Screen textScreenSize;
  console.canvas.show(Raster{kCanvasWidth, 200, {}}, textScreenSize, 5);
  console.canvas.leave();
  console.canvas.leave();
  console.keyboard.key("q");
  console.canvas.keyboard().pollKey();
  EXPECT_EQ(canvas.misuses(),
            (std::vector<std::string>{"a raster of 640 x 200 with 0 pixels shown in 640 x 480",
                                      "a text grid of 25 rows shown in 640 x 480",
                                      "leave outside a graphics mode",
                                      "keys read outside a graphics mode"}));
}

}  // namespace
}  // namespace sextavo
