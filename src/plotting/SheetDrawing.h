#pragma once

#include <span>
#include <string_view>

#include "core/SightRecord.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"
#include "plotting/SheetOverlay.h"
#include "plotting/WorldRaster.h"

namespace sextavo {

// The reference of the sheet and the lines on it: sights 1 to n of the
// register's slots (slot 0 unused), n's DR position the reference.
struct SheetSights {
  std::span<const SightRecord> slots;
  int sightNumber;  // n, 1 to 6
};

// A raster of the layout's size and world window.
WorldRaster NewSheetRaster(const SheetLayout& layout);

// The pixels of the sheet: frame, axes, minute ticks, the dotted 10-minute
// grid, the legend's sample lines and the line of position of every sight.
void DrawSheet(WorldRaster& raster, const SheetLayout& layout, const SheetSights& sights);

// The minute ticks on both axes and the dotted 10-minute grid of DrawSheet,
// about a reference whose latitude has the cosine c (a minute of longitude
// is 8 c units of x). Near a pole the ticks and grid points of a pixel column
// are many, and each column is drawn once: the work goes with the pixels.
void DrawScalesAndGrid(WorldRaster& raster, const SheetLayout& layout, double c);

// The best fix on the sheet: a small cross at its position and, when it has
// one, its error ellipse, in solid lines of the layout's overlay colour.
void DrawSheetOverlay(WorldRaster& raster, const SheetLayout& layout, const SheetOverlay& overlay);

// Writes text on the sheet's grid at row, column, over the drawing: every
// cell it covers, blanks included, hides what is drawn beneath (the pixels of
// those cells go back to the background), as text written on a graphics
// screen does.
void WriteOverSheet(Screen& text, Raster& raster, int row, int column, std::string_view s);

// The text of the sheet on its grid, all but the closing rows: the DR
// longitude, the legend labels, the DR latitude, the sides and the grid note.
void WriteSheetText(Screen& text, Raster& raster, const SheetLayout& layout,
                    const SheetSights& sights);

}  // namespace sextavo
