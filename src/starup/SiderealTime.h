#pragma once

namespace sextavo {

// Given the Julian date of the preceding 0h UT and the hours of UT since
// then, returns the Greenwich hour angle of Aries, degrees in [0, 360): the
// Greenwich mean sidereal time of the IAU 1982 expression (Aoki et al. 1982)
// at 0h UT, advanced at 1.00273790934 sidereal hours per UT hour. The typed
// UTC stands for UT1.
double GreenwichHourAngleOfAries(double midnightJulianDay, double utHours);

}  // namespace sextavo
