#pragma once

namespace sextavo {

// A planet's heliocentric place, referred to the mean ecliptic and equinox of
// date, with the small corrections the theory adds to the geocentric place.
struct HeliocentricPlace {
  double longitude = 0;    // L, radians
  double latitude = 0;     // B, radians, north of the ecliptic positive
  double radius = 0;       // r, astronomical units
  double deltaLambda = 0;  // correction to the geocentric longitude, radians
  double deltaBeta = 0;    // correction to the geocentric latitude, radians
};

}  // namespace sextavo
