#include "pages/PageCsv.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace sextavo {

namespace {

// The shortest text that reads back to the same double.
void AppendNumber(std::optional<double> value, std::string& csv) {
  csv += ',';
  if (!value) return;
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, *value);
  csv.append(text, result.ptr);
}

std::string Instant(const PageDate& date, int hour) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:00:00Z", date.year, date.month, date.day,
                hour);
  return text;
}

struct Row {
  std::optional<double> gha, declination, sha, v, d, hp, sd;
};

void AppendRow(std::string_view body, BodyNumber number, const std::string& instant, const Row& row,
               double deltaTSeconds, std::string& csv) {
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
    AppendRow("ARIES", 0, instant, {hour.ghaAries, {}, {}, {}, {}, {}, {}}, day.deltaTSeconds, csv);
    for (std::size_t k = 0; k < kPagePlanets.size(); ++k) {
      if (!day.planets[k].placed) continue;
      const HourPlace& p = hour.planets[k];
      AppendRow(kPagePlanetNames[k], kPagePlanets[k], instant,
                {p.gha, p.declination, p.sha, p.v / 60, p.d / 60, {}, {}}, day.deltaTSeconds, csv);
    }
    const HourPlace& sun = hour.sun;
    AppendRow("SUN", kSun, instant,
              {sun.gha, sun.declination, sun.sha, {}, sun.d / 60, {}, sun.semidiameter},
              day.deltaTSeconds, csv);
    const HourPlace& moon = hour.moon;
    AppendRow("MOON", kMoon, instant,
              {moon.gha, moon.declination, moon.sha, moon.v / 60, moon.d / 60,
               moon.horizontalParallax, moon.semidiameter},
              day.deltaTSeconds, csv);
  }
  const std::string noon = Instant(day.date, 12);
  for (const PageStar& star : day.stars) {
    AppendRow(star.name, star.body, noon, {{}, star.declination, star.sha, {}, {}, {}, {}},
              day.deltaTSeconds, csv);
  }
}

}  // namespace sextavo
