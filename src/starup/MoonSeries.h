#pragma once

namespace sextavo {

// The Moon's corrected mean elements on which the periodic series are built:
// M the Sun's mean anomaly, Mp the Moon's mean anomaly, D the mean elongation,
// F the argument of latitude, all radians; E the eccentricity factor of the
// Earth's orbit (dimensionless; terms in M carry E, terms in 2M carry E^2).
struct MoonElements {
  double M = 0;
  double Mp = 0;
  double D = 0;
  double F = 0;
  double E = 1;
};

// Given the elements, returns the Moon's equatorial horizontal parallax,
// degrees: 0.950724 plus the periodic terms of the truncated series of the
// Moon's low-precision theory (Meeus, Astronomical Formulae for Calculators,
// after the Improved Lunar Ephemeris, with time counted from 1900 January
// 0.5), evaluated term by term in its printed order; the order affects only
// rounding. (The Moon's place comes from ELP/MPP02, MoonTheory.h.)
double MoonHorizontalParallaxSeries(const MoonElements& e);

}  // namespace sextavo
