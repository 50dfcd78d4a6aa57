// The pages of 20 days from 1990 to 2040 against python3-ephem (the
// reference written by tools/make_almanac_pages_reference.py): GHA and
// declination within the almanac's own bounds against it (those of its
// accuracy tests), v, d, HP and SD within 0.1', meridian passages and every
// time of the table within a minute, every event that does not happen
// marked as ephem finds it. The largest difference of each kind is printed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PagesTestSupport.h"
#include "core/Angles.h"
#include "pages/PageComputation.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::AngleDifference;

// Arcminutes on the sky (hour angles times cos dec): the bounds of the
// almanac's accuracy tests against ephem and erfa.
struct Bound {
  double hourAngle, declination;
};
const std::map<std::string, Bound> kBounds = {
    {"SUN", {0.03, 0.03}},
    {"MOON", {0.05, 0.05}},
    {"VENUS", {0.1, 0.1}},
    {"MARS", {0.1, 0.1}},
    {"JUPITER", {0.1, 0.1}},
    {"SATURN", {0.1, 0.1}},
    // The stars' bound against erfa is 0.02'; ephem's own star places (no
    // parallax, its own precession and nutation) add a few hundredths.
    {"STARS", {0.06, 0.06}},
};
constexpr double kTenthArcmin = 0.1;
// GHA Aries against ERFA's apparent sidereal time (gmst82 + eqeq94): the
// 13-term nutation of the equation of the equinoxes and the small terms of
// eqeq94 it leaves out, 0.003" each.
constexpr double kAriesArcmin = 0.005;
constexpr double kMinute = 1.0 / 60;  // hours

// All in degrees. hp and sd stay 0 for rows that don't carry them.
struct ReferencePlace {
  double sha = 0, dec = 0, hp = 0, sd = 0;
};

struct ReferenceDay {
  CalendarDate date;
  std::vector<double> gmst, eqeq;                             // hours 0 to 24, degrees
  std::map<std::string, std::vector<ReferencePlace>> places;  // by body, hours 0 to 24
  std::map<int, ReferencePlace> stars;
  std::map<std::string, std::optional<double>> passages;  // "SUN upper", hours
  std::map<int, std::vector<std::string>> events;         // by latitude, 8 cells
};

std::vector<ReferenceDay> ReadReference() {
  std::vector<ReferenceDay> days;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "almanac_pages_reference.csv")) {
    const std::string& kind = row[0];
    if (kind == "D") {
      ReferenceDay d;
      d.date = DateOfNumbers(std::stoi(row[2]), std::stoi(row[3]), std::stoi(row[4]));
      days.push_back(d);
      continue;
    }
    ReferenceDay& d = days.back();
    if (kind == "A") {
      d.gmst.push_back(testing::CsvNumber(row[2]));
      d.eqeq.push_back(testing::CsvNumber(row[3]));
    } else if (kind == "H") {
      ReferencePlace p{testing::CsvNumber(row[3]), testing::CsvNumber(row[4])};
      if (row.size() > 6) {
        p.hp = testing::CsvNumber(row[5]);
        p.sd = testing::CsvNumber(row[6]);
      }
      d.places[row[2]].push_back(p);
    } else if (kind == "S") {
      d.stars[std::stoi(row[1])] = {testing::CsvNumber(row[2]), testing::CsvNumber(row[3])};
    } else if (kind == "P") {
      std::optional<double> hours;
      if (row[3] != "none") hours = testing::CsvNumber(row[3]);
      d.passages[row[1] + " " + row[2]] = hours;
    } else if (kind == "E") {
      d.events[std::stoi(row[1])] = std::vector<std::string>(row.begin() + 2, row.end());
    }
  }
  return days;
}

// The largest differences met, by what was compared.
class Worst {
 public:
  void note(const std::string& what, double value, const std::string& where = "") {
    auto& [w, at] = worst_[what];
    // With >= even a first difference of exactly 0 records its place; among equal differences the
    // latest is kept.
    if (std::fabs(value) >= w) {
      w = std::fabs(value);
      at = where;
    }
  }
  void print() const {
    for (const auto& [what, worst] : worst_) {
      std::cout << "  " << what << ": " << worst.first
                << (worst.second.empty() ? "" : " (" + worst.second + ")") << "\n";
    }
  }

 private:
  std::map<std::string, std::pair<double, std::string>> worst_;
};

// Puts the page's marks into the words of the reference. Twilight all night counts as "above"
// because the Sun then never sinks to that twilight's limit, just as it never sinks to the horizon
// when it is up all day.
std::string ReferenceWord(const PageTime& t) {
  switch (t.mark) {
    case PageMark::kTime:
      return "time";
    case PageMark::kAboveAllDay:
    case PageMark::kTwilightAllNight:
      return "above";
    case PageMark::kBelowAllDay:
      return "below";
    case PageMark::kNotThisDay:
      break;
  }
  return "other";
}

// A time as the page prints it and as ephem's, both to the minute: they may
// differ by the minute of rounding at most.
double PrintedMinutes(double hours) { return std::round(hours * 60); }

// The hours are compared as plain numbers, with no wrap at midnight. A page time of 720.4 minutes
// against ephem's 721.3 passes: 0.9 apart, printed as 720 and 721. The ASSERTs leave only this
// helper, so the calling test goes on to its next comparison.
void ExpectTime(const PageTime& page, const std::optional<double>& reference,
                const std::string& what, const std::string& worstName, Worst& worst) {
  // Must come before the difference below, which dereferences the reference.
  ASSERT_TRUE(reference.has_value()) << what << ": ephem has none";
  ASSERT_EQ(page.mark, PageMark::kTime) << what;
  const double minutes = (page.hours - *reference) * 60;
  EXPECT_LT(std::fabs(minutes), 1.0) << what;
  EXPECT_LE(std::fabs(PrintedMinutes(page.hours) - PrintedMinutes(*reference)), 1.0) << what;
  worst.note(worstName + ", minutes", minutes, what);
}

// The table of the day against ephem's cells by latitude: each time within
// a minute of ephem's, each mark as ephem's altitudes have the day. times and
// marks count what was compared.
void ExpectTable(const PageDay& day, const std::map<int, std::vector<std::string>>& reference,
                 const std::string& date, Worst& worst, int& times, int& marks) {
  const char* columns[] = {"nautical", "civil",    "sunrise",  "sunset",
                           "civil",    "nautical", "moonrise", "moonset"};
  for (const LatitudeEvents& events : day.latitudes) {
    const std::vector<std::string>& cells = reference.at(static_cast<int>(events.latitudeDegrees));
    for (int e = 0; e < kLatitudeEvents; ++e) {
      const std::string what = std::string(columns[e]) +
                               (e < 3 || e == 6 ? " rising" : " setting") + " at " +
                               std::to_string(events.latitudeDegrees) + " on " + date;
      const PageTime& t = events.times[static_cast<std::size_t>(e)];
      if (std::isdigit(static_cast<unsigned char>(cells[e][0]))) {
        ExpectTime(t, testing::CsvNumber(cells[e]), what,
                   e >= 6 ? "moonrise and moonset" : "sunrise, sunset and twilights", worst);
        ++times;
      } else {
        EXPECT_EQ(ReferenceWord(t), cells[e]) << what;
        ++marks;
      }
    }
  }
}

TEST(PagesAgainstEphem, TwentyDaysFrom1990To2040) {
  const std::vector<ReferenceDay> reference = ReadReference();
  ASSERT_EQ(reference.size(), 20u);
  PageAlmanac almanac{{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}};
  Worst worst;
  int times = 0, marks = 0;
  for (const ReferenceDay& ref : reference) {
    const PageDay day = ComputePageDay(ref.date, almanac);
    const std::string date = std::to_string(YearNumber(ref.date)) + "-" +
                             std::to_string(MonthNumber(ref.date)) + "-" +
                             std::to_string(DayNumber(ref.date));
    SCOPED_TRACE(date);
    const char* planetNames[] = {"VENUS", "MARS", "JUPITER", "SATURN"};
    for (int h = 0; h < 24; ++h) {
      const PageHour& hour = day.hours[h];
      const double aries = AngleDifference(hour.ghaAriesDegrees, ref.gmst[h] + ref.eqeq[h]) * 60;
      EXPECT_LT(std::fabs(aries), kAriesArcmin) << "GHA Aries, hour " << h;
      worst.note("GHA Aries against apparent sidereal time, arcmin", aries);
      const auto place = [&](const std::string& body, const HourPlace& p) {
        const ReferencePlace& r = ref.places.at(body)[static_cast<std::size_t>(h)];
        const ReferencePlace& next = ref.places.at(body)[static_cast<std::size_t>(h + 1)];
        const Bound& bound = kBounds.at(body);
        // The reference's GHA: SHA + apparent sidereal time.
        const double gha = r.sha + ref.gmst[h] + ref.eqeq[h];
        const double dGha = AngleDifference(p.ghaDegrees, gha) * 60 * std::cos(Radians(r.dec));
        const double dDec = (p.declinationDegrees - r.dec) * 60;
        EXPECT_LE(std::fabs(dGha), bound.hourAngle) << body << " GHA, hour " << h;
        EXPECT_LE(std::fabs(dDec), bound.declination) << body << " declination, hour " << h;
        const std::string at = date + " " + std::to_string(h) + "h";
        worst.note(body + " GHA, arcmin", dGha, at);
        worst.note(body + " declination, arcmin", dDec, at);
        if (body == "MOON") {
          const double v = (Normalize360(next.sha + ref.gmst[h + 1] + ref.eqeq[h + 1] - gha) -
                            (14 + 19.0 / 60)) *
                               60 -
                           p.vArcmin;
          const double d = (next.dec - r.dec) * 60 - p.dArcmin;
          const double hp = (r.hp - p.horizontalParallaxDegrees) * 60;
          EXPECT_LE(std::fabs(v), kTenthArcmin) << "v, hour " << h;
          EXPECT_LE(std::fabs(d), kTenthArcmin) << "d, hour " << h;
          EXPECT_LE(std::fabs(hp), kTenthArcmin) << "HP, hour " << h;
          worst.note("MOON v, arcmin", v);
          worst.note("MOON d, arcmin", d);
          worst.note("MOON HP, arcmin", hp);
        }
      };
      for (int g = 0; g < 4; ++g) {
        if (day.planets[g].placed) place(planetNames[g], hour.planets[g]);
      }
      place("SUN", hour.sun);
      place("MOON", hour.moon);
    }
    // The day's v and d: the mean change per hour.
    for (int g = 0; g < 4; ++g) {
      const std::vector<ReferencePlace>& r = ref.places.at(planetNames[g]);
      double advance = 0;
      for (int h = 0; h < 24; ++h) {
        advance += Normalize360(r[h + 1].sha + ref.gmst[h + 1] + ref.eqeq[h + 1] - r[h].sha -
                                ref.gmst[h] - ref.eqeq[h]);
      }
      const double v = (advance / 24 - 15) * 60 - day.planets[g].vArcmin;
      const double d = (r[24].dec - r[0].dec) / 24 * 60 - day.planets[g].dArcmin;
      EXPECT_LE(std::fabs(v), kTenthArcmin) << planetNames[g] << " v";
      EXPECT_LE(std::fabs(d), kTenthArcmin) << planetNames[g] << " d";
      worst.note("planets' v, arcmin", v);
      worst.note("planets' d, arcmin", d);
    }
    const std::vector<ReferencePlace>& sun = ref.places.at("SUN");
    const std::vector<ReferencePlace>& moon = ref.places.at("MOON");
    const double sunD = (sun[24].dec - sun[0].dec) / 24 * 60 - day.sunDArcmin;
    const double sunSd = (sun[12].sd - day.sunSemidiameterDegrees) * 60;
    const double moonSd = (moon[12].sd - day.moonSemidiameterDegrees) * 60;
    EXPECT_LE(std::fabs(sunD), kTenthArcmin);
    EXPECT_LE(std::fabs(sunSd), kTenthArcmin);
    EXPECT_LE(std::fabs(moonSd), kTenthArcmin);
    worst.note("SUN d, arcmin", sunD);
    worst.note("SUN SD, arcmin", sunSd);
    worst.note("MOON SD, arcmin", moonSd);

    for (const PageStar& star : day.stars) {
      const ReferencePlace& r = ref.stars.at(star.body);
      const double dSha = AngleDifference(star.shaDegrees, r.sha) * 60 * std::cos(Radians(r.dec));
      const double dDec = (star.declinationDegrees - r.dec) * 60;
      EXPECT_LE(std::fabs(dSha), kBounds.at("STARS").hourAngle) << "star " << star.body;
      EXPECT_LE(std::fabs(dDec), kBounds.at("STARS").declination) << "star " << star.body;
      worst.note("stars' SHA, arcmin", dSha);
      worst.note("stars' declination, arcmin", dDec);
    }

    // Meridian passages.
    ExpectTime(day.sunMeridianPassage, ref.passages.at("SUN upper"), "the Sun's passage",
               "meridian passages", worst);
    for (const auto& [name, time] : {std::pair{"MOON upper", &day.moonUpperPassage},
                                     std::pair{"MOON lower", &day.moonLowerPassage}}) {
      if (!ref.passages.at(name).has_value()) {
        EXPECT_EQ(time->mark, PageMark::kNotThisDay) << name;
      } else {
        ExpectTime(*time, ref.passages.at(name), name, "meridian passages", worst);
      }
    }
    for (int g = 0; g < 4; ++g) {
      ExpectTime(day.planets[g].meridianPassage,
                 ref.passages.at(std::string(planetNames[g]) + " upper"), planetNames[g],
                 "meridian passages", worst);
    }
    ExpectTime(day.ariesMeridianPassage, ref.passages.at("ARIES upper"), "Aries",
               "meridian passages", worst);

    ExpectTable(day, ref.events, date, worst, times, marks);
  }
  std::cout << times << " times and " << marks
            << " events that do not happen compared; largest differences from ephem:\n";
  worst.print();
}

// A day of tools/make_pages_rare_days_reference.py: ephem's table, and how
// many crossings of each column's sense the day holds, by latitude.
struct RareDay {
  CalendarDate date{};
  std::map<int, std::vector<std::string>> events;
  std::map<int, std::vector<int>> crossings;
};

std::vector<RareDay> ReadRareDays() {
  std::vector<RareDay> days;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "pages_rare_days_reference.csv")) {
    if (row[0] == "D") {
      RareDay day;
      day.date = DateOfNumbers(std::stoi(row[2]), std::stoi(row[3]), std::stoi(row[4]));
      days.push_back(day);
    } else if (row[0] == "E") {
      days.back().events[std::stoi(row[1])] = std::vector<std::string>(row.begin() + 2, row.end());
    } else if (row[0] == "N") {
      std::vector<int>& counts = days.back().crossings[std::stoi(row[1])];
      for (auto cell = row.begin() + 2; cell != row.end(); ++cell)
        counts.push_back(std::stoi(*cell));
    }
  }
  return days;
}

// Rare days on which, at some latitudes, a column's body crosses its
// altitude twice the same way within the UT day (as ephem has them): the
// Moon rising or setting twice at 64 to 72 N about midsummer, the Sun's
// rising or twilight twice at 56 to 72 N and S as the twilight all night
// comes or goes. Every time of the table is the day's first crossing,
// within a minute of ephem's.
TEST(PagesAgainstEphem, RareDaysWithTwoCrossingsOfAColumnShowTheFirst) {
  const std::vector<RareDay> days = ReadRareDays();
  ASSERT_EQ(days.size(), 6u) << "reference file missing or short";
  PageAlmanac almanac{{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}};
  Worst worst;
  int times = 0, marks = 0;
  for (const RareDay& ref : days) {
    const std::string date = IsoDateText(ref.date);
    SCOPED_TRACE(date);
    int twice = 0;
    for (const auto& [latitude, counts] : ref.crossings) {
      for (int n : counts) twice += n >= 2 ? 1 : 0;
    }
    EXPECT_GT(twice, 0) << "no column crossed twice: not a rare day";
    ExpectTable(ComputePageDay(ref.date, almanac), ref.events, date, worst, times, marks);
  }
  std::cout << times << " times and " << marks
            << " events that do not happen compared on the rare days; largest differences:\n";
  worst.print();
}

}  // namespace
}  // namespace sextavo
