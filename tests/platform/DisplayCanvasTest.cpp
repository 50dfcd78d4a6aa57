// The program's surface of drawings: the window or the terminal's Braille,
// each told the title of the drawing shown next.

#include <gtest/gtest.h>

#include "platform/DisplayCanvas.h"
#include "support/ScriptedCanvas.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo {
namespace {

TEST(DisplayCanvas, TheTitleGoesToTheWindowAndTheTerminalAlike) {
  ScriptedKeyboard keys;
  ScriptedCanvas window(keys, {CanvasMode::k640x480});
  ScriptedCanvas terminal(keys, {CanvasMode::k640x200});
  DisplayCanvas canvas(window, terminal);
  canvas.setTitle("Sextavo twilight sky");
  EXPECT_EQ(window.title(), "Sextavo twilight sky");
  EXPECT_EQ(terminal.title(), "Sextavo twilight sky");
  ASSERT_TRUE(canvas.enter(CanvasMode::k640x480));
  canvas.leave();
  canvas.setTitle("Sextavo plotting sheet");
  EXPECT_EQ(window.title(), "Sextavo plotting sheet");
}

}  // namespace
}  // namespace sextavo
