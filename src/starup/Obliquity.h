#pragma once

namespace sextavo {

// Given T, Julian centuries from J2000.0, returns the mean obliquity of the
// ecliptic of date, radians (IAU 1976, Lieske et al. 1977, rounded to the
// degree form 23.439291 - 0.0130042 T - 0.00000016 T^2 + 0.000000504 T^3).
double MeanObliquity(double T);

}  // namespace sextavo
