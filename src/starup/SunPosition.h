#pragma once

#include "starup/AlmanacDataTable.h"
#include "starup/AlmanacResults.h"
#include "starup/QueryContext.h"
#include "starup/QueryScope.h"

namespace sextavo {

// Given the 50-term solar series (Bretagnon and Simon 1986, frequencies per
// Julian century) and T in Julian centuries of dynamical time from J2000.0,
// returns the Sun's geometric longitude, radians in [0, 2 pi), referred to
// the mean ecliptic and equinox of date, without nutation or aberration:
//   L = 4.9353929 + 628.33196168 T + 1e-7 sum l_i sin(nu_i T + alpha_i),
// the sum over the series' rows and the further rows of VSOP87D that it
// lacks (kSunFurtherTerms, FurtherPlanetTerms.h).
double SunGeometricLongitude(const SunSeries& series, double T);

// Step 5 of a query. Given a context whose time arguments, nutation and
// obliquity are filled, sets, from the series kSunSeries and its further rows
// kSunFurtherTerms,
// context.sunGeometricLongitudeRadians and (unless an event pass) context.sunDistanceAu,
// and writes into results slot 200 (SHA and declination in degrees, referred
// to the true equator and equinox of date; number 2010; name "SUN") and the
// equation of time, minutes of time. Unless an event pass, it also writes
// the Sun's distance (au) and semidiameter (radians); in an event pass the
// aberration is left out and those two keep their values.
void ComputeSun(QueryScope scope, QueryContext& context, AlmanacResults& results);

}  // namespace sextavo
