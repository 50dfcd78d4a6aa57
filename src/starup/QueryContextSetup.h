#pragma once

#include "starup/QueryContext.h"

namespace sextavo {

// The one time-scale adjustment of the almanac, days: JD(UT) - 0.0007 stands
// for the dynamical time of the series. Held in single precision, as the
// almanac has always held it. It goes the other way from TT = UT + delta T,
// so the Sun, planets and stars are computed for an instant delta T + 60.5 s
// before the true one (about 130 s in 2025): the Sun falls 0.09' behind in
// longitude, the planets less than 0.1', the stars nothing that shows.
inline constexpr float kDynamicalTimeOffsetDays = 0.0007f;

// Given a Julian date on the UT scale, returns T = (JD - 0.0007 - 2451545) /
// 36525, Julian centuries.
double CenturiesForSeries(double julianDay);

// Given a Julian date on the UT scale, returns (JD - 2451545) / 36525, Julian
// centuries from J2000.0 without the dynamical-time offset (the Moon's time).
double CenturiesFromJ2000OnUt(double julianDay);

// Steps 2 and 3 of a query. Given a Julian date on the UT scale, returns a
// context with the time arguments T and U, the fundamental arguments, the
// nutation, the sines and cosines of the mean and the true obliquity and the
// precession matrix of that instant; the Sun's values are left zero.
QueryContext PrepareQueryContext(double julianDay);

}  // namespace sextavo
