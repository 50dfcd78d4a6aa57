#pragma once

namespace sextavo {

// Given the Julian date of the preceding 0h UT and the hours of UT since
// then, returns the Greenwich hour angle of Aries, degrees in [0, 360): the
// Greenwich mean sidereal time of the IAU 1982 expression (Aoki et al. 1982)
// at 0h UT, advanced at 1.00273790934 sidereal hours per UT hour. The typed
// UTC stands for UT1.
//
// Mixed scales, kept as the program has always had them: this is the hour
// angle of the mean equinox, while the almanac's SHAs are measured from the
// true equinox of date. A GHA formed from the two therefore lacks the
// equation of the equinoxes (the nutation in longitude times the cosine of
// the obliquity): up to 0.29' of arc (1.2 s of time), over the 18.6-year
// period of the Moon's node.
double GreenwichHourAngleOfAries(double midnightJulianDay, double utHours);

}  // namespace sextavo
