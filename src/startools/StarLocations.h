#pragma once

#include "sights/Navigator.h"
#include "startools/StarList.h"

namespace sextavo {

// The moment and DR of the star list: those of the date, time and DR steps.
StarListMoment StarListMomentOf(const SightWork& work);

// Main-menu activity 8: the heading "STARLOCATIONS", date and time, DR, then
// the list of every body's altitude and azimuth, paged with PgUp and PgDn,
// printed with "p" or "P", left with "x" or "X". Returns false when the
// navigator chose to end the program at the printer's failure screen (the
// register is untouched: this activity never writes it).
bool RunStarLocations(Navigator& navigator);

}  // namespace sextavo
