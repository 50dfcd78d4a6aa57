/*
 * Gathers one day's Sun and Moon events at a place into one record. Both searches ask for places
 * through one caller-supplied function, wrapped to fix the body, and one flag collects missing
 * events.
 */
#include "eventmath/RiseSetEvents.h"

#include "eventmath/MoonPhase.h"

namespace sextavo {

BodyPlaceAt PositionsOnlyQueries(Almanac& almanac, std::int16_t year) {
  // The almanac is held by reference, so it must outlive the returned function; the year is
  // copied.
  return [&almanac, year](BodyNumber body, double julianDay) {
    QueryAlmanac(julianDay, year, QueryScope::kEventPass, almanac);
    const BodyTable& bodies = almanac.results.bodies;
    return BodyPlace{bodies.shaDegrees[body], bodies.declinationDegrees[body]};
  };
}

RiseSetEvents ComputeRiseSetEvents(const EventsDay& day, const BodyPlaceAt& placeAt,
                                   const AlmanacResults& moment) {
  RiseSetEvents events;
  // The moment's illumination first: the caller's positions-only queries may
  // share the results they are read from.
  events.illuminatedPercent = moment.moonIlluminatedPercent;
  events.phaseWord = MoonPhaseWord(moment.moonSunElongationRadians);

  events.notExistFlag = 0;
  const PlaceAt sunAt = [&placeAt](double jd) { return placeAt(kSun, jd); };
  events.sun =
      ComputeSunEventHours(sunAt, day.midnightJulianDay, day.latitudeDegrees, day.longitudeDegrees);
  // One missing twilight is enough: at latitude 60, declination 23, the Sun rises (cosine -0.77)
  // but never sinks 18 degrees (cosine -1.41), so the flag is 1.
  for (const auto& half : events.sun) {
    for (const SunEventHour& e : half) {
      if (!e.exists) events.notExistFlag = 1;
    }
  }

  const PlaceAt moonAt = [&placeAt](double jd) { return placeAt(kMoon, jd); };
  events.moonRise = MoonEventOfTheDay(moonAt, day.midnightJulianDay, day.latitudeDegrees,
                                      day.longitudeDegrees, true);
  events.moonSet = MoonEventOfTheDay(moonAt, day.midnightJulianDay, day.latitudeDegrees,
                                     day.longitudeDegrees, false);
  // Moonrises come about 24.8 hours apart: after one at 23.6 h the next falls near 0.4 h two dates
  // later, and the date between sets the flag.
  if (!events.moonRise.exists || !events.moonSet.exists) events.notExistFlag = 1;
  return events;
}

}  // namespace sextavo
