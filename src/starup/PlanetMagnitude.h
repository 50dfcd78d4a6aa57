#pragma once

#include "starup/AlmanacResults.h"

namespace sextavo {

// The visual magnitudes of the planets by the formulas of Mallama and Hilton,
// "Computing apparent planetary magnitudes for The Astronomical Almanac"
// (Astronomy and Computing 25, 2018), which the Astronomical Almanac uses:
// for each planet a polynomial in the phase angle, for the phase angles seen
// from the Earth, plus 5 log10(r Delta).
//
// Given the planet (kMercury .. kSaturn), its heliocentric distance r and
// geocentric distance Delta (astronomical units), its phase angle (the angle
// Sun - planet - Earth, degrees) and, for Saturn, the tilt of its rings
// (SaturnRingTilt, degrees), returns V. Saturn's is that of the globe and
// the rings together.
double PlanetMagnitude(BodyNumber planet, double heliocentricDistance, double geocentricDistance,
                       double phaseAngle, double saturnRingTilt = 0);

// The tilt of Saturn's rings that its magnitude takes: the square root of the
// product of the saturnicentric latitudes of the Earth and of the Sun above
// the ring plane (degrees), 0 when they lie on opposite sides of it.
double SaturnRingTilt(double earthLatitude, double sunLatitude);

// Given the ecliptic longitude and latitude of a direction toward Saturn
// (radians, mean ecliptic and equinox of date) and T (Julian centuries from
// J2000.0), returns the saturnicentric latitude above Saturn's ring plane of
// the point Saturn is seen from (the Earth for the geocentric direction, the
// Sun for the heliocentric one), degrees; the ring plane's inclination and
// node on the ecliptic of date from Meeus, Astronomical Algorithms (2nd ed.,
// ch. 45).
double SaturnRingLatitude(double longitude, double latitude, double T);

}  // namespace sextavo
