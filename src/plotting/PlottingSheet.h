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

// A drawing shown on the sheet's surface as the plotting sheet is shown: in
// the 640 x 480 mode where it can be set (a window), else in the 640 x 200
// mode (Braille in the terminal), else the line that it cannot be shown and
// a key; closed as the sheet is ("Press ENTER" and a line typed, or "Press
// <C>"); "s" or "S" saves its picture, told on the last row of its text.
struct SheetShowing {
  PictureName picture;              // how its saved pictures are named and told
  std::string_view cannotShowLine;  // on the text screen when neither mode can be set
  // Given the layout of the mode that was set and the grid of its text
  // (layout.textRows rows, empty), returns its raster (layout.width x
  // layout.height) with its text written over it on the grid, all but the
  // rows of the closing (layout.closingRow and the one below, from column 69).
  std::function<Raster(const SheetLayout& layout, Screen& text)> draw;
};

// Shows it; returns when the navigator leaves it, the text screen cleared.
void ShowOnSheetSurface(Platform& platform, const SheetShowing& showing);

// The plotting sheet of the lines of position of a series: `slots` are the
// register's slots (slot 0 unused, sights from slot 1), `sightNumber` the
// current sight n, whose DR position is the sheet's reference; the lines of
// sights 1 to n are drawn, and the overlay when one is given (the best fix).
// Returns when the navigator leaves the sheet.
void ShowPlottingSheet(Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay = nullptr);

}  // namespace sextavo
