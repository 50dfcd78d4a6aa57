#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Screen.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo {

// The plotting sheet's surface for tests: the modes it can set are chosen
// by the test, the keys come from the test's key script (the same
// ScriptedKeyboard as the text screen's, so one script runs through the
// sheet and back), and everything shown is kept to be looked at afterwards.
// A call out of turn (showing or reading keys outside a mode, a raster or
// text grid of the wrong size) is noted in misuses() rather than thrown, so
// that a test sees it next to the rest.
class ScriptedCanvas : public Canvas {
 public:
  // One showing of a raster, as it was when show() was called.
  struct Shown {
    CanvasMode mode;
    Raster raster;
    Screen text;
    std::uint8_t textColour;
  };

  // Both modes can be set, as on a machine with a graphical display.
  explicit ScriptedCanvas(ScriptedKeyboard& keys);
  ScriptedCanvas(ScriptedKeyboard& keys, std::vector<CanvasMode> settable);

  // The modes enter() will set from now on; the others it refuses.
  void setSettableModes(std::vector<CanvasMode> settable) { settable_ = std::move(settable); }

  void setTitle(const std::string& title) override { title_ = title; }
  bool enter(CanvasMode mode) override;
  void show(const Raster& raster, const Screen& text, std::uint8_t textColour) override;
  Keyboard& keyboard() override { return keys_; }
  void leave() override;

  // The window's title last set ("" before any).
  const std::string& title() const { return title_; }
  // The mode set now, if any.
  std::optional<CanvasMode> mode() const { return mode_; }
  // Every mode set, in order, and every mode asked for and refused.
  const std::vector<CanvasMode>& entered() const { return entered_; }
  const std::vector<CanvasMode>& refused() const { return refused_; }
  // Every raster shown, in order.
  const std::vector<Shown>& shown() const { return shown_; }
  // How often the text screen came back, and the text grid last shown as it
  // was at each time (a blank grid of the mode's rows when none was shown):
  // leave() reads the grid given to show(), which must still be there.
  int timesLeft() const { return static_cast<int>(textWhenLeft_.size()); }
  const std::vector<Screen>& textWhenLeft() const { return textWhenLeft_; }
  // Calls out of turn, in plain words, in order.
  const std::vector<std::string>& misuses() const { return misuses_; }

 private:
  // Forwards to the key script, noting a read outside a mode.
  class Keys : public Keyboard {
   public:
    Keys(ScriptedCanvas& canvas, ScriptedKeyboard& script) : canvas_(canvas), script_(script) {}
    std::string pollKey() override;

   private:
    ScriptedCanvas& canvas_;
    ScriptedKeyboard& script_;
  };

  Keys keys_;
  std::vector<CanvasMode> settable_;
  std::optional<CanvasMode> mode_;
  // The grid of the last show() in this mode; it must outlive the showing.
  const Screen* text_ = nullptr;
  std::vector<CanvasMode> entered_;
  std::vector<CanvasMode> refused_;
  std::vector<Shown> shown_;
  std::vector<Screen> textWhenLeft_;
  std::vector<std::string> misuses_;
  std::string title_;
};

}  // namespace sextavo
