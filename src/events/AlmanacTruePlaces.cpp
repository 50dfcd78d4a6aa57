#include "events/AlmanacTruePlaces.h"

#include <cmath>
#include <cstdint>

#include "core/Angles.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// The calendar year near an instant: a Sun-and-Moon query reads no planet
// file, so the year only has to be a year.
std::int16_t YearNear(double julianDay) {
  return static_cast<std::int16_t>(std::floor(2000 + (julianDay - 2451545.0) / 365.25));
}

// One query at the instant; returns the results it wrote.
const AlmanacResults& SunAndMoonAt(Almanac& almanac, double julianDay) {
  QueryAlmanac(julianDay, YearNear(julianDay), QueryScope::kSunAndMoon, almanac);
  return almanac.results;
}

}  // namespace

double GhaAriesAt(double julianDay) {
  const double midnight = std::floor(julianDay - 0.5) + 0.5;
  return GreenwichHourAngleOfAries(midnight, (julianDay - midnight) * 24);
}

TruePlaceAt SunTruePlaces(Almanac& almanac) {
  return [&almanac](double julianDay) {
    const AlmanacResults& r = SunAndMoonAt(almanac, julianDay);
    return TruePlace{Normalize360(r.bodies.sha[kSun] + GhaAriesAt(julianDay)),
                     r.bodies.declination[kSun], 0, Degrees(r.sunSemidiameter)};
  };
}

TruePlaceAt MoonTruePlaces(Almanac& almanac) {
  return [&almanac](double julianDay) {
    const AlmanacResults& r = SunAndMoonAt(almanac, julianDay);
    return TruePlace{Normalize360(r.bodies.sha[kMoon] + GhaAriesAt(julianDay)),
                     r.bodies.declination[kMoon], r.moonHorizontalParallax, r.moonSemidiameter};
  };
}

}  // namespace sextavo
