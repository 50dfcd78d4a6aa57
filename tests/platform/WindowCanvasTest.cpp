#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "PngPicture.h"
#include "ScriptedConsole.h"
#include "XvfbServer.h"
#include "platform/DisplayCanvas.h"
#include "platform/RasterPalette.h"
#include "platform/TextOverRaster.h"
#include "platform/WindowCanvas.h"
#include "plotting/PlottingSheet.h"
#include "plotting/SheetDrawing.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::CapturedWindow;
using testing::CaptureWindow;
using testing::PixelsUnlike;
using testing::ScriptedConsole;
using testing::XvfbServer;

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// The window canvas with the test's hands on it: what it was given to show,
// and a step that runs at the first poll for a key.
struct WatchedWindow : Canvas {
  WindowCanvas window{kSheetWindowTitle};
  const Raster* raster = nullptr;
  const Screen* text = nullptr;
  std::uint8_t textColour = 0;
  std::function<void()> atFirstPoll;
  struct Keys : Keyboard {
    WatchedWindow& w;
    bool polled = false;
    explicit Keys(WatchedWindow& owner) : w(owner) {}
    std::string pollKey() override {
      if (!polled) {
        polled = true;
        w.atFirstPoll();
      }
      return w.window.keyboard().pollKey();
    }
  } keys{*this};
  bool enter(CanvasMode mode) override { return window.enter(mode); }
  void show(const Raster& r, const Screen& t, std::uint8_t colour) override {
    raster = &r;
    text = &t;
    textColour = colour;
    window.show(r, t, colour);
  }
  Keyboard& keyboard() override { return keys; }
  void leave() override { window.leave(); }
};

std::array<SightRecord, 8> ThreeSunLines() {
  std::array<SightRecord, 8> slots{};
  slots[1] = {100, 50.1, 4.2, 2460370.1, 200, -3.2f, 120.5f};
  slots[2] = {112, 50.15, 4.05, 2460370.2, 200, 1.5f, 181.0f};
  slots[3] = {125, 50.2, 3.9999, 2460370.3, 200, 4.0f, 240.3f};
  return slots;
}

// The window as the X server shows it, once it equals the picture (the
// server may still be handling the first exposure); the last capture else.
std::optional<CapturedWindow> CaptureWhenShown(const std::string& display, Keyboard& keys,
                                               const Raster& picture, const fs::path& file) {
  std::optional<CapturedWindow> shot;
  for (int attempt = 0; attempt < 50; ++attempt) {
    EXPECT_EQ(keys.pollKey(), "");
    shot = CaptureWindow(display, kSheetWindowTitle, file);
    if (shot && PixelsUnlike(*shot, picture, 1) == 0) break;
  }
  return shot;
}

TEST(WindowSheet, ShownUnderXvfbPixelForPixelAndClosedWithEnter) {
  XvfbServer server;
  ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
  ScriptedConsole t;
  WatchedWindow watched;
  std::optional<Screen> textWhenSaved;
  Raster rasterWhenSaved;
  watched.atFirstPoll = [&] {
    // The sheet with the prompt of its line entry, captured from the server.
    // The sheet's text in light grey.
    EXPECT_EQ(watched.textColour, 7);
    Raster picture = ComposeTextOverRaster(*watched.raster, *watched.text, watched.textColour);
    auto shot = CaptureWhenShown(server.name(), watched.window.keyboard(), picture,
                                 t.directory.path() / "window.xwd");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(PixelsUnlike(*shot, picture, 1), 0);
    fs::remove(t.directory.path() / "window.xwd");
    textWhenSaved = *watched.text;
    rasterWhenSaved = *watched.raster;
    // Typed in the window: "s" writes the picture, "x" goes into the line,
    // Enter ends it.
    PushText("s");
    PushText("x");
    PushKey(SDLK_RETURN);
  };
  t.platform.canvas = &watched;
  auto slots = ThreeSunLines();
  ASSERT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, slots, 3); }));
  EXPECT_TRUE(t.keyboard.empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // the window is closed
  ASSERT_TRUE(textWhenSaved.has_value());
  EXPECT_EQ(textWhenSaved->trimmedRow(28).substr(68), "Press ENTER");
  EXPECT_EQ(textWhenSaved->trimmedRow(29).substr(68), "to continue");

  // The picture written is the sheet as it was drawn, without the closing.
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(t.directory.path())) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  const SheetLayout& tall = SheetLayoutFor(CanvasMode::k640x480);
  WorldRaster drawn = NewSheetRaster(tall);
  Screen drawnText(tall.textRows);
  DrawSheet(drawn, tall, {slots, 3});
  WriteSheetText(drawnText, drawn, tall, {slots, 3});
  Raster shown = ComposeTextOverRaster(drawn.raster(), drawnText, 7);
  testing::PngPicture png = testing::ReadPng(files[0]);
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 480);
  EXPECT_EQ(PixelsUnlike(png, shown, 1), 0);
}

// Every colour of the palette reaches the window as itself: a band of each
// of the 16 colour indices, captured from the X server pixel for pixel.
TEST(WindowSheet, All16ColoursAreShownAsThePaletteHasThem) {
  XvfbServer server;
  ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
  ScriptedConsole t;
  WindowCanvas window(kSheetWindowTitle);
  ASSERT_TRUE(window.enter(CanvasMode::k640x480));
  Raster bands{kCanvasWidth, CanvasHeight(CanvasMode::k640x480), {}};
  bands.pixels.resize(static_cast<std::size_t>(bands.width) * bands.height);
  for (int row = 0; row < bands.height; ++row) {
    for (int column = 0; column < bands.width; ++column) {
      // 16 columns of 40 pixels, each row of bands shifted by one colour.
      const int index = (column / 40 + row / 30) % 16;
      bands.pixels[static_cast<std::size_t>(row) * bands.width + column] =
          static_cast<std::uint8_t>(index);
    }
  }
  const Screen blank(CanvasTextRows(CanvasMode::k640x480));
  window.show(bands, blank, 7);
  auto shot =
      CaptureWhenShown(server.name(), window.keyboard(), bands, t.directory.path() / "bands.xwd");
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(PixelsUnlike(*shot, bands, 1), 0);
  // Each colour is there, and red and blue are told apart.
  for (int index = 0; index < 16; ++index) {
    const std::size_t pixel = static_cast<std::size_t>(index) * 40 + 20;
    const RgbColour& c = kRasterPalette[index];
    EXPECT_EQ(shot->rgb[3 * pixel], c.red) << index;
    EXPECT_EQ(shot->rgb[3 * pixel + 1], c.green) << index;
    EXPECT_EQ(shot->rgb[3 * pixel + 2], c.blue) << index;
  }
  window.leave();
}

TEST(WindowSheet, WithoutADisplayNoWindowIsTried) {
  const char* display = std::getenv("DISPLAY");
  std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string savedWayland = wayland ? wayland : "";
  unsetenv("WAYLAND_DISPLAY");
  WindowCanvas window(kSheetWindowTitle);
  EXPECT_FALSE(window.enter(CanvasMode::k640x480));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  if (display) setenv("DISPLAY", saved.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

TEST(WindowSheet, OnlyThe640x480ModeAndANamedDisplayThatAnswers) {
  XvfbServer server;
  ASSERT_FALSE(server.name().empty());
  WindowCanvas window(kSheetWindowTitle);
  EXPECT_FALSE(window.enter(CanvasMode::k640x200));
  setenv("DISPLAY", ":99999", 1);  // no server there
  EXPECT_FALSE(window.enter(CanvasMode::k640x480));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  setenv("DISPLAY", server.name().c_str(), 1);
  // Tried anew: now it opens, and again after it was closed.
  for (int entry = 0; entry < 2; ++entry) {
    ASSERT_TRUE(window.enter(CanvasMode::k640x480));
    window.leave();
  }
}

TEST(WindowSheet, KeysOfTheWindowAsTheProgramCodesThem) {
  XvfbServer server;
  ASSERT_FALSE(server.name().empty());
  WindowCanvas window(kSheetWindowTitle);
  ASSERT_TRUE(window.enter(CanvasMode::k640x480));
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { PushText("a"); }, "a"},
      {[] { PushText("S"); }, "S"},
      {[] { PushText("\xC3\xA9"); }, ""},  // not ASCII: dropped
      {[] { PushKey(SDLK_RETURN); }, keys::kEnter},
      {[] { PushKey(SDLK_KP_ENTER); }, keys::kEnter},
      {[] { PushKey(SDLK_BACKSPACE); }, keys::kBackspace},
      {[] { PushKey(SDLK_LEFT); }, keys::kLeft},
      {[] { PushKey(SDLK_HOME); }, keys::kHome},
      {[] { PushKey(SDLK_DELETE); }, keys::kDelete},
      {[] { PushKey(SDLK_F1); }, keys::functionKey(1)},
      {[] { PushKey(SDLK_a); }, ""},  // its character comes as text
  };
  for (const auto& [push, code] : cases) {
    SCOPED_TRACE(code);
    while (!window.keyboard().pollKey().empty()) {
    }
    push();
    EXPECT_EQ(window.keyboard().pollKey(), code);
  }
  window.leave();
}

TEST(WindowSheet, KeysOfTheTerminalCountToo) {
  XvfbServer server;
  ASSERT_FALSE(server.name().empty());
  ScriptedKeyboard terminal;
  terminal.key("c");
  WindowCanvas window(kSheetWindowTitle, &terminal);
  ASSERT_TRUE(window.enter(CanvasMode::k640x480));
  std::string key;
  for (int i = 0; i < 20 && key.empty(); ++i) key = window.keyboard().pollKey();
  EXPECT_EQ(key, "c");
  window.leave();
}

}  // namespace
}  // namespace sextavo
