#pragma once

namespace sextavo {

// What the best fix adds to the plotting sheet: its position as a small
// cross and its 95 % error ellipse in a solid line, from the sheet's
// reference position (the DR of the current sight).
struct SheetOverlay {
  double eastNm = 0;   // nautical miles east of the reference (west negative)
  double northNm = 0;  // nautical miles north of the reference (south negative)
  bool hasEllipse = false;
  double semiMajorNm = 0;          // 95 % ellipse, nautical miles
  double semiMinorNm = 0;          // nautical miles
  double majorAxisBearingDeg = 0;  // true bearing of the major axis, 0 to 180
};

}  // namespace sextavo
