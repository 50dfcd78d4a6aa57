#include "pages/PageComputation.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/Angles.h"
#include "events/AlmanacTruePlaces.h"
#include "events/AltitudeCrossings.h"
#include "pages/NavigationalStars.h"
#include "pages/PageDates.h"
#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// What an hour's GHA advances by, in the printed almanac's v: 15 degrees for
// the planets, 14 deg 19.0' for the Moon.
constexpr double kPlanetHourlyGha = 15;
constexpr double kMoonHourlyGha = 14 + 19.0 / 60;
// The mean synodic month, days: the first step toward the last new Moon.
constexpr double kSynodicMonthDays = 29.530589;
// How close the new Moon is found, days.
constexpr double kNewMoonToleranceDays = 1e-5;
constexpr double kHour = 1.0 / 24;

// The almanac's numbers of one whole hour (0h to 24h) that the pages use.
struct RawHour {
  double ghaAries = 0;
  std::array<double, kBodySlots> sha{}, declination{};
  double moonHorizontalParallax = 0, moonSemidiameter = 0, sunSemidiameter = 0;
  double equationOfTime = 0;
};

void TakeHour(const AlmanacResults& r, double ghaAries, RawHour& raw) {
  raw.ghaAries = ghaAries;
  for (BodyNumber b : {kVenus, kMars, kJupiter, kSaturn, kSun, kMoon}) {
    raw.sha[b] = r.bodies.sha[b];
    raw.declination[b] = r.bodies.declination[b];
  }
  raw.moonHorizontalParallax = r.moonHorizontalParallax;
  raw.moonSemidiameter = r.moonSemidiameter;
  raw.sunSemidiameter = Degrees(r.sunSemidiameter);
  raw.equationOfTime = r.equationOfTime;
}

double GhaOf(const RawHour& raw, BodyNumber body) {
  return Normalize360(raw.sha[body] + raw.ghaAries);
}

// A body's numbers at hour h, v and d to the hour after.
HourPlace HourPlaceOf(const RawHour& now, const RawHour& next, BodyNumber body, double hourlyGha) {
  HourPlace p;
  p.gha = GhaOf(now, body);
  p.sha = now.sha[body];
  p.declination = now.declination[body];
  if (hourlyGha > 0) p.v = (Normalize360(GhaOf(next, body) - p.gha) - hourlyGha) * 60;
  p.d = (next.declination[body] - p.declination) * 60;
  return p;
}

TruePlace TrackPlace(const RawHour& raw, BodyNumber body) {
  TruePlace p{GhaOf(raw, body), raw.declination[body], 0, 0};
  if (body == kMoon) {
    p.horizontalParallax = raw.moonHorizontalParallax;
    p.semidiameter = raw.moonSemidiameter;
  } else if (body == kSun) {
    p.semidiameter = raw.sunSemidiameter;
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

// The angle brought into (-pi, pi].
double WithinPi(double radians) {
  double r = NormalizeTwoPi(radians);
  return r > kPi ? r - kTwoPi : r;
}

}  // namespace

PageDay ComputePageDay(const PageDate& date, PageAlmanac& pages) {
  PageDay day;
  day.date = date;
  const double midnight = MidnightJulianDayOf(date);
  const auto year = static_cast<std::int16_t>(date.year);

  Almanac almanac;
  almanac.files = pages.files;
  almanac.caches.planetFile = pages.planetFile;
  almanac.writesStarCache = false;
  const AlmanacResults& r = almanac.results;

  // 12h UT first: the first full query of a fresh almanac brings the stars
  // up to date, and they stay so for every query of the day.
  std::array<RawHour, 25> raw{};
  QueryAlmanac(midnight + 0.5, year, QueryScope::kFull, almanac);
  TakeHour(r, GreenwichHourAngleOfAries(midnight, 12), raw[12]);
  day.deltaTSeconds = r.deltaTSeconds;
  day.planetMessage = ProblemLine(almanac.messages.planetFile);
  const bool outerPlaced = r.outerPlanetsAvailable;
  for (const NavigationalStar& star : kNavigationalStars) {
    day.stars.push_back({star.body, std::string(star.name), r.bodies.sha[star.body],
                         r.bodies.declination[star.body]});
  }
  for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
    const BodyNumber planet = kPagePlanets[k];
    day.planets[k].placed = outerPlaced || (planet != kJupiter && planet != kSaturn);
    day.planets[k].magnitude = r.planetMagnitude[planet - 190];
  }
  day.sunSemidiameter = Degrees(r.sunSemidiameter);
  day.moonSemidiameter = r.moonSemidiameter;
  day.moonIlluminatedPercent = r.moonIlluminatedPercent;
  const double elongationAtNoon = r.moonSunElongation;

  for (int h = 0; h <= 24; ++h) {
    if (h == 12) continue;
    QueryAlmanac(midnight + h * kHour, year, QueryScope::kFull, almanac);
    TakeHour(r, GreenwichHourAngleOfAries(midnight, h), raw[h]);
  }
  pages.planetFile = almanac.caches.planetFile;
  day.equationOfTime0h = raw[0].equationOfTime;
  day.equationOfTime12h = raw[12].equationOfTime;

  for (int h = 0; h < 24; ++h) {
    PageHour& hour = day.hours[h];
    hour.ghaAries = raw[h].ghaAries;
    for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
      if (!day.planets[k].placed) continue;
      hour.planets[k] = HourPlaceOf(raw[h], raw[h + 1], kPagePlanets[k], kPlanetHourlyGha);
      day.planets[k].v += hour.planets[k].v / 24;
      day.planets[k].d += hour.planets[k].d / 24;
    }
    hour.sun = HourPlaceOf(raw[h], raw[h + 1], kSun, 0);
    hour.sun.semidiameter = raw[h].sunSemidiameter;
    day.sunD += hour.sun.d / 24;
    hour.moon = HourPlaceOf(raw[h], raw[h + 1], kMoon, kMoonHourlyGha);
    hour.moon.horizontalParallax = raw[h].moonHorizontalParallax;
    hour.moon.semidiameter = raw[h].moonSemidiameter;
  }

  // The Sun's and the Moon's tracks, hourly from an hour before the day to
  // an hour after it, and their true places as Sun-and-Moon queries give
  // them.
  const TruePlaceAt sunAt = SunTruePlaces();
  const TruePlaceAt moonAt = MoonTruePlaces();
  std::vector<TruePlace> sunSamples{sunAt(midnight - kHour)}, moonSamples{moonAt(midnight - kHour)};
  for (int h = 0; h <= 24; ++h) {
    sunSamples.push_back(TrackPlace(raw[h], kSun));
    moonSamples.push_back(TrackPlace(raw[h], kMoon));
  }
  sunSamples.push_back(sunAt(midnight + 25 * kHour));
  moonSamples.push_back(moonAt(midnight + 25 * kHour));
  const BodyTrack sunTrack(midnight - kHour, kHour, std::move(sunSamples));
  const BodyTrack moonTrack(midnight - kHour, kHour, std::move(moonSamples));
  const SearchInterval wholeDay{midnight, midnight + 1};
  // The crossings are iterated on the true places interpolated in the hourly
  // tracks: a cubic through hourly places of the Sun and the Moon is within
  // a small fraction of a second of time of the places themselves (the pages
  // of 1800 to 2199 read the same to the minute either way), and each of the
  // 31 latitudes' crossings asked of the almanac would cost more than the
  // rest of the day's page. The meridian passages keep the almanac's places.
  const TruePlaceAt sunOnTrack = [&sunTrack](double t) { return sunTrack.at(t); };
  const TruePlaceAt moonOnTrack = [&moonTrack](double t) { return moonTrack.at(t); };

  const auto horizon = FindAltitudeCrossings(sunTrack, sunOnTrack, wholeDay, kPageLatitudes, 0,
                                             kSunriseSunsetAltitude);
  const auto civil = FindAltitudeCrossings(sunTrack, sunOnTrack, wholeDay, kPageLatitudes, 0,
                                           kCivilTwilightAltitude);
  const auto nautical = FindAltitudeCrossings(sunTrack, sunOnTrack, wholeDay, kPageLatitudes, 0,
                                              kNauticalTwilightAltitude);
  const auto moon = FindAltitudeCrossings(moonTrack, moonOnTrack, wholeDay, kPageLatitudes, 0,
                                          kMoonriseMoonsetAltitude);
  for (std::size_t k = 0; k < kPageLatitudes.size(); ++k) {
    LatitudeEvents events;
    events.latitude = kPageLatitudes[k];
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

  // Meridian passages at Greenwich.
  day.sunMeridianPassage =
      FirstOf(FindMeridianPassages(sunTrack, sunAt, wholeDay, 0, Passage::kUpper), midnight);
  day.moonUpperPassage =
      FirstOf(FindMeridianPassages(moonTrack, moonAt, wholeDay, 0, Passage::kUpper), midnight);
  day.moonLowerPassage =
      FirstOf(FindMeridianPassages(moonTrack, moonAt, wholeDay, 0, Passage::kLower), midnight);
  std::vector<TruePlace> ariesSamples;
  for (int h = 0; h <= 24; ++h) ariesSamples.push_back({raw[h].ghaAries, 0, 0, 0});
  const TruePlaceAt ariesAt = [](double t) { return TruePlace{GhaAriesAt(t), 0, 0, 0}; };
  day.ariesMeridianPassage =
      FirstOf(FindMeridianPassages(BodyTrack(midnight, kHour, std::move(ariesSamples)), ariesAt,
                                   wholeDay, 0, Passage::kUpper),
              midnight);
  for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
    if (!day.planets[k].placed) continue;
    const BodyNumber planet = kPagePlanets[k];
    std::vector<TruePlace> samples;
    for (int h = 0; h <= 24; ++h) samples.push_back(TrackPlace(raw[h], planet));
    // Full queries within a day of the stars' update: they update nothing.
    const TruePlaceAt planetAt = [&almanac, planet, year](double t) {
      QueryAlmanac(t, year, QueryScope::kFull, almanac);
      return TruePlace{Normalize360(almanac.results.bodies.sha[planet] + GhaAriesAt(t)),
                       almanac.results.bodies.declination[planet], 0, 0};
    };
    day.planets[k].meridianPassage =
        FirstOf(FindMeridianPassages(BodyTrack(midnight, kHour, std::move(samples)), planetAt,
                                     wholeDay, 0, Passage::kUpper),
                midnight);
  }

  // The Moon's age: back from 12h to the instant its elongation from the
  // Sun was 0, by steps of the mean synodic rate, then of the secant.
  const double noon = midnight + 0.5;
  const double meanRate = kTwoPi / kSynodicMonthDays;  // radians a day
  double t = noon - NormalizeTwoPi(elongationAtNoon) / meanRate;
  double previousT = 0, previousG = 0;
  for (int pass = 0; pass < 10; ++pass) {
    QueryAlmanac(t, year, QueryScope::kSunAndMoon, almanac);
    const double g = WithinPi(r.moonSunElongation);
    double rate = meanRate;
    if (pass > 0 && t != previousT) rate = (g - previousG) / (t - previousT);
    if (!(rate > 0)) rate = meanRate;
    const double step = -g / rate;
    previousT = t;
    previousG = g;
    t += step;
    if (std::fabs(step) < kNewMoonToleranceDays) break;
  }
  day.moonAge = noon - t;
  return day;
}

}  // namespace sextavo
