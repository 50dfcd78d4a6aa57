#pragma once

namespace sextavo {

// The five lunar-solar fundamental arguments, radians in [0, 2 pi).
struct FundamentalArguments {
  double omega = 0;   // mean longitude of the Moon's ascending node
  double F = 0;       // Moon's argument of latitude (L - Omega)
  double D = 0;       // mean elongation of the Moon from the Sun
  double lPrime = 0;  // mean anomaly of the Sun
  double l = 0;       // mean anomaly of the Moon
};

// Given T, Julian centuries of dynamical time from J2000.0, returns the fundamental arguments of
// the IAU 1980 theory of nutation (Seidelmann 1982), each evaluated as a polynomial in arcseconds,
// reduced into [0, 360) degrees and converted to radians.
FundamentalArguments ComputeFundamentalArguments(double T);

}  // namespace sextavo
