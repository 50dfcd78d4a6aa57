/*
 * Solves the spherical triangle formed by the pole and the two places: half-angle formulas give
 * the course, the cosine rule the distance.
 */
#include "sailings/GreatCircle.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

SailingResult GreatCircleSailing(double latitude1, double longitude1, double latitude2,
                                 double longitude2) {
  // Longitude difference, positive when the destination lies east.
  double dLongitude = Radians(ReduceTo180(longitude1 - longitude2));
  double p1 = Radians(latitude1);
  double p2 = Radians(latitude2);
  double a = (p2 - p1) / 2;
  double b = (kPi - p1 - p2) / 2;
  double t = std::tan(dLongitude / 2);
  double y1 = FullCircleArcTan(std::sin(a), std::sin(b) * t);
  double y2 = FullCircleArcTan(std::cos(a), std::cos(b) * t);
  // y2 is half the sum and y1 half the difference of the angles at the two places, so subtracting
  // leaves the angle at the start.
  double course = Degrees(y2 - y1);
  if (course < 0) course += 360;
  double cosD = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dLongitude);
  return {Degrees(ArcCos(cosD)) * 60, course};
}

}  // namespace sextavo
