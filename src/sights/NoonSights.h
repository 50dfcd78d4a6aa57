#pragma once

#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activity 6: a Sun sight at meridian transit, worked either for
// latitude (sextant altitude at transit) or for longitude (two equal
// altitudes), from the heading through the expected transit time and the
// result to the store question and the table of current sights. The result
// goes into the current slot as a line of position (body 200): the parallel
// of latitude (azimuth 180) or the meridian (azimuth 90).
void RunNoonSights(Navigator& navigator);

}  // namespace sextavo
