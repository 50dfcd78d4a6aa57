#pragma once

#include <string>

#include "core/Position.h"

namespace sextavo {

// The fix written on the sheet, under its name: "Best fix  50 04.0 N   4 05.9 W".
struct SheetFix {
  std::string name;   // "Fix", "Best fix"
  Position position;  // degrees, north and west positive
};

// One fix on the plotting sheet, from the sheet's reference position (the DR
// of the current sight).
struct SheetFixMark {
  double eastNm = 0;   // nautical miles east of the reference (west negative)
  double northNm = 0;  // nautical miles north of the reference (south negative)
  bool hasEllipse = false;
  double semiMajorNm = 0;          // 95 % ellipse, nautical miles
  double semiMinorNm = 0;          // nautical miles
  double majorAxisBearingDeg = 0;  // true bearing of the major axis, 0 to 180
};

// What the best fix adds to the plotting sheet: its position as a small
// cross with its 95 % error ellipse in a solid line; when a sight is
// suspect, the fix of the other sights as a diagonal cross with its ellipse
// dashed; where the lines give it, the fix allowing for a common error of
// all lines as a small square with its ellipse dotted; each in a colour of
// its own where the sheet has colours, and each named in a legend of the
// marks on the sheet.
struct SheetOverlay {
  SheetFixMark best;
  bool hasOthers = false;
  SheetFixMark others;  // the fix without the suspect sight
  int suspect = 0;      // the suspect's sight number, with hasOthers
  bool hasCommonError = false;
  SheetFixMark commonError;  // the fix allowing for a common error of all lines
};

}  // namespace sextavo
