#include "starup/StarUpdate.h"

#include <array>
#include <cmath>

#include "core/Angles.h"
#include "starup/Almanac.h"
#include "starup/StarApparentPlace.h"
#include "starup/StarCacheFile.h"

namespace sextavo {

namespace {

constexpr int kCatalogueStars = 190;

}  // namespace

void UpdateStarsWhenDue(AlmanacDataReader& reader, const QueryContext& context, Almanac& almanac) {
  BodyTable& bodies = almanac.bodies;
  double& starUpdateDay = bodies.sha[kStarUpdateSlot];
  almanac.starCacheProblem.clear();
  if (std::abs(context.julianDay - starUpdateDay) < 1) return;

  std::array<CatalogueStar, kCatalogueStars + 1> stars{};
  int count = 0;
  for (int slot = 1; slot <= kCatalogueStars; ++slot) {
    bodies.catalogueNumber[slot] = static_cast<std::int16_t>(reader.number());
    bodies.name[slot] = std::string(reader.text());
    CatalogueStar& star = stars[slot];
    star.rightAscension = reader.number();
    star.declination = reader.number();
    star.properMotionRa = reader.number();
    star.properMotionDec = reader.number();
    star.parallax = reader.number();
    if (bodies.catalogueNumber[slot] == 0) break;
    count = slot;
  }

  const EarthState earth = EarthStateFromSun(context);
  for (int slot = 1; slot <= count; ++slot) {
    const EquatorialPlace place = StarApparentPlace(stars[slot], earth, context);
    bodies.sha[slot] = ShaFromRightAscension(place.rightAscension);
    bodies.declination[slot] = Degrees(place.declination);
  }
  starUpdateDay = context.julianDay;
  WriteStarCache(almanac);
}

}  // namespace sextavo
