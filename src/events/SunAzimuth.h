#pragma once

#include "eventmath/RiseSetEvents.h"
#include "sights/Navigator.h"

namespace sextavo {

// The Sun at the given moment, degrees.
struct SunAtMoment {
  double ghaDegrees = 0;          // Greenwich hour angle, 0 to 360
  double declinationDegrees = 0;  // north positive
  double altitudeDegrees = 0;     // computed altitude Hc, no corrections
  double azimuthDegrees = 0;      // true azimuth Zn, 0 to 360
};

// The day's rise, set and twilight events at the DR of navigator.work (the
// date's midnight, latitude and longitude), with the Sun's and the Moon's
// places from positions-only queries of the navigator's almanac.
RiseSetEvents EventsOfTheDay(Navigator& navigator);

// Main-menu choice 9: the heading, the date, time and DR steps, the Sun's
// hour angle, declination, altitude and azimuth at that moment and the day's
// rise, set and twilight events with the Moon's, on one screen; then any key
// goes back to the menu. Stores nothing in the sight register.
void RunSunAzimuth(Navigator& navigator);

// The same, leaving the events of the screen in events (its not-exist flag
// cleared once the screen is written, before the key is awaited).
void RunSunAzimuth(Navigator& navigator, RiseSetEvents& events);

// Writes the whole screen from a cleared screen: the moment, the Sun's place
// and the events block, then the key prompt.
void WriteSunAzimuthScreen(Navigator& navigator, const SunAtMoment& sun,
                           const RiseSetEvents& events);

}  // namespace sextavo
