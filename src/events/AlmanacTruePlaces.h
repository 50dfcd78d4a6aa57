#pragma once

#include "events/AltitudeCrossings.h"
#include "starup/Almanac.h"

namespace sextavo {

// The true places of the program's almanac for the searches of
// AltitudeCrossings.h: the Sun's and the Moon's as a query for the Sun and
// the Moon in full gives them (QueryScope::kSunAndMoon: aberration,
// semidiameters and parallax included), bit for bit, from only the steps of
// the query that the body needs (the time arguments and nutation, then the
// Sun's or the Moon's series), into results of their own: no almanac is
// read or written. The Greenwich hour angle is the SHA plus the GHA of
// Aries at the instant (GhaAriesAt), as every screen of the program forms
// it.

// Given an instant (Julian date, UT), returns the Greenwich hour angle of
// Aries, degrees in [0, 360), from the 0h UT of its date and the hours since.
double GhaAriesAt(double julianDay);

// The Sun's centre: GHA and declination; semidiameter in degrees; no
// parallax (its 9" are left out, as the printed almanac's events leave them).
TruePlaceAt SunTruePlaces();

// The Moon: GHA and declination, horizontal parallax and semidiameter of
// the instant, degrees.
TruePlaceAt MoonTruePlaces();

}  // namespace sextavo
