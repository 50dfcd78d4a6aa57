#pragma once

#include "eventmath/RiseSetEvents.h"
#include "platform/Screen.h"

namespace sextavo {

// The clocks the events are told on beside local mean time: UTC, from the
// DR's longitude, and the ship's zone time.
struct EventClocks {
  double longitudeWestDegrees = 0;  // the DR's, west positive
  int zoneDescription = 0;          // hours: zone time + zone description = UT
};

// Writes the events block from the cursor's row: the heading, the Sun's four
// events and the Moon's rise and set (hours and whole minutes; minutes that
// would show as 60 carry into the hour) in local mean time, each with its
// UTC and zone time beside it (rise on the left, set on the right, "+1" or
// "-1" behind a time on the next or the previous date), the Moon's
// illumination, the note on the times and, when events.notExistFlag is set,
// the note on events that do not exist.
void WriteEventsBlock(Screen& screen, const RiseSetEvents& events, const EventClocks& clocks);

}  // namespace sextavo
