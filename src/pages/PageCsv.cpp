/*
 * Writes one computed day as CSV rows at the end of a string. Hour by hour come Aries, the placed
 * planets, the Sun and the Moon, then the stars once for the day. Every row passes through
 * AppendRow, which keeps the columns the same for all bodies; no heading row is written here.
 */
#include "pages/PageCsv.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace sextavo {

namespace {

// The shortest text that reads back to the same double.
void AppendNumber(std::optional<double> value, std::string& csv) {
  // The comma goes out even without a value, so a missing number leaves an empty field and later
  // columns stay in place.
  csv += ',';
  if (!value) return;
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, *value);
  // to_chars adds no terminating null, so the end comes from result.ptr; 32 characters hold any
  // double in shortest form.
  csv.append(text, result.ptr);
}

std::string Instant(const CalendarDate& date, int hour) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:00:00Z", YearNumber(date),
                MonthNumber(date), DayNumber(date), hour);
  return text;
}

// Rows are filled by position, so this order must match the list in AppendRow. An empty value
// means not given, which differs from zero.
struct Row {
  std::optional<double> gha, declination, sha, v, d, hp, sd;
};

void AppendRow(std::string_view body, BodyNumber number, const std::string& instant, const Row& row,
               double deltaTSeconds, std::string& csv) {
  // The name is written without quotes, so it must hold no comma.
  csv += body;
  csv += ',';
  if (number != 0) csv += std::to_string(number);
  csv += ',';
  csv += instant;
  for (const std::optional<double>& value :
       {row.gha, row.declination, row.sha, row.v, row.d, row.hp, row.sd}) {
    AppendNumber(value, csv);
  }
  AppendNumber(deltaTSeconds, csv);
  csv += '\n';
}

}  // namespace

void AppendPagesCsv(const PageDay& day, std::string& csv) {
  for (int h = 0; h < 24; ++h) {
    const PageHour& hour = day.hours[h];
    const std::string instant = Instant(day.date, h);
    AppendRow("ARIES", 0, instant, {hour.ghaAriesDegrees, {}, {}, {}, {}, {}, {}},
              day.deltaTSeconds, csv);
    for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
      // An unplaced planet gets no row, since its hourly numbers were left at their defaults.
      if (!day.planets[k].placed) continue;
      const HourPlace& p = hour.planets[k];
      // v and d go from arcminutes to degrees: 1.5 becomes 0.025.
      AppendRow(kPagePlanetNames[k], kPagePlanets[k], instant,
                {p.ghaDegrees,
                 p.declinationDegrees,
                 p.shaDegrees,
                 p.vArcmin / 60,
                 p.dArcmin / 60,
                 {},
                 {}},
                day.deltaTSeconds, csv);
    }
    const HourPlace& sun = hour.sun;
    AppendRow("SUN", kSun, instant,
              {sun.ghaDegrees,
               sun.declinationDegrees,
               sun.shaDegrees,
               {},
               sun.dArcmin / 60,
               {},
               sun.semidiameterDegrees},
              day.deltaTSeconds, csv);
    const HourPlace& moon = hour.moon;
    AppendRow("MOON", kMoon, instant,
              {moon.ghaDegrees, moon.declinationDegrees, moon.shaDegrees, moon.vArcmin / 60,
               moon.dArcmin / 60, moon.horizontalParallaxDegrees, moon.semidiameterDegrees},
              day.deltaTSeconds, csv);
  }
  // The stars' places are those taken at 12h, so their rows carry that hour.
  const std::string noon = Instant(day.date, 12);
  for (const PageStar& star : day.stars) {
    AppendRow(star.name, star.body, noon,
              {{}, star.declinationDegrees, star.shaDegrees, {}, {}, {}, {}}, day.deltaTSeconds,
              csv);
  }
}

}  // namespace sextavo
