#include "starup/StarUpdate.h"

#include <array>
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
    bodies.name[slot].assign(row.name);
    if (row.number == 0) break;
    count = slot;
  }

  // The catalogue's trigonometry depends on no instant: once per run.
  static const std::array<CatalogueStarTrig, kCatalogueStars> trig = [] {
    std::array<CatalogueStarTrig, kCatalogueStars> t{};
    for (int i = 0; i < kCatalogueStars; ++i) t[i] = CatalogueTrigOf(kStarCatalogue[i].star);
    return t;
  }();
  const EarthState earth = EarthStateFromSun(context);
  const Matrix3 precessionNutation = PrecessionNutationMatrix(context);
  for (int slot = 1; slot <= count; ++slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    Vector3 direction{};
    const EquatorialPlace place = StarApparentPlace(kStarCatalogue[index].star, trig[index], earth,
                                                    precessionNutation, context.T, &direction);
    bodies.sha[slot] = ShaFromRightAscension(place.rightAscension);
    bodies.declination[slot] = Degrees(place.declination);
    almanac.starDirections[slot] = {direction[0], direction[1], direction[2], bodies.sha[slot],
                                    bodies.declination[slot]};
  }
  starUpdateDay = context.julianDay;
  WriteStarCache(almanac);
}

}  // namespace sextavo
