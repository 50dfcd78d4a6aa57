#include "plotting/SheetLayout.h"

namespace sextavo {
namespace {

// 640 x 480, 16 colours: everything in light grey (7), the best fix in
// yellow (14), the fix without a suspect sight in light cyan (11) and the
// fix allowing for a common error in light green (10).
const SheetLayout kTall = {
    .mode = CanvasMode::k640x480,
    .width = kCanvasWidth,
    .height = CanvasHeight(CanvasMode::k640x480),
    .textRows = CanvasTextRows(CanvasMode::k640x480),
    .window = {-360, -242, 360, 242},
    .colour = 7,
    .overlayColour = 14,
    .othersColour = 11,
    .commonErrorColour = 10,
    .frame = {{{-240, -240, 240, 240},
               {-239, -239, 239, 239},
               {-238, -238, 238, 238},
               {-241, -241, 241, 241}}},
    .verticalAxisEnd = 240,
    .unitsPerMileY = 8,
    .longitudeTickHalf = 3,
    .gridDotMinutes = 1,
    .slopeDivisor = 1,
    .legendY = {168, 132, 100, 68, 36, 4},
    .legendRow = 4,
    .sightLabelRows = {6, 8, 10, 12, 14, 16},
    .drLatitudeRow = 14,
    .westEastRow = 15,
    .gridRow = 20,
    .closingRow = 28,
    .fixRow = 29,
    .offSheetRow = 3,
    .offSheetColumn = 42,
    .markLegendRow = 18,
    .markLegendColumn = 69,
    .markLegendGap = 1,
};

// 640 x 200, two colours: the foreground is white; the fixes are told
// apart by their marks alone.
const SheetLayout kFlat = {
    .mode = CanvasMode::k640x200,
    .width = kCanvasWidth,
    .height = CanvasHeight(CanvasMode::k640x200),
    .textRows = CanvasTextRows(CanvasMode::k640x200),
    .window = {-360, -100, 360, 100},
    .colour = 15,
    .overlayColour = 15,
    .othersColour = 15,
    .commonErrorColour = 15,
    .frame = {{{-240, -100, 240, 100},
               {-238, -99, 238, 99},
               {-239, -99, 239, 99},
               {-241, -241, 241, 241}}},
    .verticalAxisEnd = 100,
    .unitsPerMileY = 3,
    .longitudeTickHalf = 1,
    // A point every 2 minutes: every minute, the grid reads as solid lines
    // in Braille (a dot is 4 pixels across and 2 down), among the lines of
    // position.
    .gridDotMinutes = 2,
    // 2.7, a little less than 8 / 3: the slope this sheet has always had.
    .slopeDivisor = 2.7,
    .legendY = {80, 56, 32, 8, -16, -40},
    .legendRow = 1,
    .sightLabelRows = {4, 7, 10, 13, 16, 19},
    .drLatitudeRow = 12,
    .westEastRow = 14,
    .gridRow = 21,
    .closingRow = 22,
    .fixRow = 24,
    .offSheetRow = 3,
    .offSheetColumn = 42,
    .markLegendRow = 15,
    .markLegendColumn = 69,
    .markLegendGap = 0,
};

}  // namespace

const SheetLayout& SheetLayoutFor(CanvasMode mode) {
  return mode == CanvasMode::k640x480 ? kTall : kFlat;
}

}  // namespace sextavo
