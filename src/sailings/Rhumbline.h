#pragma once

#include "sailings/SailingResult.h"

namespace sextavo {

// Rhumbline distance and course from (latitude1, longitude1) to (latitude2,
// longitude2), degrees, west longitudes positive, by the mean-latitude method.
SailingResult RhumblineSailing(double latitude1, double longitude1, double latitude2,
                               double longitude2);

}  // namespace sextavo
