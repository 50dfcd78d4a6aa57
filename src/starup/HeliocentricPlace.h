#pragma once

namespace sextavo {

// A planet's heliocentric place, referred to the mean ecliptic and equinox of
// date, with the small corrections the theory adds to the geocentric place.
struct HeliocentricPlace {
  double longitudeRadians = 0;    // L, radians
  double latitudeRadians = 0;     // B, radians, north of the ecliptic positive
  double radiusAu = 0;            // r, astronomical units
  double deltaLambdaRadians = 0;  // correction to the geocentric longitude, radians
  double deltaBetaRadians = 0;    // correction to the geocentric latitude, radians
};

}  // namespace sextavo
