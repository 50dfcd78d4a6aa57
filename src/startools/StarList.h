#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/CalendarDate.h"
#include "starup/AlmanacResults.h"
#include "starup/StarUpdate.h"

namespace sextavo {

// Computed altitude and azimuth of one body of the star location list.
struct StarListEntry {
  float altitudeDegrees = 0;  // degrees, negative below the horizon
  float azimuthDegrees = 0;   // degrees true, 0 to 360
  // False for a body the almanac gave no position (Jupiter and Saturn in a
  // year without their planet file): its row shows the name only.
  bool placed = true;
};

// Everything the list's pages and its printout show: the moment and the DR
// position it was computed for, and one entry per body number 1 to 200.
struct StarList {
  CalendarDate date{};            // UT date
  double utHours = 0;             // decimal hours UT
  double drLatitudeDegrees = 0;   // degrees, north positive
  double drLongitudeDegrees = 0;  // degrees, west positive
  std::array<StarListEntry, kBodySlots> entries{};
};

// The moment and the observer a list is worked for.
struct StarListMoment {
  CalendarDate date{};            // UT date
  double utHours = 0;             // decimal hours UT
  double midnightJulianDay = 0;   // Julian date at 0h UT of the date
  double drLatitudeDegrees = 0;   // degrees, north positive
  double drLongitudeDegrees = 0;  // degrees, west positive
};

// The list for a moment and DR position, from the almanac's results of a
// full query at that moment and the stars' directions (taken while they are
// those of the update the results hold, the stars' angles otherwise): the
// Greenwich hour angle of Aries once, then the altitude and azimuth of every
// body number 1 to 200. 197 to 199 hold no body; they get altitude and
// azimuth 0.
StarList ComputeStarList(const StarListMoment& at, const AlmanacResults& results,
                         const StarDirections& stars);

// "Date:  3  7  2024 " - the month, day and year in the plain number form.
std::string DateText(const StarList& list);
// "UTC Time:  14  59 " - the whole hours and whole minutes (cut, not rounded).
std::string UtcTimeText(const StarList& list);
// "DR. Latitude: -33  30 " and "DR. Longitude:  151  0 " - whole degrees and
// whole minutes (cut); a place within a degree south or east shows "-0".
std::string DrLatitudeText(const StarList& list);
std::string DrLongitudeText(const StarList& list);

}  // namespace sextavo
