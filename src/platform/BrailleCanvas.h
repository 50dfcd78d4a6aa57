#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"

namespace sextavo {

// The Braille character of the 8 x 8 pixel cell at cellRow, cellColumn
// (from 0) of a raster: one dot for each 4 x 2 pixel block of the cell (two
// columns of four), set when any pixel of the block is set. A cell with no
// pixel set gives a blank (U+0020), not the empty pattern U+2800.
char32_t BrailleCell(const Raster& raster, int cellRow, int cellColumn);

// The plotting sheet in the terminal: the 640 x 200 raster drawn on the
// program's own 80 x 25 text screen (which the terminal back end paints),
// each 8 x 8 pixel cell one Braille character and every cell of the sheet's
// text that is not blank as its character. Only the 640 x 200 mode, and only
// where the terminal can show Braille. Keys come from the terminal.
class BrailleCanvas : public Canvas {
 public:
  BrailleCanvas(Screen& screen, Keyboard& keyboard, bool brailleShown);

  // Whether the terminal's character set (the locale, as the terminal back
  // end set it up) holds the Braille patterns, one column wide.
  static bool TerminalShowsBraille();

  bool enter(CanvasMode mode) override;
  // The terminal shows the text in its own colour: textColour is not used.
  void show(const Raster& raster, const Screen& text, std::uint8_t textColour) override;
  Keyboard& keyboard() override { return keys_; }
  void leave() override;

 private:
  // Draws the sheet onto the screen again when its text has changed.
  void refresh();

  class Keys : public Keyboard {
   public:
    Keys(BrailleCanvas& canvas, Keyboard& terminal) : canvas_(canvas), terminal_(terminal) {}
    std::string pollKey() override;

   private:
    BrailleCanvas& canvas_;
    Keyboard& terminal_;
  };

  Screen& screen_;
  Keys keys_;
  bool brailleShown_;
  const Raster* raster_ = nullptr;
  const Screen* text_ = nullptr;
  std::uint64_t drawnVersion_ = 0;
  bool drawn_ = false;
};

}  // namespace sextavo
