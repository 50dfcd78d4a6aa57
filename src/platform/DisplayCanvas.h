#pragma once

#include "platform/Canvas.h"

namespace sextavo {

// The sheet's surface on this machine: the 640 x 480 mode in a window where
// one can be opened, the 640 x 200 mode in the terminal where it shows
// Braille. Each entry asks again.
class DisplayCanvas : public Canvas {
 public:
  DisplayCanvas(Canvas& window, Canvas& terminal) : window_(window), terminal_(terminal) {}

  // Either surface may be the one entered next.
  void setTitle(const std::string& title) override {
    window_.setTitle(title);
    terminal_.setTitle(title);
  }
  bool enter(CanvasMode mode) override {
    Canvas& wanted = mode == CanvasMode::k640x480 ? window_ : terminal_;
    active_ = wanted.enter(mode) ? &wanted : nullptr;
    return active_ != nullptr;
  }
  void show(const Raster& raster, const Screen& text, std::uint8_t textColour) override {
    if (active_ != nullptr) active_->show(raster, text, textColour);
  }
  Keyboard& keyboard() override { return (active_ ? *active_ : terminal_).keyboard(); }
  void leave() override {
    if (active_ != nullptr) active_->leave();
    active_ = nullptr;
  }

 private:
  Canvas& window_;
  Canvas& terminal_;
  Canvas* active_ = nullptr;
};

}  // namespace sextavo
