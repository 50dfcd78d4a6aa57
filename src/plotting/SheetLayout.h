#pragma once

#include <array>
#include <cstdint>

#include "platform/Canvas.h"
#include "plotting/LineStyle.h"
#include "plotting/WorldRaster.h"

namespace sextavo {

// Opposite corners of an outline rectangle in world units.
struct WorldRectangle {
  double x1;
  double y1;
  double x2;
  double y2;
};

// Everything in which the two sheets differ. World units are 8 to a
// nautical mile on x in both; on y 8 (640 x 480) or 3 (640 x 200).
struct SheetLayout {
  CanvasMode mode;
  int width;     // pixels
  int height;    // pixels
  int textRows;  // rows of the 80-column text grid
  WorldWindow window;
  std::uint8_t colour;             // colour index of the drawing and its text
  std::uint8_t overlayColour;      // colour of the best fix's cross and ellipse
  std::uint8_t othersColour;       // colour of the fix without the suspect sight
  std::uint8_t commonErrorColour;  // colour of the fix allowing for a common error
  std::array<WorldRectangle, 4> frame;
  double verticalAxisEnd;    // the north-south axis runs from +this to -this
  double unitsPerMileY;      // world y units per nautical mile (and minute of latitude)
  double longitudeTickHalf;  // longitude ticks reach this far above and below the axis
  // The dotted 10-minute grid has a point every this many minutes along it.
  int gridDotMinutes;
  double slopeDivisor;  // a line of position rises by x tan Z / this
  std::array<double, kStyledSights> legendY;
  // Text rows.
  int legendRow;
  std::array<int, kStyledSights> sightLabelRows;
  int drLatitudeRow;  // "DR Lat"; its degrees and minutes on the two rows below
  int westEastRow;
  int gridRow;     // "10 min"; "Grid" on the row below
  int closingRow;  // "Press ENTER" or "Press <C>"; "to continue" on the row below
  // The fix written on the sheet: the frame's last row inside it.
  int fixRow;
  // The lines that lie off the sheet are told from this row down, one a row,
  // from offSheetColumn: the upper right, clear of the other texts.
  int offSheetRow;
  int offSheetColumn;
  // The legend of the best fix's marks: from this row down on the right,
  // a mark in its cell of markLegendColumn and its words from two columns
  // on, markLegendGap rows between the entries.
  int markLegendRow;
  int markLegendColumn;
  int markLegendGap;
};

const SheetLayout& SheetLayoutFor(CanvasMode mode);

// The height of one row of the text grid, pixels.
inline int CellHeight(const SheetLayout& layout) { return layout.height / layout.textRows; }

}  // namespace sextavo
