#pragma once

#include <cstdint>
#include <string_view>

#include "events/MoonEvents.h"
#include "events/SunEvents.h"
#include "sights/Navigator.h"

namespace sextavo {

// Everything the events block shows for one date and DR position. Times are
// local hours of the DR meridian (UT less the longitude in time), 0 for an
// event that does not exist that day.
struct RiseSetEvents {
  SunEventHours sun{};
  MoonEventTime moonRise, moonSet;
  // 1 when at least one event of the block does not exist; cleared when the
  // Sun computation starts, and by the screen once it has been written.
  std::int16_t notExistFlag = 0;
  float illuminatedPercent = 0;  // whole percent, from the query at the given moment
  std::string_view phaseWord;    // "waxing" or "waning"
};

// Given the navigator after the date, time and DR steps (its almanac filled
// by the query at the given moment), returns the Sun's four events of each
// half, the Moon's rise and set and its illumination. The events query the
// almanac for positions only, with navigator.eventPass set to 1 while they
// run and 0 afterwards; those queries leave the illuminated fraction and the
// elongation of the query at the given moment as they were.
RiseSetEvents ComputeRiseSetEvents(Navigator& navigator);

}  // namespace sextavo
