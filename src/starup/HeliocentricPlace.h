#pragma once

namespace sextavo {

// A planet's heliocentric place, referred to the mean ecliptic and equinox of
// date, with its rates of change, from which the geocentric place allows for
// the light time and the aberration.
struct HeliocentricPlace {
  double longitude = 0;      // L, radians
  double latitude = 0;       // B, radians, north of the ecliptic positive
  double radius = 0;         // r, astronomical units
  double longitudeRate = 0;  // dL/dt, radians per day
  double latitudeRate = 0;   // dB/dt, radians per day
  double radiusRate = 0;     // dr/dt, astronomical units per day
};

}  // namespace sextavo
