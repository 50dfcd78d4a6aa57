#include "starup/StarUpdate.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "core/BatchMath.h"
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
  // The directions first, then the arctangents of all of them at once (right
  // ascension and declination of each star), then the angles.
  std::array<Vector3, kCatalogueStars> directions{};
  std::array<double, 2 * kCatalogueStars> arcTans{};
  for (int i = 0; i < count; ++i) {
    const Vector3 r = StarApparentDirection(kStarCatalogue[i].star, trig[i], earth,
                                            precessionNutation, context.T);
    directions[i] = r;
    arcTans[2 * i] = FullCircleArcTanArgument(r[1], r[0]);
    arcTans[2 * i + 1] = r[2] / std::sqrt(r[0] * r[0] + r[1] * r[1]);
  }
  ArcTanOfEach(arcTans.data(), arcTans.data(), 2 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vector3& r = directions[i];
    const int slot = i + 1;
    bodies.sha[slot] = ShaFromRightAscension(FullCircleArcTanFrom(r[1], r[0], arcTans[2 * i]));
    bodies.declination[slot] = Degrees(arcTans[2 * i + 1]);
    // The first-order nutation leaves the vector a little longer than 1.
    const double inverseLength = 1 / std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    almanac.starDirections[slot] = {r[0] * inverseLength, r[1] * inverseLength,
                                    r[2] * inverseLength, bodies.sha[slot],
                                    bodies.declination[slot]};
  }
  starUpdateDay = context.julianDay;
  WriteStarCache(almanac);
}

}  // namespace sextavo
