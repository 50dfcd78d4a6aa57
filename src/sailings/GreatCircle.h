#pragma once

namespace sextavo {

struct SailingResult {
  double distance = 0;  // nautical miles
  double course = 0;    // degrees true, 0 to 360
};

// Great circle distance and initial course from (latitude1, longitude1) to
// (latitude2, longitude2), degrees, west longitudes positive, by Napier's
// analogies.
SailingResult GreatCircleSailing(double latitude1, double longitude1, double latitude2,
                                 double longitude2);

// Rhumbline distance and course between the same positions by the
// mean-latitude method.
SailingResult RhumblineSailing(double latitude1, double longitude1, double latitude2,
                               double longitude2);

}  // namespace sextavo
