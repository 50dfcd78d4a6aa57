#pragma once

namespace sextavo {

// Given a Julian date on the UT scale, returns delta T = TT - UT, seconds:
// the difference between the dynamical time on which the almanac's series
// run and the rotation of the Earth. The model, continuous everywhere:
//   - before 1800: the value of 1800 (12.6 s);
//   - 1800 to 2023: the observed values on 1 January of each year
//     (DeltaTTable.h: the U.S. Naval Observatory's historic table, McCarthy
//     and Babcock 1986, to 1973; the values observed by the IERS from 1974),
//     straight between one year and the next;
//   - after 2023: a forecast. The value of 1 January 2023 (69.17 s) grows
//     with the long-term parabola of Morrison and Stephenson (2004, J. Hist.
//     Astron. 35, 327: delta T = -20 + 32 u^2 s, u centuries from 1820),
//     that is by 32 s times the square of the centuries since 2023, from a
//     rate of zero (the years 2020 to 2023 lost 0.06 s a year): 69.5 s in
//     2033, 71.5 s in 2050, 101 s in 2123, 168 s in 2199.
// Years are counted as 2000 + (JD - 2451544.5) / 365.2425, which puts each
// 1 January within a day of its place: less than 0.003 s of delta T.
double DeltaTSeconds(double julianDayUt);

// Given a Julian date on the UT scale, returns the Julian date of the same
// instant in dynamical time, JD + delta T / 86400.
double DynamicalTimeJulianDay(double julianDayUt);

}  // namespace sextavo
