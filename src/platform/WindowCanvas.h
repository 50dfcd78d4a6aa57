#pragma once

#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace sextavo {

// A raster and its text grid in a window of the graphical display (SDL2): only the
// 640 x 480 mode, and only where a Wayland or X display can be opened (the
// display named by WAYLAND_DISPLAY or DISPLAY; no other video driver is
// tried, so a text console is never taken over). The picture is scaled to
// the window with its proportions kept. The window is opened on every enter
// and closed again on leave.
class WindowCanvas : public Canvas {
 public:
  // The window is titled `title` until setTitle names another. Keys typed at alsoFrom (the
  // terminal, when there is one) count as well as those typed in the window.
  explicit WindowCanvas(std::string title, Keyboard* alsoFrom = nullptr);
  ~WindowCanvas() override;
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  void setTitle(const std::string& title) override { title_ = title; }
  bool enter(CanvasMode mode) override;
  void show(const Raster& raster, const Screen& text, std::uint8_t textColour) override;
  Keyboard& keyboard() override { return keys_; }
  void leave() override;

 private:
  bool openWindow();
  void paint();
  // The program's code of an event (Keyboard.h); "" for none.
  std::string keyOf(const SDL_Event& event);
  std::string pollKey();

  class Keys : public Keyboard {
   public:
    explicit Keys(WindowCanvas& canvas) : canvas_(canvas) {}
    std::string pollKey() override { return canvas_.pollKey(); }

   private:
    WindowCanvas& canvas_;
  };

  std::string title_;
  Keyboard* alsoFrom_;
  Keys keys_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  const Raster* raster_ = nullptr;
  const Screen* text_ = nullptr;
  std::uint8_t textColour_ = 0;
  std::uint64_t paintedVersion_ = 0;
  bool painted_ = false;
};

}  // namespace sextavo
