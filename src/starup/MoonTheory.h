#pragma once

namespace sextavo {

// The Moon's geocentric ecliptic place.
struct MoonEclipticPlace {
  double longitudeRadians = 0;  // from the mean equinox of date, in [0, 2 pi)
  double latitudeRadians = 0;   // above the mean ecliptic of date
};

// Given T, Julian centuries of dynamical time (TT) from J2000.0, returns the
// Moon's geometric place from the lunar theory ELP/MPP02 (Chapront and
// Francou 2003, A&A 404, 735, its constants fitted to DE405), truncated for
// 1800-2199 (MoonTheoryTable.h): the mean longitude W1 and the longitude
// terms give the longitude from the inertial departure point of J2000, to
// which the precession in longitude p_A of that theory carries it to the mean
// equinox of date. Within 2.5" of longitude and 1.7" of latitude of the whole
// theory, which follows JPL's DE431 within 0.05" over the four centuries.
MoonEclipticPlace MoonGeometricPlace(double T);

}  // namespace sextavo
