#include "sights/ComputedAltitude.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

ObserverPosition::ObserverPosition(double lat, double lon)
    : latitude(lat),
      longitude(lon),
      sinLatitude(std::sin(Radians(lat))),
      cosLatitude(std::cos(Radians(lat))) {}

AltitudeAzimuth ComputeAltitudeAzimuth(const ObserverPosition& observer, double gha,
                                       double declination) {
  const double sinPhi = observer.sinLatitude, cosPhi = observer.cosLatitude;
  const double delta = Radians(declination);
  // The local hour angle with its sign reversed (west longitudes positive).
  const double t = Radians(observer.longitude - gha);
  const double sinDelta = std::sin(delta), cosDelta = std::cos(delta);
  const double sinT = std::sin(t), cosT = std::cos(t);
  const double sinHc = sinPhi * sinDelta + cosPhi * cosDelta * cosT;
  // tan(delta) * cos(phi) - sin(phi) * cos(t), over cos(delta) as tan is.
  const double north = sinDelta / cosDelta * cosPhi - sinPhi * cosT;
  return {Degrees(ArcSin(sinHc)), Degrees(FullCircleArcTan(sinT, north))};
}

AltitudeAzimuth ComputeAltitudeAzimuthOfDirection(const ObserverPosition& observer,
                                                  double sinSidereal, double cosSidereal, double x,
                                                  double y, double z) {
  const double sinPhi = observer.sinLatitude, cosPhi = observer.cosLatitude;
  // With t = RA - (GHA Aries - longitude), the hour angle with its sign
  // reversed: cos(dec) cos(t) and cos(dec) sin(t) from the vector.
  const double cosDecCosT = x * cosSidereal + y * sinSidereal;
  const double cosDecSinT = y * cosSidereal - x * sinSidereal;
  const double sinHc = sinPhi * z + cosPhi * cosDecCosT;
  // The azimuth's components of ComputeAltitudeAzimuth times cos(dec) > 0,
  // which leaves the bearing as it is.
  const double north = z * cosPhi - sinPhi * cosDecCosT;
  return {Degrees(ArcSin(sinHc)), Degrees(FullCircleArcTan(cosDecSinT, north))};
}

AltitudeAzimuth ComputeAltitudeAzimuth(double latitude, double longitude, double gha,
                                       double declination) {
  return ComputeAltitudeAzimuth(ObserverPosition(latitude, longitude), gha, declination);
}

}  // namespace sextavo
