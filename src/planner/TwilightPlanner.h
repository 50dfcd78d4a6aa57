#pragma once

#include "sights/Navigator.h"

namespace sextavo {

// The twilight star planner (main-menu "T"): the heading "TWILIGHT STAR
// PLANNER", the local date at the DR (the date step), the DR, morning or
// evening; then the sight time and the window, the best three and four and
// the list of candidates by azimuth, paged with PgUp and PgDn; "V" shows the
// sky, "P" prints the plan, "X" goes back to the main menu. Returns false
// when the navigator chose to end the program at the printer's failure
// screen (the planner never writes the register).
bool RunTwilightPlanner(Navigator& navigator);

}  // namespace sextavo
