/*
 * Sums fixed lists of sine and cosine terms that turn one set of lunar arguments into degrees of
 * longitude, latitude and parallax. The functions share no state and can run in any order;
 * ComputeMoon fills one MoonElements, passes it to the longitude and latitude series, and goes on
 * to the parallax only outside an event pass. F enters the longitude and parallax terms only as 2F
 * and the latitude terms only as F or 3F, so half a turn of F reverses the latitude and leaves the
 * other two unchanged.
 */
#include "starup/MoonSeries.h"

#include <cmath>

namespace sextavo {

// The amplitudes add up to about 9.2, so with E near 1 the result stays within some 9.2 degrees
// either way, and ComputeMoon can add it to L' without reducing the sum.
double MoonLongitudeTerms(const MoonElements& e) {
  using std::sin;
  // E shrinks slowly with time: at T1 = 1.25 ComputeMoon sets it to about 0.99687, which makes E2
  // about 0.99375.
  const double M = e.M, Mp = e.Mp, D = e.D, F = e.F, E = e.E, E2 = e.E * e.E;
  double s = 6.28875 * sin(Mp);
  // At new and full Moon 2D is a whole number of turns and this term is -1.274018 sin(Mp), cutting
  // the first to 5.014732 sin(Mp); at the quarters it adds instead, giving 7.562768 sin(Mp).
  s += 1.274018 * sin(2 * D - Mp);
  s += 0.658309 * sin(2 * D);
  s += 0.213616 * sin(2 * Mp);
  s -= 0.185596 * E * sin(M);
  s -= 0.114336 * sin(2 * F);
  s += 0.058793 * sin(2 * D - 2 * Mp);
  s += 0.057212 * E * sin(2 * D - M - Mp);
  s += 0.05332 * sin(2 * D + Mp);
  s += 0.045874 * E * sin(2 * D - M);
  s += 0.041024 * E * sin(Mp - M);
  s -= 0.034718 * sin(D);
  s -= 0.030465 * E * sin(M + Mp);
  s += 0.015326 * sin(2 * D - 2 * F);
  s -= 0.012528 * sin(2 * F + Mp);
  s -= 0.01098 * sin(2 * F - Mp);
  s += 0.010674 * sin(4 * D - Mp);
  s += 0.010034 * sin(3 * Mp);
  s += 0.008548 * sin(4 * D - 2 * Mp);
  s -= 0.00791 * E * sin(M - Mp + 2 * D);
  s -= 0.006783 * E * sin(2 * D + M);
  s += 0.005162 * sin(Mp - D);
  s += 0.005 * E * sin(M + D);
  s += 0.004049 * E * sin(Mp - M + 2 * D);
  s += 0.003996 * sin(2 * Mp + 2 * D);
  s += 0.003862 * sin(4 * D);
  s += 0.003665 * sin(2 * D - 3 * Mp);
  s += 0.002695 * E * sin(2 * Mp - M);
  // Sine is odd, so the order inside the brackets is part of the sign: written as 2F + 2D - Mp,
  // this term would have to be subtracted.
  s += 0.002602 * sin(Mp - 2 * F - 2 * D);
  s += 0.002396 * E * sin(2 * D - M - 2 * Mp);
  s -= 0.002349 * sin(Mp + D);
  s += 0.002249 * E2 * sin(2 * D - 2 * M);
  s -= 0.002125 * E * sin(2 * Mp + M);
  s -= 0.002079 * E2 * sin(2 * M);
  s += 0.002059 * E2 * sin(2 * D - Mp - 2 * M);
  s -= 0.001773 * sin(2 * D - 2 * F + Mp);
  s -= 0.001595 * sin(2 * F + 2 * D);
  s += 0.00122 * E * sin(4 * D - M - Mp);
  s -= 0.00111 * sin(2 * Mp + 2 * F);
  s += 0.000892 * sin(Mp - 3 * D);
  s -= 0.000811 * E * sin(M + Mp + 2 * D);
  s += 0.000761 * E * sin(4 * D - M - 2 * Mp);
  s += 0.000717 * E2 * sin(Mp - 2 * M);
  s += 0.000704 * E2 * sin(Mp - 2 * M - 2 * D);
  s += 0.000693 * E * sin(M - 2 * Mp + 2 * D);
  s += 0.000598 * E * sin(2 * D - M - 2 * F);
  s += 0.00055 * sin(4 * D + Mp);
  s += 0.000538 * sin(4 * Mp);
  s += 0.000521 * E * sin(4 * D - M);
  s += 0.000486 * sin(2 * Mp - D);
  return s;
}

double MoonLatitudeTerms(const MoonElements& e) {
  using std::sin;
  const double M = e.M, Mp = e.Mp, D = e.D, F = e.F, E = e.E, E2 = e.E * e.E;
  double s = 5.128189 * sin(F);
  s += 0.280606 * sin(Mp + F);
  // With F = 0 this term and the one before add up to 0.558299 sin(Mp); with F at 90 degrees they
  // nearly cancel, leaving 0.002913 cos(Mp).
  s += 0.277693 * sin(Mp - F);
  s += 0.173238 * sin(2 * D - F);
  s += 0.055413 * sin(2 * D + F - Mp);
  s += 0.046272 * sin(2 * D - F - Mp);
  s += 0.032573 * sin(2 * D + F);
  s += 0.017198 * sin(2 * Mp + F);
  s += 0.009267 * sin(2 * D + Mp - F);
  s += 0.008823 * sin(2 * Mp - F);
  s += 0.008247 * E * sin(2 * D - M - F);
  s += 0.004323 * sin(2 * D - F - 2 * Mp);
  s += 0.0042 * sin(2 * D + F + Mp);
  s += 0.003372 * E * sin(F - M - 2 * D);
  s += 0.002472 * E * sin(2 * D + F - M - Mp);
  s += 0.002222 * E * sin(2 * D + F - M);
  s += 0.002072 * E * sin(2 * D - F - M - Mp);
  s += 0.001877 * E * sin(F - M + Mp);
  s += 0.001828 * sin(4 * D - F - Mp);
  s -= 0.001803 * E * sin(F + M);
  s -= 0.00175 * sin(3 * F);
  s += 0.00157 * E * sin(Mp - M - F);
  s -= 0.001487 * sin(F + D);
  s -= 0.001481 * E * sin(F + M + Mp);
  s += 0.001417 * E * sin(F - M - Mp);
  s += 0.00135 * E * sin(F - M);
  s += 0.00133 * sin(F - D);
  s += 0.001106 * sin(3 * Mp + F);
  s += 0.00102 * sin(4 * D - F);
  s += 0.000833 * sin(4 * D - Mp + F);
  s += 0.000781 * sin(Mp - 3 * F);
  s += 0.00067 * sin(4 * D - 2 * Mp + F);
  s += 0.000606 * sin(2 * D - 3 * F);
  s += 0.000597 * sin(2 * D + 2 * Mp - F);
  s += 0.000492 * E * sin(2 * D + Mp - M - F);
  s += 0.00045 * sin(2 * Mp - F - 2 * D);
  s += 0.000439 * sin(3 * Mp - F);
  s += 0.000423 * sin(2 * D + F + 2 * Mp);
  s += 0.000422 * sin(2 * D - F - 3 * Mp);
  s -= 0.000367 * E * sin(M + F + 2 * D - Mp);
  s -= 0.000353 * E * sin(M + F + 2 * D);
  s += 0.000331 * sin(4 * D + F);
  s += 0.000317 * E * sin(2 * D + F - M + Mp);
  s += 0.000306 * E2 * sin(2 * D - 2 * M - F);
  s -= 0.000283 * sin(3 * F + Mp);
  return s;
}

// The constant outweighs the cosines, whose amplitudes sum to about 0.076, so the result stays
// between about 0.87 and 1.03 degrees.
double MoonHorizontalParallaxSeries(const MoonElements& e) {
  using std::cos;
  const double M = e.M, Mp = e.Mp, D = e.D, F = e.F, E = e.E, E2 = e.E * e.E;
  double p = 0.950724;
  p += 0.051818 * cos(Mp);
  p += 0.009531 * cos(2 * D - Mp);
  p += 0.007843 * cos(2 * D);
  p += 0.002824 * cos(2 * Mp);
  p += 0.000857 * cos(2 * D + Mp);
  p += 0.000533 * E * cos(2 * D - M);
  p += 0.000401 * E * cos(2 * D - M - Mp);
  p += 0.00032 * E * cos(Mp - M);
  p -= 0.000271 * cos(D);
  p -= 0.000264 * E * cos(M + Mp);
  p -= 0.000198 * cos(2 * F - Mp);
  p += 0.000173 * cos(3 * Mp);
  p += 0.000167 * cos(4 * D - Mp);
  p -= 0.000111 * E * cos(M);
  p += 0.000103 * cos(4 * D - 2 * Mp);
  // Cosine is even, so 2Mp - 2D and 2D - 2Mp give the same value; unlike in the sine series, the
  // order carries no sign.
  p -= 0.000084 * cos(2 * Mp - 2 * D);
  p -= 0.000083 * E * cos(2 * D + M);
  p += 0.000079 * cos(2 * D + 2 * Mp);
  p += 0.000072 * cos(4 * D);
  p += 0.000064 * E * cos(2 * D - M + Mp);
  p -= 0.000063 * E * cos(2 * D + M - Mp);
  p += 0.000041 * E * cos(M + D);
  p += 0.000035 * E * cos(2 * Mp - M);
  p -= 0.000033 * cos(3 * Mp - 2 * D);
  p -= 0.00003 * cos(Mp + D);
  p -= 0.000029 * cos(2 * F - 2 * D);
  p -= 0.000029 * E * cos(2 * Mp + M);
  p += 0.000026 * E2 * cos(2 * D - 2 * M);
  p -= 0.000023 * cos(2 * F - 2 * D + Mp);
  p += 0.000019 * E * cos(4 * D - M - Mp);
  return p;
}

}  // namespace sextavo
