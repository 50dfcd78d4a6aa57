#pragma once

#include "events/AltitudeCrossings.h"
#include "starup/Almanac.h"

namespace sextavo {

// The true places of the program's almanac for the searches of
// AltitudeCrossings.h: each call makes one query of almanac for the Sun and
// the Moon in full (QueryScope::kSunAndMoon: aberration, semidiameters and
// parallax included, no planets, no stars, no file) and overwrites their
// slots and scalars in almanac.results. The Greenwich hour angle is the SHA
// plus the GHA of Aries at the instant (GhaAriesAt), as every screen of the
// program forms it.

// Given an instant (Julian date, UT), returns the Greenwich hour angle of
// Aries, degrees in [0, 360), from the 0h UT of its date and the hours since.
double GhaAriesAt(double julianDay);

// The Sun's centre: GHA and declination; semidiameter in degrees; no
// parallax (its 9" are left out, as the printed almanac's events leave them).
TruePlaceAt SunTruePlaces(Almanac& almanac);

// The Moon: GHA and declination, horizontal parallax and semidiameter of
// the instant, degrees.
TruePlaceAt MoonTruePlaces(Almanac& almanac);

}  // namespace sextavo
