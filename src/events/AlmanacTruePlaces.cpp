#include "events/AlmanacTruePlaces.h"

#include <cmath>
#include <memory>

#include "core/Angles.h"
#include "starup/MoonPosition.h"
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
    return TruePlace{Normalize360(results->bodies.sha[kSun] + GhaAriesAt(julianDay)),
                     results->bodies.declination[kSun], 0, Degrees(results->sunSemidiameter)};
  };
}

TruePlaceAt MoonTruePlaces() {
  // The Moon's place, parallax and semidiameter ask nothing of the Sun's
  // step (only its elongation and phase do, which are not asked here).
  auto results = std::make_shared<AlmanacResults>();
  return [results](double julianDay) {
    const QueryContext context = PrepareQueryContext(julianDay);
    ComputeMoon(context, CenturiesFromJ2000OnUt(julianDay), QueryScope::kSunAndMoon, *results);
    return TruePlace{Normalize360(results->bodies.sha[kMoon] + GhaAriesAt(julianDay)),
                     results->bodies.declination[kMoon], results->moonHorizontalParallax,
                     results->moonSemidiameter};
  };
}

}  // namespace sextavo
