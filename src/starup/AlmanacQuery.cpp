#include "starup/Almanac.h"
#include "starup/MoonPosition.h"
#include "starup/Planets.h"
#include "starup/QueryContextSetup.h"
#include "starup/StarUpdate.h"
#include "starup/SunPosition.h"

namespace sextavo {

namespace {

// The event pass comes first: with both flags on, a query gives positions only.
QueryScope ScopeOfFlags(std::int16_t eventPass, std::int16_t sunAndMoonOnly) {
  if (eventPass == 1) return QueryScope::kEventPass;
  if (sunAndMoonOnly == 1) return QueryScope::kSunAndMoon;
  return QueryScope::kFull;
}

}  // namespace

void QueryAlmanac(double julianDay, std::int16_t year, QueryScope scope, Almanac& almanac) {
  AlmanacResults& results = almanac.results;
  QueryContext context = PrepareQueryContext(julianDay);
  results.centuriesFromJ2000 = context.T;
  results.deltaTSeconds = context.deltaTSeconds;

  results.bodies.name[kExternalAlmanacBody] = "Almanac Entry";

  ComputeSun(scope, context, results);
  if (scope == QueryScope::kSun) return;
  ComputeMoon(context, results.centuriesFromJ2000, scope, results);
  if (scope != QueryScope::kFull) return;

  const FileResult<PlanetFileCoefficients> outer =
      ReadPlanetFile(almanac.files, almanac.caches.planetFile, year);
  almanac.messages.planetFile = ComputePlanets(context, year, outer, results);
  // The memo keeps only a file that gave Jupiter and Saturn their places: a
  // file for other years, or one without a place, is looked up again.
  if (!almanac.messages.planetFile) almanac.caches.planetFile = PlanetFileMemo{};
  almanac.messages.starCache =
      UpdateStarsWhenDue(context, almanac.writesStarCache ? &almanac.files : nullptr,
                         results.bodies, almanac.caches.starDirections);
}

void AlmanacQuery(double& julianDay, std::int16_t& year, std::int16_t& eventPass,
                  std::int16_t& sunAndMoonOnly, std::int16_t& almanacPrepared, Almanac& almanac) {
  if (almanacPrepared != 1) {
    almanac.results.bodies = BodyTable{};
    almanac.results.planetDistanceAu = {};
    almanac.results.planetHeliocentricDistanceAu = {};
    almanac.results.planetPhaseAngleDegrees = {};
    almanac.results.planetMagnitude = {};
  }
  almanacPrepared = 1;
  QueryAlmanac(julianDay, year, ScopeOfFlags(eventPass, sunAndMoonOnly), almanac);
}

}  // namespace sextavo
