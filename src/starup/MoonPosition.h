#pragma once

#include "starup/AlmanacResults.h"
#include "starup/QueryContext.h"
#include "starup/QueryScope.h"

namespace sextavo {

// Step 6 of a query. Given the context (fundamental arguments, nutation,
// true obliquity, and the Sun's geometric longitude already set by the Sun)
// and the query's centuries of dynamical time from J2000.0 (the Moon's series
// take T1 = that + 1, centuries from 1900 January 0.5), writes into results
// slot 196's SHA and declination, degrees, apparent, referred to the true
// equator and equinox of date. Unless an
// event pass, also writes the Moon-Sun elongation (radians), the illuminated
// percent (whole percent, 0 to 100), the horizontal parallax and the
// semidiameter (degrees), and slot 196's number 2006 and name "MOON".
void ComputeMoon(const QueryContext& context, double centuriesFromJ2000, QueryScope scope,
                 AlmanacResults& results);

}  // namespace sextavo
