#pragma once

#include "eventmath/RiseSetEvents.h"
#include "platform/Screen.h"

namespace sextavo {

// Writes the events block from the cursor's row: the heading, the Sun's four
// events and the Moon's rise and set (hours and whole minutes; minutes that
// would show as 60 carry into the hour), the Moon's illumination, the note
// on the times and, when events.notExistFlag is set, the note on events that
// do not exist.
void WriteEventsBlock(Screen& screen, const RiseSetEvents& events);

}  // namespace sextavo
