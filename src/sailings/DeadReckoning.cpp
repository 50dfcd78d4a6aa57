#include "sailings/DeadReckoning.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

bool DeadReckoningStep(double latitude1, double longitude1, double distance, double course,
                       Position& reached) {
  double dLatitude = std::cos(Radians(course)) * distance / 60;
  double meanLatitude = latitude1 + dLatitude / 2;
  double cosMean = std::cos(Radians(meanLatitude));
  // At a pole the cosine is zero but for rounding (about 6e-17 at 90 degrees).
  if (std::fabs(cosMean) < 1e-12) return false;
  double dLongitudeEast = std::sin(Radians(course)) / (cosMean * 60) * distance;
  double latitude = latitude1 + dLatitude;
  double longitude = ReduceTo180(longitude1 - dLongitudeEast);
  if (!std::isfinite(latitude) || !std::isfinite(longitude)) return false;
  reached = {latitude, longitude};
  return true;
}

}  // namespace sextavo
