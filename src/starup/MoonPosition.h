#pragma once

#include "starup/AlmanacResults.h"
#include "starup/QueryContext.h"
#include "starup/QueryScope.h"

namespace sextavo {

// Step 6 of a query. Given the context (fundamental arguments, true
// obliquity, and the Sun's geometric longitude already set by the Sun) and
// the query's centuries from J2000.0 on the UT scale (the Moon's series take
// T1 = that + 1, centuries from 1900 January 0.5, with no dynamical-time
// offset and no nutation in longitude), writes into results slot 196's SHA
// and declination, degrees, referred to the true equator of date. Unless an
// event pass, also writes the Moon-Sun elongation (radians), the illuminated
// percent (whole percent, 0 to 100), the horizontal parallax and the
// semidiameter (degrees), and slot 196's number 2006 and name "MOON".
void ComputeMoon(const QueryContext& context, double centuriesFromJ2000, QueryScope scope,
                 AlmanacResults& results);

}  // namespace sextavo
