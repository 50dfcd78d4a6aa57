#include "startools/StarList.h"

#include <array>
#include <cmath>

#include "core/Angles.h"
#include "core/NumberText.h"
#include "sightmath/ComputedAltitude.h"
#include "sightmath/StarIdentificationSearch.h"
#include "starup/AlmanacDataTable.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// Whole degrees (or hours) and whole minutes, the minutes cut. Packed entries
// such as 12.20 come back from their conversion a few units of the last digit
// below 20 minutes; cutting those would show 19, so a minute that is whole
// within a billionth counts as whole.
struct WholeDegreesMinutes {
  double degrees;
  int minutes;
};

WholeDegreesMinutes CutMinutes(double x) {
  DegreesMinutes split = SplitDegrees(x);
  auto minutes = static_cast<int>(std::floor(split.minutes + 1e-9));
  if (minutes >= 60) {
    split.degrees = std::copysign(std::fabs(split.degrees) + 1, split.degrees);
    minutes = 0;
  }
  return {split.degrees, minutes};
}

// The plain number form of whole degrees that keeps the hemisphere of a place
// within a degree south or east: -0.5 shows "-0 ".
std::string PlainDegrees(double degrees) {
  if (degrees == 0 && std::signbit(degrees)) return "-0 ";
  return PlainWhole(static_cast<long>(degrees));
}

std::string DegreesMinutesText(double angle) {
  WholeDegreesMinutes split = CutMinutes(angle);
  return PlainDegrees(split.degrees) + PlainWhole(split.minutes);
}

}  // namespace

StarList ComputeStarList(const StarListMoment& at, const AlmanacResults& results,
                         const StarDirections& stars) {
  StarList list;
  list.date = at.date;
  list.utHours = at.utHours;
  list.drLatitudeDegrees = at.drLatitudeDegrees;
  list.drLongitudeDegrees = at.drLongitudeDegrees;
  const double ghaAries = GreenwichHourAngleOfAries(at.midnightJulianDay, at.utHours);
  const BodyTable& table = results.bodies;
  const ObserverPosition observer(list.drLatitudeDegrees, list.drLongitudeDegrees);
  // The stars' directions from their last update (the same places as their
  // angles, while current), turned by the local sidereal angle.
  const double sidereal = Radians(ghaAries - list.drLongitudeDegrees);
  const double sinSidereal = std::sin(sidereal), cosSidereal = std::cos(sidereal);
  // While the directions are current the stars go together, from them; the
  // other bodies (and the stars when not) one by one from their angles.
  std::array<std::array<double, 3>, kCatalogueStars> directions{};
  std::array<int, kCatalogueStars> directionBodies{};
  std::size_t fromDirections = 0;
  const bool directionsCurrent = stars.currentFor(table);
  for (int body = 1; body <= kSun; ++body) {
    StarListEntry& entry = list.entries[body];
    if (body > kMoon && body < kSun) {
      entry = {0, 0, true};
      continue;
    }
    if (!BodyHasPlace(results, body)) {
      entry = {0, 0, false};
      continue;
    }
    if (directionsCurrent && body <= kCatalogueStars) {
      directions[fromDirections] = stars.unit[body];
      directionBodies[fromDirections++] = body;
      continue;
    }
    const double gha = Normalize360(table.shaDegrees[body] + ghaAries);
    AltitudeAzimuth place = ComputeAltitudeAzimuth(observer, gha, table.declinationDegrees[body]);
    entry = {static_cast<float>(place.altitudeDegrees), static_cast<float>(place.azimuthDegrees),
             true};
  }
  std::array<AltitudeAzimuth, kCatalogueStars> places{};
  ComputeAltitudesAzimuthsOfDirections(observer, sinSidereal, cosSidereal, directions.data(),
                                       places.data(), fromDirections);
  for (std::size_t i = 0; i < fromDirections; ++i) {
    list.entries[directionBodies[i]] = {static_cast<float>(places[i].altitudeDegrees),
                                        static_cast<float>(places[i].azimuthDegrees), true};
  }
  return list;
}

std::string DateText(const StarList& list) {
  return "Date: " + PlainWhole(MonthNumber(list.date)) + PlainWhole(DayNumber(list.date)) +
         PlainWhole(YearNumber(list.date));
}

std::string UtcTimeText(const StarList& list) {
  WholeDegreesMinutes time = CutMinutes(list.utHours);
  return "UTC Time: " + PlainWhole(static_cast<long>(time.degrees)) + PlainWhole(time.minutes);
}

std::string DrLatitudeText(const StarList& list) {
  return "DR. Latitude: " + DegreesMinutesText(list.drLatitudeDegrees);
}

std::string DrLongitudeText(const StarList& list) {
  return "DR. Longitude: " + DegreesMinutesText(list.drLongitudeDegrees);
}

}  // namespace sextavo
