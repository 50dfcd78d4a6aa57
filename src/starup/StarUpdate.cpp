#include "starup/StarUpdate.h"

#include <cmath>
#include <string>

#include "core/Angles.h"
#include "starup/Almanac.h"
#include "starup/AlmanacDataTable.h"
#include "starup/StarApparentPlace.h"
#include "starup/StarCacheFile.h"

namespace sextavo {

void UpdateStarsWhenDue(const QueryContext& context, Almanac& almanac) {
  BodyTable& bodies = almanac.bodies;
  double& starUpdateDay = bodies.sha[kStarUpdateSlot];
  almanac.starCacheProblem.clear();
  if (std::abs(context.julianDay - starUpdateDay) < 1) return;

  // The rows up to the end row (number 0), slot = row + 1.
  int count = 0;
  for (int slot = 1; slot <= kCatalogueStars; ++slot) {
    const StarCatalogueRow& row = kStarCatalogue[static_cast<std::size_t>(slot - 1)];
    bodies.catalogueNumber[slot] = row.number;
    bodies.name[slot] = std::string(row.name);
    if (row.number == 0) break;
    count = slot;
  }

  const EarthState earth = EarthStateFromSun(context);
  for (int slot = 1; slot <= count; ++slot) {
    const CatalogueStar& star = kStarCatalogue[static_cast<std::size_t>(slot - 1)].star;
    const EquatorialPlace place = StarApparentPlace(star, earth, context);
    bodies.sha[slot] = ShaFromRightAscension(place.rightAscension);
    bodies.declination[slot] = Degrees(place.declination);
  }
  starUpdateDay = context.julianDay;
  WriteStarCache(almanac);
}

}  // namespace sextavo
