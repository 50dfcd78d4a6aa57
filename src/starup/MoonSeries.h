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

// The three truncated series of the Moon's low-precision theory (Meeus,
// Astronomical Formulae for Calculators, after the Improved Lunar Ephemeris,
// with time counted from 1900 January 0.5), each evaluated term by term in its
// printed order; the order affects only rounding. Given the elements, each
// returns degrees:

// the periodic terms of the ecliptic longitude, to be added to L';
double MoonLongitudeTerms(const MoonElements& e);

// the latitude series B', before the node correction of the latitude;
double MoonLatitudeTerms(const MoonElements& e);

// the equatorial horizontal parallax, 0.950724 degrees plus its periodic terms.
double MoonHorizontalParallaxSeries(const MoonElements& e);

}  // namespace sextavo
