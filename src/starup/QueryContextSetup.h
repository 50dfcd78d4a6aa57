#pragma once

#include "starup/QueryContext.h"

namespace sextavo {

// Given a Julian date of dynamical time (TT), returns T = (JD - 2451545) /
// 36525, Julian centuries from J2000.0: the time argument of every series of
// the almanac (precession, nutation, the Sun, the Moon, the planets, the
// planet files and the stars' motions).
double CenturiesOfDynamicalTime(double dynamicalJulianDay);

// Steps 2 and 3 of a query. Given a Julian date on the UT scale, returns a
// context with delta T and the instant in dynamical time (DeltaT.h), the time
// arguments T and U on it, the fundamental arguments, the nutation, the sines
// and cosines of the mean and the true obliquity and the precession matrix of
// that instant; the Sun's values are left zero.
QueryContext PrepareQueryContext(double julianDay);

}  // namespace sextavo
