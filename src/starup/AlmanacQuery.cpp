#include "starup/Almanac.h"
#include "starup/MoonPosition.h"
#include "starup/Planets.h"
#include "starup/QueryContextSetup.h"
#include "starup/StarUpdate.h"
#include "starup/SunPosition.h"

namespace sextavo {

void AlmanacQuery(double& julianDay, std::int16_t& year, std::int16_t& eventPass,
                  std::int16_t& sunAndMoonOnly, std::int16_t& almanacPrepared, Almanac& almanac) {
  if (almanacPrepared != 1) {
    almanac.bodies = BodyTable{};
    almanac.planetDistance = {};
  }
  almanacPrepared = 1;

  const bool positionsOnly = eventPass == 1;
  almanac.centuriesFromJ2000 = CenturiesFromJ2000OnUt(julianDay);
  QueryContext context = PrepareQueryContext(julianDay);

  almanac.bodies.name[kExternalAlmanacBody] = "Almanac Entry";

  ComputeSun(positionsOnly, context, almanac);
  ComputeMoon(context, almanac.centuriesFromJ2000, positionsOnly, almanac);
  if (positionsOnly || sunAndMoonOnly == 1) return;

  ComputePlanets(context, year, almanac);
  UpdateStarsWhenDue(context, almanac);
}

}  // namespace sextavo
