// Every number of the pages of 20 days spread over 1800 to 2199 read back
// from their text and worked again through the almanac's own interface
// (QueryAlmanac and the GHA of Aries, with this test's own arithmetic), not
// through the pages' code: each must equal the almanac's at its instant to
// the rounding shown, each time must be where the almanac's true altitude
// (or hour angle) crosses within the minute shown, and each mark must be what
// the almanac's altitudes do all day.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "PagesTestSupport.h"
#include "core/Angles.h"
#include "pages/PageComputation.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "sightmath/JulianDay.h"
#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

using testing::AngleDifference;
using testing::Cut;
using testing::kHalfTenth;
using testing::kHalfTenthArcmin;
using testing::ReadDeclination;
using testing::ReadHourAngle;
using testing::ReadNumber;
using testing::ReadTime;
namespace layout = testing::layout;

// A time shown to the minute: the event within half a minute of it, and the
// search's own 0.1 minute.
constexpr double kMinuteSlackDays = 0.6 / 1440;

const CalendarDate kDates[] = {
    DateOfNumbers(1800, 1, 1),   DateOfNumbers(1821, 7, 14),  DateOfNumbers(1842, 12, 25),
    DateOfNumbers(1863, 3, 21),  DateOfNumbers(1885, 6, 21),  DateOfNumbers(1903, 9, 23),
    DateOfNumbers(1927, 11, 5),  DateOfNumbers(1946, 2, 14),  DateOfNumbers(1969, 7, 20),
    DateOfNumbers(1988, 12, 21), DateOfNumbers(2000, 1, 1),   DateOfNumbers(2012, 6, 20),
    DateOfNumbers(2024, 2, 29),  DateOfNumbers(2038, 1, 19),  DateOfNumbers(2061, 8, 31),
    DateOfNumbers(2083, 4, 10),  DateOfNumbers(2106, 10, 3),  DateOfNumbers(2131, 5, 17),
    DateOfNumbers(2164, 12, 31), DateOfNumbers(2199, 12, 31),
};

// The almanac as any activity asks it, for one day: a fresh one per day, so
// that the first full query (12h) brings the stars up to date.
class DayAlmanac {
 public:
  explicit DayAlmanac(const CalendarDate& date)
      : midnight_(MidnightJulianDay(date)), year_(static_cast<std::int16_t>(YearNumber(date))) {
    almanac_.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
    almanac_.writesStarCache = false;
    full(midnight_ + 0.5);
  }
  const AlmanacResults& full(double jd) {
    QueryAlmanac(jd, year_, QueryScope::kFull, almanac_);
    return almanac_.results;
  }
  const AlmanacResults& sunAndMoon(double jd) {
    QueryAlmanac(jd, year_, QueryScope::kSunAndMoon, almanac_);
    return almanac_.results;
  }
  // The GHA of Aries at an instant of the day (or just beyond it).
  double aries(double jd) const {
    return GreenwichHourAngleOfAries(midnight_, (jd - midnight_) * 24);
  }
  double gha(const AlmanacResults& r, BodyNumber body, double jd) const {
    return Normalize360(r.bodies.shaDegrees[body] + aries(jd));
  }
  double midnight() const { return midnight_; }
  const Almanac& almanac() const { return almanac_; }

 private:
  double midnight_;
  std::int16_t year_;
  Almanac almanac_;
};

// The body's altitude less the event's at latitude on the Greenwich
// meridian, degrees, from a Sun-and-Moon query at jd.
double AboveEvent(DayAlmanac& a, bool moon, double eventDegrees, double latitude, double jd) {
  const AlmanacResults& r = a.sunAndMoon(jd);
  const BodyNumber body = moon ? kMoon : kSun;
  const double phi = Radians(latitude), delta = Radians(r.bodies.declinationDegrees[body]);
  const double h =
      Degrees(std::asin(std::sin(phi) * std::sin(delta) +
                        std::cos(phi) * std::cos(delta) * std::cos(Radians(a.gha(r, body, jd)))));
  // The Moon's upper limb on the horizon: refraction 34', its HP and SD now.
  const double h0 = moon ? -34.0 / 60 + r.moonHorizontalParallaxDegrees - r.moonSemidiameterDegrees
                         : eventDegrees;
  return h - h0;
}

// Whether f goes from below to above zero (rising) or the other way within
// the minute of the time shown.
void ExpectCrossingAt(const std::function<double(double)>& f, double jd, bool rising,
                      const std::string& what) {
  const double before = f(jd - kMinuteSlackDays), after = f(jd + kMinuteSlackDays);
  EXPECT_TRUE(rising ? (before < 0 && after >= 0) : (before >= 0 && after < 0))
      << what << ": " << before << " then " << after;
}

// The signs of f every ten minutes of the day.
std::vector<bool> AboveThroughTheDay(const std::function<double(double)>& f, double midnight) {
  std::vector<bool> above;
  for (int k = 0; k <= 144; ++k) above.push_back(f(midnight + k / 144.0) >= 0);
  return above;
}

// An upper passage across the meridian of Greenwich within the minute shown:
// the GHA runs through 360 there.
void ExpectPassageAt(const std::function<double(double)>& gha, double jd, double target,
                     const std::string& what) {
  const double before = AngleDifference(gha(jd - kMinuteSlackDays), target);
  const double after = AngleDifference(gha(jd + kMinuteSlackDays), target);
  EXPECT_TRUE(before < 0 && after >= 0) << what << ": " << before << " then " << after;
}

TEST(PagesAgainstTheAlmanac, EveryNumberOfTwentyDaysFrom1800To2199) {
  PageAlmanac pages{{".", SEXTAVO_SOURCE_DATA_DIR}, {}};
  pages.files.workingDirectory = "/nonexistent-sextavo-pages";  // no planet file here
  for (const CalendarDate& date : kDates) {
    const std::string day = LongDateText(date);
    SCOPED_TRACE(day);
    const std::vector<PrintedPage> text = DayPages(ComputePageDay(date, pages));
    ASSERT_EQ(text.size(), 3u);
    const PrintedPage &planets = text[0], &sunMoon = text[1], &events = text[2];
    DayAlmanac a(date);
    const double midnight = a.midnight(), noon = midnight + 0.5;

    // 12h: the stars, the planets' magnitudes, the semidiameters, the Moon's
    // illumination and elongation.
    AlmanacResults atNoon = a.full(noon);
    const bool outer = atNoon.outerPlanetsAvailable;
    ASSERT_TRUE(outer);
    const BodyNumber planetBodies[] = {kVenus, kMars, kJupiter, kSaturn};
    for (int g = 0; g < 4; ++g) {
      const int column = layout::PlanetColumn(g);
      EXPECT_NEAR(ReadNumber(Cut(planets[2], column + 13, 4)),
                  atNoon.planetMagnitude[planetBodies[g] - 190], kHalfTenth)
          << "magnitude " << g;
    }
    int starsSeen = 0;
    for (int i = 0; i < layout::kStarRows; ++i) {
      for (int half = 0; half < 2; ++half) {
        const std::string& line = sunMoon[static_cast<std::size_t>(layout::kFirstStarLine + i)];
        const int offset = layout::kStarHalf * half;
        const std::string number = Cut(line, offset + 1, 3);
        if (number.empty()) continue;
        const int body = std::stoi(number);
        EXPECT_NEAR(AngleDifference(ReadHourAngle(Cut(line, offset + 21, 8)),
                                    atNoon.bodies.shaDegrees[body]),
                    0, kHalfTenthArcmin)
            << "SHA of star " << body;
        EXPECT_NEAR(ReadDeclination(Cut(line, offset + 30, 8)),
                    atNoon.bodies.declinationDegrees[body], kHalfTenthArcmin)
            << "declination of star " << body;
        ++starsSeen;
      }
    }
    EXPECT_EQ(starsSeen, 57);
    const double sunSd = Degrees(atNoon.sunSemidiameterRadians) * 60;
    const double moonSd = atNoon.moonSemidiameterDegrees * 60;
    const double illuminated = atNoon.moonIlluminatedPercent;
    const double equationOfTimeNoon = atNoon.equationOfTimeMinutes;

    // The hours: every place, the Moon's v, d and HP.
    struct Hour {
      double aries = 0;
      std::array<double, 4> gha{}, dec{};
      double sunGha = 0, sunDec = 0, moonGha = 0, moonDec = 0, moonHp = 0, eot = 0;
    };
    std::array<Hour, 25> hours{};
    for (int h = 0; h <= 24; ++h) {
      const double jd = midnight + h / 24.0;
      const AlmanacResults& r = a.full(jd);
      Hour& x = hours[h];
      x.aries = a.aries(jd);
      for (int g = 0; g < 4; ++g) {
        x.gha[g] = a.gha(r, planetBodies[g], jd);
        x.dec[g] = r.bodies.declinationDegrees[planetBodies[g]];
      }
      x.sunGha = a.gha(r, kSun, jd);
      x.sunDec = r.bodies.declinationDegrees[kSun];
      x.moonGha = a.gha(r, kMoon, jd);
      x.moonDec = r.bodies.declinationDegrees[kMoon];
      x.moonHp = r.moonHorizontalParallaxDegrees;
      x.eot = r.equationOfTimeMinutes;
    }
    for (int h = 0; h < 24; ++h) {
      SCOPED_TRACE("hour " + std::to_string(h));
      const Hour &x = hours[h], &next = hours[h + 1];
      const std::string& p = planets[static_cast<std::size_t>(layout::PlanetHourLine(h))];
      ASSERT_EQ(std::stoi(Cut(p, 1, 2)), h);
      for (int g = 0; g < 4; ++g) {
        const int column = layout::PlanetColumn(g);
        EXPECT_NEAR(AngleDifference(ReadHourAngle(Cut(p, column, 8)), x.gha[g]), 0,
                    kHalfTenthArcmin);
        EXPECT_NEAR(ReadDeclination(Cut(p, column + 9, 8)), x.dec[g], kHalfTenthArcmin);
      }
      const std::string& s = sunMoon[static_cast<std::size_t>(layout::SunMoonHourLine(h))];
      ASSERT_EQ(std::stoi(Cut(s, 1, 2)), h);
      EXPECT_NEAR(AngleDifference(ReadHourAngle(Cut(s, 5, 8)), x.aries), 0, kHalfTenthArcmin);
      EXPECT_NEAR(AngleDifference(ReadHourAngle(Cut(s, 15, 8)), x.sunGha), 0, kHalfTenthArcmin);
      EXPECT_NEAR(ReadDeclination(Cut(s, 24, 8)), x.sunDec, kHalfTenthArcmin);
      EXPECT_NEAR(AngleDifference(ReadHourAngle(Cut(s, 34, 8)), x.moonGha), 0, kHalfTenthArcmin);
      const double v = (Normalize360(next.moonGha - x.moonGha) - (14 + 19.0 / 60)) * 60;
      EXPECT_NEAR(ReadNumber(Cut(s, 43, 4)), v, kHalfTenth) << "v";
      EXPECT_NEAR(ReadDeclination(Cut(s, 48, 8)), x.moonDec, kHalfTenthArcmin);
      EXPECT_NEAR(ReadNumber(Cut(s, 57, 4)), std::fabs(next.moonDec - x.moonDec) * 60, kHalfTenth)
          << "d";
      EXPECT_NEAR(ReadNumber(Cut(s, 62, 4)), x.moonHp * 60, kHalfTenth) << "HP";
    }

    // The planets' v and d for the day: the mean change per hour, over 15
    // degrees of GHA; and their meridian passages.
    const std::string& vd = planets[layout::kPlanetVdLine];
    const std::string& passes = planets[layout::kPlanetPassLine];
    for (int g = 0; g < 4; ++g) {
      const int column = layout::PlanetColumn(g);
      double advance = 0;
      for (int h = 0; h < 24; ++h) advance += Normalize360(hours[h + 1].gha[g] - hours[h].gha[g]);
      EXPECT_NEAR(ReadNumber(Cut(vd, column + 1, 5)), (advance / 24 - 15) * 60, kHalfTenth);
      EXPECT_NEAR(ReadNumber(Cut(vd, column + 9, 5)),
                  std::fabs(hours[24].dec[g] - hours[0].dec[g]) / 24 * 60, kHalfTenth);
      const std::optional<double> pass = ReadTime(Cut(passes, column + 11, 5));
      ASSERT_TRUE(pass.has_value()) << "a planet passes the meridian every day here";
      const BodyNumber body = planetBodies[g];
      ExpectPassageAt([&](double jd) { return a.gha(a.full(jd), body, jd); }, midnight + *pass / 24,
                      0, "meridian passage of planet " + std::to_string(body));
    }

    // The Sun's, the Moon's and Aries' day.
    std::smatch m;
    const std::regex sunLine(
        R"(^SUN +SD +([0-9.]+) +d +([0-9.]+) +Eqn\. of Time 00h +([-+]\d+)m(\d\d)s 12h +([-+]\d+)m(\d\d)s +Mer\. Pass\. (\S+)$)");
    ASSERT_TRUE(std::regex_match(events[layout::kSunLine], m, sunLine)) << events[layout::kSunLine];
    EXPECT_NEAR(std::stod(m[1]), sunSd, kHalfTenth);
    EXPECT_NEAR(std::stod(m[2]), std::fabs(hours[24].sunDec - hours[0].sunDec) / 24 * 60,
                kHalfTenth);
    const auto seconds = [](const std::string& minutes, const std::string& secs) {
      const double s = std::fabs(std::stod(minutes)) * 60 + std::stod(secs);
      return minutes[0] == '-' ? -s : s;
    };
    EXPECT_NEAR(seconds(m[3], m[4]), hours[0].eot * 60, 0.5 + 1e-6);
    EXPECT_NEAR(seconds(m[5], m[6]), equationOfTimeNoon * 60, 0.5 + 1e-6);
    ExpectPassageAt([&](double jd) { return a.gha(a.sunAndMoon(jd), kSun, jd); },
                    midnight + *ReadTime(m[7]) / 24, 0, "the Sun's meridian passage");

    const std::regex moonLine(
        R"(^MOON +SD +([0-9.]+) +Age +([0-9.]+) d +(\d+)% illuminated +Mer\. Pass\. Upper (\S+) Lower (\S+)$)");
    ASSERT_TRUE(std::regex_match(events[layout::kMoonLine], m, moonLine))
        << events[layout::kMoonLine];
    EXPECT_NEAR(std::stod(m[1]), moonSd, kHalfTenth);
    EXPECT_EQ(std::stod(m[3]), illuminated);
    // The age: the elongation from the Sun passes 0 within the 0.1 day shown.
    const double newMoon = noon - std::stod(m[2]);
    const auto elongation = [&](double jd) {
      double e = NormalizeTwoPi(a.sunAndMoon(jd).moonSunElongationRadians);
      return e > kPi ? e - kTwoPi : e;
    };
    EXPECT_LT(elongation(newMoon - 0.05 - 1e-4), 0) << "age";
    EXPECT_GE(elongation(newMoon + 0.05 + 1e-4), 0) << "age";
    for (int lower = 0; lower < 2; ++lower) {
      std::string mark;
      const std::optional<double> pass = ReadTime(m[4 + lower], &mark);
      const auto moonGha = [&](double jd) { return a.gha(a.sunAndMoon(jd), kMoon, jd); };
      if (pass) {
        ExpectPassageAt(moonGha, midnight + *pass / 24, lower ? 180 : 0, "the Moon's passage");
      } else {
        // No passage this day: its hour angle never runs through the target.
        EXPECT_EQ(mark, kNotThisDayMark);
        EXPECT_GT(AngleDifference(moonGha(midnight), lower ? 180 : 0), 0);
        EXPECT_LT(AngleDifference(moonGha(midnight + 1), lower ? 180 : 0), 0);
      }
    }
    const std::optional<double> ariesPass = ReadTime(Cut(events[layout::kAriesLine], 73, 5));
    ASSERT_TRUE(ariesPass.has_value());
    ExpectPassageAt([&](double jd) { return a.aries(jd); }, midnight + *ariesPass / 24, 0, "Aries");

    // The table of twilights, risings and settings.
    struct Column {
      bool moon;
      double degrees;
      bool rising;
    };
    const Column columns[] = {{false, -12, true},        {false, -6, true},
                              {false, -50.0 / 60, true}, {false, -50.0 / 60, false},
                              {false, -6, false},        {false, -12, false},
                              {true, 0, true},           {true, 0, false}};
    for (std::size_t k = 0; k < kPageLatitudes.size(); ++k) {
      const double latitude = kPageLatitudes[k];
      const std::string& row =
          events[static_cast<std::size_t>(layout::LatitudeLine(static_cast<int>(k)))];
      for (int e = 0; e < 8; ++e) {
        const Column& c = columns[e];
        const std::string what =
            "latitude " + std::to_string(latitude) + ", column " + std::to_string(e);
        const auto f = [&](double jd) { return AboveEvent(a, c.moon, c.degrees, latitude, jd); };
        std::string mark;
        const std::optional<double> time = ReadTime(Cut(row, layout::kEventColumns[e], 5), &mark);
        if (time) {
          ExpectCrossingAt(f, midnight + *time / 24, c.rising, what);
          continue;
        }
        const std::vector<bool> above = AboveThroughTheDay(f, midnight);
        const bool allAbove = std::all_of(above.begin(), above.end(), [](bool b) { return b; });
        const bool allBelow = std::none_of(above.begin(), above.end(), [](bool b) { return b; });
        if (mark == kAboveAllDayMark) {
          // The Sun's columns: the Sun above the horizon all day.
          const std::function<double(double)> horizon = [&](double jd) {
            return AboveEvent(a, c.moon, -50.0 / 60, latitude, jd);
          };
          const std::vector<bool> up = AboveThroughTheDay(horizon, midnight);
          EXPECT_TRUE(std::all_of(up.begin(), up.end(), [](bool b) { return b; })) << what;
        } else if (mark == kTwilightAllNightMark) {
          EXPECT_FALSE(c.moon) << what;
          EXPECT_TRUE(allAbove) << what;
        } else if (mark == kBelowAllDayMark) {
          EXPECT_TRUE(allBelow) << what;
        } else {
          // Not this day: no crossing of this sense in the day's altitudes.
          for (std::size_t i = 0; i + 1 < above.size(); ++i) {
            EXPECT_FALSE(above[i] != above[i + 1] && above[i + 1] == c.rising)
                << what << " at " << i;
          }
          EXPECT_FALSE(allAbove || allBelow) << what;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sextavo
