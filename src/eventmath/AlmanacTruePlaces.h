#pragma once

#include "eventmath/AltitudeCrossings.h"
#include "starup/Almanac.h"

namespace sextavo {

// The true places of the program's almanac for the searches of
// AltitudeCrossings.h: the Sun's and the Moon's as a query for the Sun and
// the Moon in full gives them (QueryScope::kSunAndMoon: aberration,
// semidiameters and parallax included), bit for bit, from queries of an
// almanac of their own: no almanac of the caller's is read or written, and
// no file. The Greenwich hour angle is the SHA plus the GHA of Aries at the
// instant (GhaAriesAt), as every screen of the program forms it.

// Given an instant (Julian date, UT), returns the Greenwich hour angle of
// Aries, degrees in [0, 360), from the 0h UT of its date and the hours since.
double GhaAriesAt(double julianDay);

// The Sun's centre: GHA and declination; semidiameter in degrees; no
// parallax (its 9" are left out, as the printed almanac's events leave them).
// From queries of the Sun alone (QueryScope::kSun), the Moon left out: the
// same numbers for under half the work of a query of both (bench
// SunTruePlace). The twilight planner, which iterates its moments on these
// places, gains about a fifth of its whole work by it (bench
// TwilightPlannerWork).
TruePlaceAt SunTruePlaces();

// The Moon: GHA and declination, horizontal parallax and semidiameter of
// the instant, degrees.
TruePlaceAt MoonTruePlaces();

}  // namespace sextavo
