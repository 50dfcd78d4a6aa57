#include "starup/StarUpdate.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "core/BatchMath.h"
#include "starup/AlmanacDataTable.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/StarApparentPlace.h"
#include "starup/StarCacheFile.h"

namespace sextavo {

FileResult<> UpdateStarsWhenDue(const QueryContext& context, const FileLocations& files,
                                BodyTable& bodies, StarDirections& directions) {
  double& starUpdateDay = bodies.sha[kStarUpdateSlot];
  if (std::abs(context.julianDay - starUpdateDay) < 1) return {};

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
  // The directions first, then the ratios whose arctangents give right
  // ascension and declination (loops of plain arithmetic over all stars,
  // free of one another), then all the arctangents at once, then the angles.
  std::array<double, kCatalogueStars> x{}, y{}, z{}, inverseLength{};
  std::array<double, 2 * kCatalogueStars> arcTans{};
  const auto n = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 r = StarApparentDirection(kStarCatalogue[i].star, trig[i], earth,
                                            precessionNutation, context.T);
    x[i] = r[0];
    y[i] = r[1];
    z[i] = r[2];
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double rho2 = x[i] * x[i] + y[i] * y[i];
    arcTans[2 * i] = FullCircleArcTanArgument(y[i], x[i]);
    arcTans[2 * i + 1] = z[i] / std::sqrt(rho2);
    // The first-order nutation leaves the vector a little longer than 1.
    inverseLength[i] = 1 / std::sqrt(rho2 + z[i] * z[i]);
  }
  ArcTanOfEach(arcTans.data(), arcTans.data(), 2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t slot = i + 1;
    bodies.sha[slot] = ShaFromRightAscension(FullCircleArcTanFrom(y[i], x[i], arcTans[2 * i]));
    bodies.declination[slot] = Degrees(arcTans[2 * i + 1]);
    directions[slot] = {x[i] * inverseLength[i], y[i] * inverseLength[i], z[i] * inverseLength[i],
                        bodies.sha[slot], bodies.declination[slot]};
  }
  starUpdateDay = context.julianDay;
  return WriteStarCache(files, bodies);
}

}  // namespace sextavo
