/*
 * Records what is asked of a graphics surface. enter() sets a mode or refuses it, show() keeps
 * copies of the raster and text grid, and leave() copies the last grid once more and drops the
 * mode. Whether mode_ is set decides which calls are noted as out of turn.
 */
#include "support/ScriptedCanvas.h"

#include <algorithm>
#include <utility>

namespace sextavo {
namespace {

std::string ModeName(CanvasMode mode) {
  return mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200";
}

}  // namespace

ScriptedCanvas::ScriptedCanvas(ScriptedKeyboard& keys)
    : ScriptedCanvas(keys, {CanvasMode::k640x480, CanvasMode::k640x200}) {}

ScriptedCanvas::ScriptedCanvas(ScriptedKeyboard& keys, std::vector<CanvasMode> settable)
    : keys_(*this, keys), settable_(std::move(settable)) {}

bool ScriptedCanvas::enter(CanvasMode mode) {
  if (mode_) misuses_.push_back("enter " + ModeName(mode) + " while in " + ModeName(*mode_));
  // A refusal changes neither mode_ nor text_, so a mode already set stays in force.
  if (std::find(settable_.begin(), settable_.end(), mode) == settable_.end()) {
    refused_.push_back(mode);
    return false;
  }
  mode_ = mode;
  text_ = nullptr;
  entered_.push_back(mode);
  return true;
}

void ScriptedCanvas::show(const Raster& raster, const Screen& text, std::uint8_t textColour) {
  if (!mode_) {
    misuses_.push_back("show outside a graphics mode");
    return;
  }
  const int height = CanvasHeight(*mode_);
  // A wrong size is only noted; the raster is still kept in shown_.
  if (raster.width != kCanvasWidth || raster.height != height ||
      raster.pixels.size() != static_cast<std::size_t>(kCanvasWidth) * height) {
    misuses_.push_back(
        "a raster of " + std::to_string(raster.width) + " x " + std::to_string(raster.height) +
        " with " + std::to_string(raster.pixels.size()) + " pixels shown in " + ModeName(*mode_));
  }
  if (text.rows() != CanvasTextRows(*mode_)) {
    misuses_.push_back("a text grid of " + std::to_string(text.rows()) + " rows shown in " +
                       ModeName(*mode_));
  }
  // The pointer lets leave() see changes made to the grid after this call, while shown_ holds a
  // copy as of now.
  text_ = &text;
  shown_.push_back({*mode_, raster, text, textColour});
}

void ScriptedCanvas::leave() {
  if (!mode_) {
    misuses_.push_back("leave outside a graphics mode");
    return;
  }
  // Comes before the reset because the blank grid takes its row count from mode_.
  textWhenLeft_.push_back(text_ != nullptr ? *text_ : Screen(CanvasTextRows(*mode_)));
  mode_.reset();
  text_ = nullptr;
}

std::string ScriptedCanvas::Keys::pollKey() {
  if (!canvas_.mode_) canvas_.misuses_.push_back("keys read outside a graphics mode");
  return script_.pollKey();
}

}  // namespace sextavo
