/*
 * Treats latitude change and departure as the sides of a flat right-angled triangle, whose
 * hypotenuse is the distance.
 */
#include "sailings/Rhumbline.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

SailingResult RhumblineSailing(double latitude1, double longitude1, double latitude2,
                               double longitude2) {
  double dLongitude = ReduceTo180(longitude1 - longitude2);
  double m = std::cos(std::fabs(latitude1 + latitude2) * kDegreesToRadians / 2);
  double dLatitude = latitude2 - latitude1;
  // At latitude 60 the cosine is 0.5, so 2 degrees of longitude make 1 degree of departure, or 60
  // nm.
  double departure = dLongitude * m;
  return {std::sqrt(departure * departure + dLatitude * dLatitude) * 60,
          Degrees(FullCircleArcTan(departure, dLatitude))};
}

}  // namespace sextavo
