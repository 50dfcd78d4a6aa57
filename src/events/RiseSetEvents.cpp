/*
 * Gathers the Sun's events, the Moon's rise and set and the Moon's phase for one date and DR
 * position, handing both searches a callback that queries the navigator's almanac at whatever
 * instant a pass asks for.
 */
#include "events/RiseSetEvents.h"

#include "events/MoonPhase.h"

namespace sextavo {

namespace {

// The place of body from a positions-only almanac query at julianDay.
BodyPlace QueryPlace(Navigator& n, BodyNumber body, double julianDay) {
  AlmanacQuery(julianDay, n.work.year, n.eventPass, n.sunAndMoonOnly, n.almanacPrepared, n.almanac);
  return {n.almanac.results.bodies.sha[body], n.almanac.results.bodies.declination[body]};
}

}  // namespace

RiseSetEvents ComputeRiseSetEvents(Navigator& n) {
  RiseSetEvents events;
  const SightWork& w = n.work;
  // QueryPlace hands this to every AlmanacQuery, so it is set before the first search and reset
  // after the last.
  n.eventPass = 1;

  events.notExistFlag = 0;
  const PlaceAt sunAt = [&n](double jd) { return QueryPlace(n, kSun, jd); };
  events.sun = ComputeSunEventHours(sunAt, w.midnightJulianDay, w.drLatitude, w.drLongitude);
  for (const auto& half : events.sun) {
    for (const SunEventHour& e : half) {
      if (!e.exists) events.notExistFlag = 1;
    }
  }

  const PlaceAt moonAt = [&n](double jd) { return QueryPlace(n, kMoon, jd); };
  // The search may find an instant outside the local date: 30 h UT at 60 degrees west is 26 h
  // local, so MoonLocalTime reports no event.
  events.moonRise = MoonLocalTime(
      ComputeMoonEventHour(moonAt, w.midnightJulianDay, w.drLatitude, w.drLongitude, true),
      w.drLongitude);
  events.moonSet = MoonLocalTime(
      ComputeMoonEventHour(moonAt, w.midnightJulianDay, w.drLatitude, w.drLongitude, false),
      w.drLongitude);
  if (!events.moonRise.exists || !events.moonSet.exists) events.notExistFlag = 1;

  n.eventPass = 0;
  events.illuminatedPercent = n.almanac.results.moonIlluminatedPercent;
  events.phaseWord = MoonPhaseWord(n.almanac.results.moonSunElongation);
  return events;
}

}  // namespace sextavo
