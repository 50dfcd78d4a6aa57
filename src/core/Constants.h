#pragma once

// The numerical constants that more than one part of the program uses, each
// with where its value comes from. The digits are those the program has
// always used: they are part of its results, so none is to be "improved".

namespace sextavo {

// Degrees to radians. The value the program has always multiplied by: pi/180
// rounded to 15 significant digits, one unit in the last place (3.5e-18)
// above the double nearest pi/180 (ERFA's DD2R, 1.745329251994329576923691e-2).
// Every result depends on it to the last digit: keep it as it is.
inline constexpr double kDegreesToRadians = 0.0174532925199433;

// Pi and its multiples, the doubles nearest them (ERFA's DPI, D2PI).
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// Arcseconds to radians: pi/648000 rounded to 11 significant digits, as the
// almanac has always carried it (ERFA's DAS2R is 4.848136811095359935899141e-6;
// the rounding, 1e-12 relative, is far below anything the almanac shows).
inline constexpr double kRadiansPerArcsecond = 4.8481368111e-06;

// Julian date of the reference epoch J2000.0, 2000 January 1.5 (ERFA's DJ00).
inline constexpr double kJ2000 = 2451545.0;

// Days in a Julian century (ERFA's DJC).
inline constexpr double kDaysPerJulianCentury = 36525.0;

}  // namespace sextavo
