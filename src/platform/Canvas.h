#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Keyboard.h"
#include "platform/Screen.h"

namespace sextavo {

// The two graphics modes of the plotting sheet.
enum class CanvasMode {
  k640x480,  // 16 colours, text grid of 80 x 30 cells of 8 x 16 pixels
  k640x200,  // two colours, text grid of 80 x 25 cells of 8 x 8 pixels
};

// A mode's raster, pixels, and the rows of the text grid over it (whose
// columns are Screen::kColumns, 8 pixels each).
inline constexpr int kCanvasWidth = 640;
constexpr int CanvasHeight(CanvasMode mode) { return mode == CanvasMode::k640x480 ? 480 : 200; }
constexpr int CanvasTextRows(CanvasMode mode) { return mode == CanvasMode::k640x480 ? 30 : 25; }

// A finished picture: one colour index (0 background, 1 to 15 the palette of
// the 16-colour mode) per pixel, row by row from the top left.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height values
};

// The surface the plotting sheet is shown on: a graphics mode that can be
// set or not, a finished raster with a grid of text cells over it, and the
// keys typed while it is shown. A showing goes: enter (when it answers
// true) - show, as often as the picture changes, with keys read from
// keyboard() - leave.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // The title of the window that the next enter() opens, on a surface that
  // is a window (elsewhere nothing).
  virtual void setTitle(const std::string& /*title*/) {}
  // Switches to the mode; false (and nothing changed) when it cannot be set.
  virtual bool enter(CanvasMode mode) = 0;
  // Shows the raster (kCanvasWidth x CanvasHeight(mode)) with the text of
  // the grid (CanvasTextRows(mode) rows) over it, painted before this
  // returns. Cells of `text` that are not blank are shown as their
  // characters, in the colour index textColour where the surface has
  // colours; later changes of `text` (typed characters at a prompt) are
  // shown at the next key poll. `text` must outlive the showing.
  virtual void show(const Raster& raster, const Screen& text, std::uint8_t textColour) = 0;
  // The keys typed while the sheet is shown.
  virtual Keyboard& keyboard() = 0;
  // Back to the text screen, which the caller redraws.
  virtual void leave() = 0;
};

}  // namespace sextavo
