#pragma once

#include <string>

namespace sextavo {

// The zone description of the nautical zone a longitude (degrees, west
// positive, -180 to 180) lies in, hours, as the nautical almanac signs it:
// zone time + zone description = UT, so west of Greenwich positive. Each
// zone is 15 degrees wide about a multiple of 15 degrees, -12 to +12; a
// longitude on a zone's edge (7.5 W exactly) is in the zone nearer
// Greenwich, and the zone of 172.5 to 180 degrees is +12 west of it and -12
// east of it.
int NauticalZoneDescription(double longitudeWestDegrees);

// The largest zone description, hours each way.
inline constexpr int kLargestZoneDescription = 12;

// A zone description as it is written: "+3", "-10", and "0" for the zone of
// Greenwich.
std::string ZoneDescriptionText(int zoneDescription);

// A time of day on a clock and the days it lies from the date it is told
// for.
struct ClockReading {
  int hours = 0;    // 0 to 23
  int minutes = 0;  // 0 to 59
  int days = 0;     // 0 on the date itself, +1 the next date, -1 the one before
};

// The clock reading of an instant given in minutes after midnight beginning
// the date on that clock (negative before it, 1440 or more after its end),
// rounded to the whole minute: 1442.4 is 00:02 of the next date.
ClockReading ClockAt(double minutesFromMidnight);

// "hh:mm" of a reading.
std::string ClockReadingText(const ClockReading& reading);

// What a reading on another date says of it: "" on the date itself, "+1 day",
// "-1 day", "+2 days"; and the same where there is no room for words: "",
// "+1", "-1".
std::string DayMarkText(int days);
std::string ShortDayMarkText(int days);

}  // namespace sextavo
