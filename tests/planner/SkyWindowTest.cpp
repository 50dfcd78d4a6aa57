// The sky in a real window: an X server of the test's own (Xvfb), the
// program's window back end, the planner's "V"; the window as the server
// shows it is the sky's picture pixel for pixel, and Enter closes it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "PlannerTestSupport.h"
#include "Program.h"
#include "planner/SkyDrawing.h"
#include "platform/RasterPalette.h"
#include "platform/TextOverRaster.h"
#include "platform/WindowCanvas.h"
#include "platform/XvfbServer.h"
#include "plotting/PlottingSheet.h"

namespace sextavo {
namespace {

using testing::CapturedWindow;
using testing::PlannerConsole;

// The palette's index of each pixel of a capture; -1 where the colour is
// none of the palette's.
std::vector<int> PaletteIndices(const CapturedWindow& window) {
  std::vector<int> indices;
  for (std::size_t i = 0; i + 2 < window.rgb.size(); i += 3) {
    const auto same = [&](const RgbColour& c) {
      return c.red == window.rgb[i] && c.green == window.rgb[i + 1] && c.blue == window.rgb[i + 2];
    };
    const auto found = std::find_if(kRasterPalette.begin(), kRasterPalette.end(), same);
    indices.push_back(
        found == kRasterPalette.end() ? -1 : static_cast<int>(found - kRasterPalette.begin()));
  }
  return indices;
}

// The window back end, with what it was given to show kept, and keys that
// capture the window at their first poll and then answer Enter.
struct CapturedSky : Canvas {
  explicit CapturedSky(std::string display) : display(std::move(display)) {}
  std::string display;
  WindowCanvas window{kSheetWindowTitle};
  Raster picture;
  std::optional<CapturedWindow> shot;
  int polls = 0;

  struct Keys : Keyboard {
    CapturedSky& sky;
    explicit Keys(CapturedSky& s) : sky(s) {}
    std::string pollKey() override {
      if (sky.polls++ > 0) return keys::kEnter;
      // The server may still be painting the first exposure: a few tries.
      const std::vector<int> wanted(sky.picture.pixels.begin(), sky.picture.pixels.end());
      for (int attempt = 0; attempt < 50; ++attempt) {
        sky.window.keyboard().pollKey();
        // Found by the sky's own title: the window is named as the sky.
        sky.shot = testing::CaptureWindow(sky.display, kSkyWindowTitle,
                                          std::filesystem::temp_directory_path() /
                                              ("sextavo-sky-" + std::to_string(getpid()) + ".xwd"));
        if (sky.shot && PaletteIndices(*sky.shot) == wanted) break;
      }
      std::filesystem::remove(std::filesystem::temp_directory_path() /
                              ("sextavo-sky-" + std::to_string(getpid()) + ".xwd"));
      return "";
    }
  } keys{*this};

  void setTitle(const std::string& title) override { window.setTitle(title); }
  bool enter(CanvasMode mode) override { return window.enter(mode); }
  void show(const Raster& raster, const Screen& text, std::uint8_t colour) override {
    // As the window paints it at the line entry's first poll: the prompt
    // written after it.
    Screen prompted = text;
    prompted.locate(29, 69);
    prompted.write("to continue");
    picture = ComposeTextOverRaster(raster, prompted, colour);
    window.show(raster, text, colour);
  }
  Keyboard& keyboard() override { return keys; }
  void leave() override { window.leave(); }
};

TEST(SkyWindow, ShownUnderXvfbPixelForPixelAndClosedWithEnter) {
  testing::XvfbServer server;
  ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
  PlannerConsole c;
  CapturedSky sky(server.name());
  c.platform.canvas = &sky;
  c.keyboard.key("v");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window is closed";
  ASSERT_TRUE(sky.shot.has_value());
  ASSERT_EQ(sky.shot->width, 640);
  ASSERT_EQ(sky.shot->height, 480);
  const std::vector<int> shown = PaletteIndices(*sky.shot);
  const std::vector<int> wanted(sky.picture.pixels.begin(), sky.picture.pixels.end());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), -1), 0);
  EXPECT_TRUE(shown == wanted) << "the window differs from the sky's picture";
  // The picture is the sky: a circle's worth of lit pixels, the yellow of a
  // planet (Saturn) among them.
  EXPECT_GT(std::count_if(wanted.begin(), wanted.end(), [](int i) { return i != 0; }), 3000);
  EXPECT_GT(std::count(wanted.begin(), wanted.end(), 14), 4);
  EXPECT_EQ(sky.polls, 2);
}

}  // namespace
}  // namespace sextavo
