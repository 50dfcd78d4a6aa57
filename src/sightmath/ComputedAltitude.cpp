#include "sightmath/ComputedAltitude.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

ObserverPosition::ObserverPosition(double lat, double lon)
    : latitudeDegrees(lat),
      longitudeDegrees(lon),
      sinLatitude(std::sin(Radians(lat))),
      cosLatitude(std::cos(Radians(lat))) {}

AltitudeAzimuth ComputeAltitudeAzimuth(const ObserverPosition& observer, double gha,
                                       double declination) {
  const double sinPhi = observer.sinLatitude, cosPhi = observer.cosLatitude;
  const double delta = Radians(declination);
  // The local hour angle with its sign reversed (west longitudes positive).
  const double t = Radians(observer.longitudeDegrees - gha);
  const double sinDelta = std::sin(delta), cosDelta = std::cos(delta);
  const double sinT = std::sin(t), cosT = std::cos(t);
  const double sinHc = sinPhi * sinDelta + cosPhi * cosDelta * cosT;
  // tan(delta) * cos(phi) - sin(phi) * cos(t), over cos(delta) as tan is.
  const double north = sinDelta / cosDelta * cosPhi - sinPhi * cosT;
  return {Degrees(ArcSin(sinHc)), Degrees(FullCircleArcTan(sinT, north))};
}

namespace {

// sin Hc and the east and north components of the azimuth (each times
// cos(dec) > 0, which leaves the bearing as it is) of a body's unit vector.
// With t = RA - (GHA Aries - longitude), the hour angle with its sign
// reversed: cos(dec) cos(t) and cos(dec) sin(t) from the vector.
struct HorizonComponents {
  double sinHc, east, north;
};

HorizonComponents ComponentsOf(const ObserverPosition& observer, double sinSidereal,
                               double cosSidereal, double x, double y, double z) {
  const double sinPhi = observer.sinLatitude, cosPhi = observer.cosLatitude;
  const double cosDecCosT = x * cosSidereal + y * sinSidereal;
  const double cosDecSinT = y * cosSidereal - x * sinSidereal;
  return {sinPhi * z + cosPhi * cosDecCosT, cosDecSinT, z * cosPhi - sinPhi * cosDecCosT};
}

}  // namespace

void ComputeAltitudesAzimuthsOfDirections(const ObserverPosition& observer, double sinSidereal,
                                          double cosSidereal,
                                          const std::array<double, 3>* directions,
                                          AltitudeAzimuth* places, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::array<double, 3>& d = directions[i];
    const HorizonComponents h = ComponentsOf(observer, sinSidereal, cosSidereal, d[0], d[1], d[2]);
    places[i] = {Degrees(ArcSin(h.sinHc)), Degrees(FullCircleArcTan(h.east, h.north))};
  }
}

AltitudeAzimuth ComputeAltitudeAzimuth(double latitude, double longitude, double gha,
                                       double declination) {
  return ComputeAltitudeAzimuth(ObserverPosition(latitude, longitude), gha, declination);
}

}  // namespace sextavo
