#pragma once

#include <array>
#include <cstddef>

namespace sextavo {

// Altitude and true azimuth of a body, degrees.
struct AltitudeAzimuth {
  double altitudeDegrees = 0;  // -90 to 90
  double azimuthDegrees = 0;   // 0 to 360, true
};

// Computed altitude Hc and azimuth Zn of a body with Greenwich hour angle gha
// and declination (degrees, north positive) seen from latitude (north
// positive) and longitude (west positive), by the cosine-haversine formula.
// An azimuth with no horizontal direction (zenith, pole) comes out as 90.
AltitudeAzimuth ComputeAltitudeAzimuth(double latitude, double longitude, double gha,
                                       double declination);

// An observer's position with the sine and cosine of its latitude, for the
// altitudes and azimuths of many bodies from one place.
struct ObserverPosition {
  ObserverPosition(double latitude, double longitude);
  double latitudeDegrees;   // degrees, north positive
  double longitudeDegrees;  // degrees, west positive
  double sinLatitude, cosLatitude;
};

// The same computation from a prepared position, for many bodies seen from
// one place; the form above prepares the position for its one body and
// calls this.
AltitudeAzimuth ComputeAltitudeAzimuth(const ObserverPosition& observer, double gha,
                                       double declination);

// The same for many bodies at once from their unit vectors (x toward the
// equinox, z toward the pole, of the equator their SHA and declination refer
// to) instead of their angles, given the sine and cosine of the local
// sidereal angle GHA Aries - longitude (west positive): no sine or cosine
// per body. directions[i] = {x, y, z} of body i gives places[i].
void ComputeAltitudesAzimuthsOfDirections(const ObserverPosition& observer, double sinSidereal,
                                          double cosSidereal,
                                          const std::array<double, 3>* directions,
                                          AltitudeAzimuth* places, std::size_t n);

}  // namespace sextavo
