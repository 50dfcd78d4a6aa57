#pragma once

namespace sextavo {

// Right ascension and declination of a body, radians, referred to the true
// equator and equinox of date.
struct EquatorialPlace {
  double rightAscensionRadians = 0;  // [0, 2 pi)
  double declinationRadians = 0;     // [-pi/2, pi/2], north positive
};

// Given the apparent ecliptic longitude and latitude (radians, true ecliptic
// and equinox of date) and the sine and cosine of the true obliquity, returns
// the right ascension and declination:
//   alpha = atan2(sin lambda cos eps - tan beta sin eps, cos lambda) in [0, 2 pi),
//   delta = asin(sin beta cos eps + cos beta sin eps sin lambda).
// For the Sun (beta = 0) the same expressions reduce to the Sun's.
EquatorialPlace EclipticToEquatorial(double longitude, double latitude, double sinObliquity,
                                     double cosObliquity);

// Given a right ascension in radians, returns the sidereal hour angle,
// degrees in (0, 360]: 360 - alpha. A right ascension of 0 gives 360, never 0.
double ShaFromRightAscension(double rightAscension);

}  // namespace sextavo
