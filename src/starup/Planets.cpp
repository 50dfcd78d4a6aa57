#include "starup/Planets.h"

#include "starup/Almanac.h"

namespace sextavo {

void ComputePlanets(AlmanacDataReader&, const QueryContext&, std::int16_t, Almanac& almanac) {
  almanac.outerPlanetsAvailable = false;
}

}  // namespace sextavo
