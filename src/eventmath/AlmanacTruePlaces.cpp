#include "eventmath/AlmanacTruePlaces.h"

#include <cmath>
#include <memory>

#include "core/Angles.h"
#include "starup/SiderealTime.h"

namespace sextavo {

double GhaAriesAt(double julianDay) {
  const double midnight = std::floor(julianDay - 0.5) + 0.5;
  return GreenwichHourAngleOfAries(midnight, (julianDay - midnight) * 24);
}

TruePlaceAt SunTruePlaces() {
  // A query of the Sun alone of an almanac of its own, which reads no file.
  auto almanac = std::make_shared<Almanac>();
  return [almanac](double julianDay) {
    QueryAlmanac(julianDay, 2000, QueryScope::kSun, *almanac);
    const AlmanacResults& r = almanac->results;
    return TruePlace{Normalize360(r.bodies.shaDegrees[kSun] + GhaAriesAt(julianDay)),
                     r.bodies.declinationDegrees[kSun], 0, Degrees(r.sunSemidiameterRadians)};
  };
}

TruePlaceAt MoonTruePlaces() {
  // A Sun-and-Moon query of an almanac of its own, which reads no file.
  auto almanac = std::make_shared<Almanac>();
  return [almanac](double julianDay) {
    QueryAlmanac(julianDay, 2000, QueryScope::kSunAndMoon, *almanac);
    const AlmanacResults& r = almanac->results;
    return TruePlace{Normalize360(r.bodies.shaDegrees[kMoon] + GhaAriesAt(julianDay)),
                     r.bodies.declinationDegrees[kMoon], r.moonHorizontalParallaxDegrees,
                     r.moonSemidiameterDegrees};
  };
}

}  // namespace sextavo
