#pragma once

#include <vector>

#include "starup/AlmanacDataTable.h"
#include "starup/HeliocentricPlace.h"

namespace sextavo {

// One Fourier term of a planet series: amplitude a (1e-7 rad for longitude and
// latitude, 1e-7 au for the radius vector), phase phi (rad), frequency nu (rad
// per 10,000 Julian years).
struct PlanetTerm {
  double a = 0;
  double phi = 0;
  double nu = 0;
};

// The series and constants of one inner planet as the data table holds them.
struct PlanetSeries {
  std::vector<PlanetTerm> longitude;
  std::vector<PlanetTerm> latitude;
  std::vector<PlanetTerm> radius;
  std::vector<double> constants;  // C1.., V1.. or M1.. at index 0..
};

// Given a reader standing at the first value of a planet's longitude block,
// reads longitudeTerms, latitudeTerms and radiusTerms rows of (a, phi, nu)
// and then constantCount constants, and returns them.
PlanetSeries ReadPlanetSeries(AlmanacDataReader& reader, int longitudeTerms, int latitudeTerms,
                              int radiusTerms, int constantCount);

// Heliocentric places of Mercury, Venus and Mars (Bretagnon and Simon,
// Planetary Programs and Tables from -4000 to +2800, 1986): given the planet's
// series and U, the time in units of 10,000 Julian years from J2000.0
// (dynamical time as the almanac approximates it), return L (rad, reduced
// into [0, 2 pi)), B (rad), r (au), mean ecliptic and equinox of date, with
// the corrections delta lambda and delta beta (rad) of the geocentric place.
HeliocentricPlace MercuryHeliocentric(const PlanetSeries& series, double U);
HeliocentricPlace VenusHeliocentric(const PlanetSeries& series, double U);
HeliocentricPlace MarsHeliocentric(const PlanetSeries& series, double U);

}  // namespace sextavo
