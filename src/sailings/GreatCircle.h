#pragma once

#include "sailings/SailingResult.h"

namespace sextavo {

// Great circle distance and initial course from (latitude1, longitude1) to
// (latitude2, longitude2), degrees, west longitudes positive, by Napier's
// analogies.
SailingResult GreatCircleSailing(double latitude1, double longitude1, double latitude2,
                                 double longitude2);

}  // namespace sextavo
