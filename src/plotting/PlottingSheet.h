#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/SightRecord.h"
#include "platform/Platform.h"
#include "plotting/SheetLayout.h"
#include "plotting/SheetOverlay.h"
#include "plotting/SheetPictureFile.h"

namespace sextavo {

// The title of the sheet's window, where the display has windows.
inline constexpr const char* kSheetWindowTitle = "Sextavo plotting sheet";

// The plotting sheet of the lines of position of a series: `slots` are the
// register's slots (slot 0 unused, sights from slot 1), `sightNumber` the
// current sight n, whose DR position is the sheet's reference; the lines of
// sights 1 to n are drawn, each with its number, the overlay when one is
// given (the marks of the best fix) and the fix written when one is given.
// Returns when the navigator leaves the sheet.
void ShowPlottingSheet(Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay = nullptr,
                       const SheetFix* fix = nullptr);

// A drawing shown on the sheet's canvas as the plotting sheet is: in the
// 640 x 480 mode (a window) where it can be set, else in the 640 x 200 one
// (Braille in the terminal); the closing "Press ENTER" (a line typed) or
// "Press <C>" on the layout's closing rows; "s" and "S" write its picture,
// which holds the drawing alone: neither the closing nor the line that says
// where a picture went.
struct CanvasDrawing {
  PictureKind pictures = kSheetPictures;
  // The title of its window, where the display has windows.
  std::string_view windowTitle = kSheetWindowTitle;
  // The line when neither mode can be set (a key, and back).
  std::string_view cannotShow =
      "The plotting sheet cannot be shown on this display. Press any key.";
  // The terminal's line while the drawing is in its own window (it would
  // stand blank else, as if the program hung).
  std::string_view inItsWindow =
      "The plotting sheet is in its own window: Enter there or here closes it.";
  // A line of the closing above its "Press", at the closing's column (the
  // sky's "<S> to save"); none when empty. Not in the picture.
  std::string_view closingHint;
  // The raster of the layout of the mode set (its size and window) and the
  // text over it on the grid given (all but the closing rows), in the
  // layout's colour.
  std::function<Raster(const SheetLayout& layout, Screen& text)> draw;
};

// Shows the drawing; returns when the navigator leaves it, with the text
// screen whole and blank.
void ShowOnSheetCanvas(Platform& platform, const CanvasDrawing& drawing);

}  // namespace sextavo
