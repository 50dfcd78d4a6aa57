#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "eventmath/MoonEvents.h"
#include "eventmath/SunEvents.h"
#include "starup/Almanac.h"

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

// The day and place of the events: the Julian date at 0h UT of the date and
// the DR position, degrees, north and west positive.
struct EventsDay {
  double midnightJulianDay = 0;
  double latitudeDegrees = 0;
  double longitudeDegrees = 0;
};

// A body's place at an instant (Julian date, UT scale), from a positions-only
// almanac query (nothing that depends on distance): the Sun (200) and the
// Moon (196) are asked for. Such queries leave the Moon's illumination of the
// moment's own query as it was.
using BodyPlaceAt = std::function<BodyPlace(BodyNumber body, double julianDay)>;

// The places from positions-only queries of almanac, for the planet file of
// year (which such queries do not read): each call overwrites the Sun's and
// the Moon's SHA and declination in almanac.results.
BodyPlaceAt PositionsOnlyQueries(Almanac& almanac, std::int16_t year);

// Given the day and place, a way to ask the Sun's and the Moon's places, and
// the results of the almanac query at the given moment (for the Moon's
// illuminated fraction and elongation), returns the Sun's four events of each
// half, the Moon's rise and set and its illumination.
RiseSetEvents ComputeRiseSetEvents(const EventsDay& day, const BodyPlaceAt& placeAt,
                                   const AlmanacResults& moment);

}  // namespace sextavo
