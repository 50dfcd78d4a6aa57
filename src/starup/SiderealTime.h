#pragma once

#include "starup/QueryContext.h"

namespace sextavo {

// Given a query's context, returns the equation of the equinoxes of its
// instant, degrees: delta psi cos epsilon (IAU 1982) from the context's
// nutation in longitude and true obliquity, the hour angle of the mean
// equinox from the true one, within +/-0.29' of arc (1.2 s of time) over the
// 18.6-year period of the Moon's node.
double EquationOfTheEquinoxes(const QueryContext& context);

// Given the Julian date of the preceding 0h UT and the hours of UT since
// then, returns the Greenwich hour angle of Aries, degrees in [0, 360): the
// apparent sidereal time, the hour angle of the true equinox of date from
// which the almanac measures every SHA. It is the Greenwich mean sidereal
// time of the IAU 1982 expression (Aoki et al. 1982) at 0h UT, advanced at
// 1.00273790934 sidereal hours per UT hour, plus the equation of the
// equinoxes of the context that a query for the same instant prepares (its
// nutation and obliquity run on dynamical time, DeltaT.h). The typed UTC
// stands for UT1 (at most 0.9 s apart: 0.004' of GHA at most).
double GreenwichHourAngleOfAries(double midnightJulianDay, double utHours);

}  // namespace sextavo
