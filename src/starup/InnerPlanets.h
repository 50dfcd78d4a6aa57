#pragma once

#include "starup/AlmanacDataTable.h"
#include "starup/HeliocentricPlace.h"

namespace sextavo {

// Heliocentric places of Mercury, Venus and Mars (Bretagnon and Simon,
// Planetary Programs and Tables from -4000 to +2800, 1986; Venus and Mars with
// the further terms of VSOP87D that the book's series lack,
// FurtherPlanetTerms.h): given the planet's series and U, the time in units
// of 10,000 Julian years of dynamical time from J2000.0, return L (rad, reduced
// into [0, 2 pi)), B (rad), r (au), mean ecliptic and equinox of date, with
// the corrections delta lambda and delta beta (rad) of the geocentric place.
HeliocentricPlace MercuryHeliocentric(const MercurySeries& series, double U);
HeliocentricPlace VenusHeliocentric(const VenusSeries& series, double U);
HeliocentricPlace MarsHeliocentric(const MarsSeries& series, double U);

}  // namespace sextavo
