#include "starup/EclipticToEquatorial.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

EquatorialPlace EclipticToEquatorial(double longitude, double latitude, double sinObliquity,
                                     double cosObliquity) {
  const double sinLongitude = std::sin(longitude);
  EquatorialPlace place;
  place.rightAscensionRadians = FullCircleArcTan(
      sinLongitude * cosObliquity - std::tan(latitude) * sinObliquity, std::cos(longitude));
  place.declinationRadians =
      ArcSin(std::sin(latitude) * cosObliquity + std::cos(latitude) * sinObliquity * sinLongitude);
  return place;
}

double ShaFromRightAscension(double rightAscension) {
  const double sha = 360.0 - Degrees(rightAscension);
  // A right ascension a hair below 2 pi turns into 360 degrees when divided
  // out; the hour angle of that body is then 360, not 0.
  return sha > 0 ? sha : sha + 360.0;
}

}  // namespace sextavo
