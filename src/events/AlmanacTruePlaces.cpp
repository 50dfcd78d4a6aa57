#include "events/AlmanacTruePlaces.h"

#include <cmath>
#include <memory>

#include "core/Angles.h"
#include "starup/QueryContextSetup.h"
#include "starup/SiderealTime.h"
#include "starup/SunPosition.h"

namespace sextavo {

double GhaAriesAt(double julianDay) {
  const double midnight = std::floor(julianDay - 0.5) + 0.5;
  return GreenwichHourAngleOfAries(midnight, (julianDay - midnight) * 24);
}

TruePlaceAt SunTruePlaces() {
  // The results the Sun's step writes, kept for the searches' many calls.
  auto results = std::make_shared<AlmanacResults>();
  return [results](double julianDay) {
    QueryContext context = PrepareQueryContext(julianDay);
    ComputeSun(QueryScope::kSunAndMoon, context, *results);
    return TruePlace{Normalize360(results->bodies.shaDegrees[kSun] + GhaAriesAt(julianDay)),
                     results->bodies.declinationDegrees[kSun], 0,
                     Degrees(results->sunSemidiameterRadians)};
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
