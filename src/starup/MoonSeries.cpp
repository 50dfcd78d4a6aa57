/*
 * Sums a truncated cosine series for the Moon's parallax from angles and an eccentricity factor
 * that the caller has already worked out, keeping no state between calls.
 */
#include "starup/MoonSeries.h"

#include <cmath>

namespace sextavo {

double MoonHorizontalParallaxSeries(const MoonElements& e) {
  using std::cos;
  const double M = e.M, Mp = e.Mp, D = e.D, F = e.F, E = e.E, E2 = e.E * e.E;
  // The constant is the mean value in degrees; the Mp term below moves it most, from 0.898906 at
  // Mp = pi to 1.002542 at Mp = 0.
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
  // Cosine is even, so 2 Mp - 2 D and 2 D - 2 Mp give the same term.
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
  // The one term in 2M, hence the only use of E2.
  p += 0.000026 * E2 * cos(2 * D - 2 * M);
  p -= 0.000023 * cos(2 * F - 2 * D + Mp);
  p += 0.000019 * E * cos(4 * D - M - Mp);
  return p;
}

}  // namespace sextavo
