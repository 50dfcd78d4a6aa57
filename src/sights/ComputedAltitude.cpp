#include "sights/ComputedAltitude.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

AltitudeAzimuth ComputeAltitudeAzimuth(double latitude, double longitude, double gha,
                                       double declination) {
  double phi = Radians(latitude);
  double delta = Radians(declination);
  // The local hour angle with its sign reversed (west longitudes positive).
  double t = Radians(longitude - gha);
  double sinHc = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(t);
  double azimuth =
      FullCircleArcTan(std::sin(t), std::tan(delta) * std::cos(phi) - std::sin(phi) * std::cos(t));
  return {Degrees(ArcSin(sinHc)), Degrees(azimuth)};
}

}  // namespace sextavo
