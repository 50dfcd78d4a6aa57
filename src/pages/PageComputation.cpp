#include "pages/PageComputation.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/Angles.h"
#include "eventmath/AlmanacTruePlaces.h"
#include "eventmath/AltitudeCrossings.h"
#include "eventmath/MoonPhase.h"
#include "pages/NavigationalStars.h"
#include "sightmath/JulianDay.h"
#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// What an hour's GHA advances by, in the printed almanac's v, degrees: 15
// for the planets, 14 deg 19.0' for the Moon.
constexpr double kPlanetHourlyGhaDegrees = 15;
constexpr double kMoonHourlyGhaDegrees = 14 + 19.0 / 60;
constexpr double kHourDays = 1.0 / 24;

// The almanac's numbers of one whole hour (0h to 24h) that the pages use.
struct RawHour {
  double ghaAriesDegrees = 0;
  std::array<double, kBodySlots> shaDegrees{}, declinationDegrees{};
  double moonHorizontalParallaxDegrees = 0, moonSemidiameterDegrees = 0;
  double sunSemidiameterDegrees = 0;
  double equationOfTimeMinutes = 0;
};

// The hours 0h to 24h of the day.
using DayHours = std::array<RawHour, 25>;

void TakeHour(const AlmanacResults& r, double ghaAriesDegrees, RawHour& raw) {
  raw.ghaAriesDegrees = ghaAriesDegrees;
  for (BodyNumber b : {kVenus, kMars, kJupiter, kSaturn, kSun, kMoon}) {
    raw.shaDegrees[b] = r.bodies.shaDegrees[b];
    raw.declinationDegrees[b] = r.bodies.declinationDegrees[b];
  }
  raw.moonHorizontalParallaxDegrees = r.moonHorizontalParallaxDegrees;
  raw.moonSemidiameterDegrees = r.moonSemidiameterDegrees;
  raw.sunSemidiameterDegrees = Degrees(r.sunSemidiameterRadians);
  raw.equationOfTimeMinutes = r.equationOfTimeMinutes;
}

double GhaOf(const RawHour& raw, BodyNumber body) {
  return Normalize360(raw.shaDegrees[body] + raw.ghaAriesDegrees);
}

// A body's numbers at hour h, v and d to the hour after.
HourPlace HourPlaceOf(const RawHour& now, const RawHour& next, BodyNumber body,
                      double hourlyGhaDegrees) {
  HourPlace p;
  p.ghaDegrees = GhaOf(now, body);
  p.shaDegrees = now.shaDegrees[body];
  p.declinationDegrees = now.declinationDegrees[body];
  if (hourlyGhaDegrees > 0) {
    p.vArcmin = (Normalize360(GhaOf(next, body) - p.ghaDegrees) - hourlyGhaDegrees) * 60;
  }
  p.dArcmin = (next.declinationDegrees[body] - p.declinationDegrees) * 60;
  return p;
}

TruePlace TrackPlace(const RawHour& raw, BodyNumber body) {
  TruePlace p{GhaOf(raw, body), raw.declinationDegrees[body], 0, 0};
  if (body == kMoon) {
    p.horizontalParallaxDegrees = raw.moonHorizontalParallaxDegrees;
    p.semidiameterDegrees = raw.moonSemidiameterDegrees;
  } else if (body == kSun) {
    p.semidiameterDegrees = raw.sunSemidiameterDegrees;
  }
  return p;
}

PageTime FirstOf(const std::vector<double>& instants, double midnight) {
  if (instants.empty()) return {PageMark::kNotThisDay, 0};
  return {PageMark::kTime, (instants.front() - midnight) * 24};
}

// A time of the Sun's or the Moon's table: the first crossing of the sense
// asked for; or the printed almanac's mark: the Sun above the horizon all day
// marks every column, a twilight column whose altitude the Sun never reaches
// (but it sets) is a twilight all night. The Moon passes its own crossings as
// the horizon's.
PageTime TableTime(const AltitudeCrossings& event, const AltitudeCrossings& horizon, bool rising,
                   bool twilight, double midnight) {
  const std::vector<double>& instants = rising ? event.risings : event.settings;
  if (!instants.empty()) return FirstOf(instants, midnight);
  if (horizon.course == DayCourse::kAboveAllDay) return {PageMark::kAboveAllDay, 0};
  switch (event.course) {
    case DayCourse::kAboveAllDay:
      return {twilight ? PageMark::kTwilightAllNight : PageMark::kAboveAllDay, 0};
    case DayCourse::kBelowAllDay:
      return {PageMark::kBelowAllDay, 0};
    case DayCourse::kCrosses:
      break;
  }
  return {PageMark::kNotThisDay, 0};
}

// The day's almanac: a fresh one of the program, which writes no star cache,
// with the planet file the pages read last.
Almanac DayAlmanac(const PageAlmanac& pages) {
  Almanac almanac;
  almanac.files = pages.files;
  almanac.caches.planetFile = pages.planetFile;
  almanac.writesStarCache = false;
  return almanac;
}

// The hours: full queries of the day's almanac at 12h UT first (the first
// full query of a fresh almanac brings the stars up to date, and they stay
// so for every query of the day), then at 0h to 24h. Writes into day what
// the pages take of 12h (the planet file's report, the stars, which planets
// are placed and their magnitudes, the semidiameters, the Moon's
// illumination) and the equation of time at 0h and 12h, and keeps the
// planet file read in pages; returns the places of every hour and, in
// moonElongationAtNoonRadians, the Moon's elongation at 12h.
DayHours QueryHours(double midnight, std::int16_t year, Almanac& almanac, PageAlmanac& pages,
                    PageDay& day, double& moonElongationAtNoonRadians) {
  const AlmanacResults& r = almanac.results;
  DayHours hours{};
  QueryAlmanac(midnight + 0.5, year, QueryScope::kFull, almanac);
  TakeHour(r, GreenwichHourAngleOfAries(midnight, 12), hours[12]);
  day.deltaTSeconds = r.deltaTSeconds;
  day.planetMessage = ProblemLine(almanac.messages.planetFile);
  for (const NavigationalStar& star : kNavigationalStars) {
    day.stars.push_back({star.body, std::string(star.name), r.bodies.shaDegrees[star.body],
                         r.bodies.declinationDegrees[star.body]});
  }
  for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
    const BodyNumber planet = kPagePlanets[k];
    day.planets[k].placed = r.outerPlanetsAvailable || (planet != kJupiter && planet != kSaturn);
    day.planets[k].magnitude = r.planetMagnitude[planet - 190];
  }
  day.sunSemidiameterDegrees = Degrees(r.sunSemidiameterRadians);
  day.moonSemidiameterDegrees = r.moonSemidiameterDegrees;
  day.moonIlluminatedPercent = r.moonIlluminatedPercent;
  moonElongationAtNoonRadians = r.moonSunElongationRadians;

  for (int h = 0; h <= 24; ++h) {
    if (h == 12) continue;
    QueryAlmanac(midnight + h * kHourDays, year, QueryScope::kFull, almanac);
    TakeHour(r, GreenwichHourAngleOfAries(midnight, h), hours[static_cast<std::size_t>(h)]);
  }
  pages.planetFile = almanac.caches.planetFile;
  day.equationOfTime0hMinutes = hours[0].equationOfTimeMinutes;
  day.equationOfTime12hMinutes = hours[12].equationOfTimeMinutes;
  return hours;
}

// The hourly tables: each hour's GHA of Aries, and the planets' (those
// placed), the Sun's and the Moon's places with v and d to the next hour;
// the day's means of the planets' v and d and of the Sun's d.
void WriteHourlyTables(const DayHours& hours, PageDay& day) {
  for (std::size_t h = 0; h < 24; ++h) {
    const RawHour& now = hours[h];
    const RawHour& next = hours[h + 1];
    PageHour& hour = day.hours[h];
    hour.ghaAriesDegrees = now.ghaAriesDegrees;
    for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
      if (!day.planets[k].placed) continue;
      hour.planets[k] = HourPlaceOf(now, next, kPagePlanets[k], kPlanetHourlyGhaDegrees);
      day.planets[k].vArcmin += hour.planets[k].vArcmin / 24;
      day.planets[k].dArcmin += hour.planets[k].dArcmin / 24;
    }
    hour.sun = HourPlaceOf(now, next, kSun, 0);
    hour.sun.semidiameterDegrees = now.sunSemidiameterDegrees;
    day.sunDArcmin += hour.sun.dArcmin / 24;
    hour.moon = HourPlaceOf(now, next, kMoon, kMoonHourlyGhaDegrees);
    hour.moon.horizontalParallaxDegrees = now.moonHorizontalParallaxDegrees;
    hour.moon.semidiameterDegrees = now.moonSemidiameterDegrees;
  }
}

// The Sun's and the Moon's tracks, hourly from an hour before the day to an
// hour after it, and their true places as Sun-and-Moon queries give them.
struct SunAndMoonTracks {
  TruePlaceAt sunAt, moonAt;
  BodyTrack sun, moon;
};

SunAndMoonTracks TrackSunAndMoon(double midnight, const DayHours& hours) {
  const TruePlaceAt sunAt = SunTruePlaces();
  const TruePlaceAt moonAt = MoonTruePlaces();
  std::vector<TruePlace> sunSamples{sunAt(midnight - kHourDays)},
      moonSamples{moonAt(midnight - kHourDays)};
  for (const RawHour& hour : hours) {
    sunSamples.push_back(TrackPlace(hour, kSun));
    moonSamples.push_back(TrackPlace(hour, kMoon));
  }
  sunSamples.push_back(sunAt(midnight + 25 * kHourDays));
  moonSamples.push_back(moonAt(midnight + 25 * kHourDays));
  return {sunAt, moonAt, BodyTrack(midnight - kHourDays, kHourDays, std::move(sunSamples)),
          BodyTrack(midnight - kHourDays, kHourDays, std::move(moonSamples))};
}

// The event times: the table's twilights, sunrise and sunset, moonrise and
// moonset at every latitude of kPageLatitudes on the Greenwich meridian.
// The crossings are iterated on the true places interpolated in the hourly
// tracks: a cubic through hourly places of the Sun and the Moon is within a
// small fraction of a second of time of the places themselves (the pages of
// 1800 to 2199 read the same to the minute either way), and each of the 31
// latitudes' crossings asked of the almanac would cost more than the rest
// of the day's page.
void WriteEventTimes(double midnight, const SunAndMoonTracks& tracks, PageDay& day) {
  const SearchInterval wholeDay{midnight, midnight + 1};
  const TruePlaceAt sunOnTrack = [&tracks](double t) { return tracks.sun.at(t); };
  const TruePlaceAt moonOnTrack = [&tracks](double t) { return tracks.moon.at(t); };
  const auto sunCrossings = [&](const EventAltitude& altitude) {
    return FindAltitudeCrossings(tracks.sun, sunOnTrack, wholeDay, kPageLatitudes, 0, altitude);
  };
  const auto horizon = sunCrossings(kSunriseSunsetAltitude);
  const auto civil = sunCrossings(kCivilTwilightAltitude);
  const auto nautical = sunCrossings(kNauticalTwilightAltitude);
  const auto moon = FindAltitudeCrossings(tracks.moon, moonOnTrack, wholeDay, kPageLatitudes, 0,
                                          kMoonriseMoonsetAltitude);
  for (std::size_t k = 0; k < kPageLatitudes.size(); ++k) {
    LatitudeEvents events;
    events.latitudeDegrees = kPageLatitudes[k];
    events.times = {TableTime(nautical[k], horizon[k], true, true, midnight),
                    TableTime(civil[k], horizon[k], true, true, midnight),
                    TableTime(horizon[k], horizon[k], true, false, midnight),
                    TableTime(horizon[k], horizon[k], false, false, midnight),
                    TableTime(civil[k], horizon[k], false, true, midnight),
                    TableTime(nautical[k], horizon[k], false, true, midnight),
                    TableTime(moon[k], moon[k], true, false, midnight),
                    TableTime(moon[k], moon[k], false, false, midnight)};
    day.latitudes.push_back(events);
  }
}

// The meridian passages at Greenwich, each the first of the day, iterated on
// the almanac's own places: the Sun's and the Moon's (upper and lower) on
// their true places, Aries on its GHA, the planets placed on full queries of
// the day's almanac (within a day of the stars' update: they update
// nothing).
void WriteMeridianPassages(double midnight, std::int16_t year, const DayHours& hours,
                           const SunAndMoonTracks& tracks, Almanac& almanac, PageDay& day) {
  const SearchInterval wholeDay{midnight, midnight + 1};
  const auto first = [&](const BodyTrack& track, const TruePlaceAt& placeAt, Passage passage) {
    return FirstOf(FindMeridianPassages(track, placeAt, wholeDay, 0, passage), midnight);
  };
  day.sunMeridianPassage = first(tracks.sun, tracks.sunAt, Passage::kUpper);
  day.moonUpperPassage = first(tracks.moon, tracks.moonAt, Passage::kUpper);
  day.moonLowerPassage = first(tracks.moon, tracks.moonAt, Passage::kLower);
  std::vector<TruePlace> ariesSamples;
  for (const RawHour& hour : hours) ariesSamples.push_back({hour.ghaAriesDegrees, 0, 0, 0});
  const TruePlaceAt ariesAt = [](double t) { return TruePlace{GhaAriesAt(t), 0, 0, 0}; };
  day.ariesMeridianPassage =
      first(BodyTrack(midnight, kHourDays, std::move(ariesSamples)), ariesAt, Passage::kUpper);
  for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
    if (!day.planets[k].placed) continue;
    const BodyNumber planet = kPagePlanets[k];
    std::vector<TruePlace> samples;
    for (const RawHour& hour : hours) samples.push_back(TrackPlace(hour, planet));
    const TruePlaceAt planetAt = [&almanac, planet, year](double t) {
      QueryAlmanac(t, year, QueryScope::kFull, almanac);
      return TruePlace{Normalize360(almanac.results.bodies.shaDegrees[planet] + GhaAriesAt(t)),
                       almanac.results.bodies.declinationDegrees[planet], 0, 0};
    };
    day.planets[k].meridianPassage =
        first(BodyTrack(midnight, kHourDays, std::move(samples)), planetAt, Passage::kUpper);
  }
}

}  // namespace

PageDay ComputePageDay(const CalendarDate& date, PageAlmanac& pages) {
  PageDay day;
  day.date = date;
  const double midnight = MidnightJulianDay(date);
  const auto year = static_cast<std::int16_t>(YearNumber(date));
  Almanac almanac = DayAlmanac(pages);
  double moonElongationAtNoonRadians = 0;
  const DayHours hours =
      QueryHours(midnight, year, almanac, pages, day, moonElongationAtNoonRadians);
  WriteHourlyTables(hours, day);
  const SunAndMoonTracks tracks = TrackSunAndMoon(midnight, hours);
  WriteEventTimes(midnight, tracks, day);
  WriteMeridianPassages(midnight, year, hours, tracks, almanac, day);
  // The Moon's age at 12h: the days since the last new Moon.
  const double noon = midnight + 0.5;
  day.moonAgeDays = noon - LastNewMoon(noon, moonElongationAtNoonRadians);
  return day;
}

}  // namespace sextavo
