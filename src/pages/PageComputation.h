#pragma once

#include "pages/PageDay.h"
#include "platform/FileLocations.h"
#include "starup/PlanetFile.h"

namespace sextavo {

// What the pages keep from one day to the next: where the almanac's files
// are, and the planet file read last (so that a run of days reads each
// five-year file once).
struct PageAlmanac {
  FileLocations files;
  PlanetFileMemo planetFile;
};

// Given a date of the pages (IsPageDate) and the pages' almanac, returns the
// day's numbers, all from queries of a fresh almanac of the program (one
// that writes no star cache), in this order: a full query at 12h UT (the
// stars' update of the day, the planets' magnitudes, the semidiameters, the
// Moon's illumination and elongation), full queries at 0h to 24h (the hourly
// places, v and d, the equation of time), then the searches of
// AltitudeCrossings.h on the almanac's true places: the twilights, sunrise
// and sunset, moonrise and moonset at every latitude of kPageLatitudes on
// the Greenwich meridian, the meridian passages, and the new Moon before 12h
// for the Moon's age (LastNewMoon). Its steps, in PageComputation.cpp: the
// hours, the hourly tables, the event times, the meridian passages, the
// Moon's age. The same date gives the same numbers whatever was computed
// before.
PageDay ComputePageDay(const CalendarDate& date, PageAlmanac& almanac);

}  // namespace sextavo
