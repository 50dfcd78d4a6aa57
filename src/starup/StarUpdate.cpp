/*
 * Refreshes the star slots of the body table at most once per day of query time, and the unit
 * vectors with them. Earth's state and the rotation matrix are formed once, then applied to each
 * catalogue row. The context must already hold the Sun's distance, which the Earth's state is
 * scaled by.
 */
#include "starup/StarUpdate.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "starup/AlmanacDataTable.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/StarApparentPlace.h"
#include "starup/StarCacheFile.h"

namespace sextavo {

FileResult<> UpdateStarsWhenDue(const QueryContext& context, const FileLocations* cacheFiles,
                                BodyTable& bodies, StarDirections& directions) {
  double& starUpdateDay = bodies.shaDegrees[kStarUpdateSlot];
  // The gap is taken without sign, so a query a day or more earlier also updates; a gap of 0.5
  // leaves table and vectors alone.
  if (std::abs(context.julianDay - starUpdateDay) < 1) return {};

  // The rows up to the end row (number 0), slot = row + 1.
  int count = 0;
  for (int slot = 1; slot <= kCatalogueStars; ++slot) {
    const StarCatalogueRow& row = kStarCatalogue[static_cast<std::size_t>(slot - 1)];
    bodies.catalogueNumber[slot] = row.number;
    bodies.name[slot].assign(row.name);
    // The end row's number and name are already copied by now, but count still excludes it, so no
    // place is computed for it.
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
    const auto row = static_cast<std::size_t>(slot - 1);
    const Vector3 r = StarApparentDirection(kStarCatalogue[row].star, trig[row], earth,
                                            precessionNutation, context.T);
    const double rho2 = r[0] * r[0] + r[1] * r[1];
    bodies.shaDegrees[slot] = ShaFromRightAscension(FullCircleArcTan(r[1], r[0]));
    bodies.declinationDegrees[slot] = Degrees(std::atan(r[2] / std::sqrt(rho2)));
    // The first-order nutation leaves the vector a little longer than 1.
    const double inverseLength = 1 / std::sqrt(rho2 + r[2] * r[2]);
    directions.unit[slot] = {r[0] * inverseLength, r[1] * inverseLength, r[2] * inverseLength};
  }
  // Set before the file is written, so a failed write does not make the stars due again. Both days
  // get the same value because currentFor compares them exactly.
  starUpdateDay = context.julianDay;
  directions.updateJulianDay = starUpdateDay;
  if (cacheFiles == nullptr) return {};
  return WriteStarCache(*cacheFiles, bodies);
}

}  // namespace sextavo
