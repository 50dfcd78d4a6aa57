#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A sight whose line of position draws nothing inside the sheet's frame:
// it is told in the sheet's text instead.
struct OffSheetLine {
  int sight;          // 1 to n
  double distanceNm;  // from the reference to the line: the intercept's size
};

// The sights 1 to n whose lines lie off the sheet, in their order.
std::vector<OffSheetLine> LinesOffTheSheet(const SheetLayout& layout, const SheetSights& sights);

// "Sight 3 lies off the sheet, 117.2 nm": the distance to a tenth of a mile.
std::string OffSheetText(const OffSheetLine& line);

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

// The best fix on the sheet: a small upright cross at its position and, when
// it has one, its error ellipse, in solid lines of the layout's overlay
// colour; before it, with a suspect, the fix of the others as a diagonal
// cross and a dashed ellipse, and the fix allowing for a common error as a
// small square and a dotted ellipse, each in the layout's colour for it.
void DrawSheetOverlay(WorldRaster& raster, const SheetLayout& layout, const SheetOverlay& overlay);

// The legend of the marks of the fixes the overlay has, at the right of the
// sheet: each mark in its colour and beside it its words, a word or two a
// row ("best fix", "without sight #3", "allowing for one error in all
// lines").
void DrawMarkLegend(Screen& text, WorldRaster& raster, const SheetLayout& layout,
                    const SheetOverlay& overlay);

// Writes text on the sheet's grid at row, column, over the drawing: every
// cell it covers, blanks included, hides what is drawn beneath (the pixels of
// those cells go back to the background), as text written on a graphics
// screen does.
void WriteOverSheet(Screen& text, Raster& raster, int row, int column, std::string_view s);

// The text of the sheet on its grid, all but the closing rows: the DR
// longitude, the legend labels, the DR latitude, the sides, the grid note,
// a line for each sight whose line lies off the sheet, the fix when one is
// given (on the frame's last row inside it, under the "DR Long" line), and
// then the number of each sight on its line where it enters the frame
// (WriteLineNumbers).
void WriteSheetText(Screen& text, WorldRaster& raster, const SheetLayout& layout,
                    const SheetSights& sights, const SheetFix* fix = nullptr);

// The number of each sight whose line crosses the frame, in the cell inside
// the frame beside the point where the line enters it: its west end, or
// the north end of a line running north and south. Where that cell holds
// text already (another number, a word of the sheet), the cells beside it
// along the frame, then the line's other end are tried.
void WriteLineNumbers(Screen& text, WorldRaster& raster, const SheetLayout& layout,
                      const SheetSights& sights);

}  // namespace sextavo
