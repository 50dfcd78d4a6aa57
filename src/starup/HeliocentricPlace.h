#pragma once

namespace sextavo {

// A planet's heliocentric place, referred to the mean ecliptic and equinox of
// date, with its rates of change, from which the geocentric place allows for
// the light time and the aberration.
struct HeliocentricPlace {
  double longitudeRadians = 0;            // L
  double latitudeRadians = 0;             // B, north of the ecliptic positive
  double radiusAu = 0;                    // r
  double longitudeRateRadiansPerDay = 0;  // dL/dt
  double latitudeRateRadiansPerDay = 0;   // dB/dt
  double radiusRateAuPerDay = 0;          // dr/dt
};

}  // namespace sextavo
