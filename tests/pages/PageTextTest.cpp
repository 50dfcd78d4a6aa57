// The layout of the day's pages: within 80 columns and a printed page's
// lines, three pages a day each followed by a form feed, the number forms
// (no minute shown as 60), the marks of the table in the seasons that need
// them, and a year without planet files.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PagesTestSupport.h"
#include "ScriptedConsole.h"
#include "pages/PageComputation.h"
#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

using testing::Cut;
namespace layout = testing::layout;

// The first directory does not exist, so planet files can come only from the source data
// directory, whatever the machine running the test holds.
PageAlmanac Pages() { return {{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}}; }

// The heading of a day's pages names its weekday as the calendar has it
// (Python's datetime.date.weekday): over the ends of centuries, leap days
// and the pages' span.
TEST(PageDates, TheLongDateNamesTheDayItsMonthAndItsWeekday) {
  const struct {
    CalendarDate date;
    const char* text;
  } cases[] = {
      {DateOfNumbers(1800, 1, 1), "1800 JANUARY 1 (WEDNESDAY)"},
      {DateOfNumbers(1899, 12, 31), "1899 DECEMBER 31 (SUNDAY)"},
      {DateOfNumbers(1900, 2, 28), "1900 FEBRUARY 28 (WEDNESDAY)"},
      {DateOfNumbers(1900, 3, 1), "1900 MARCH 1 (THURSDAY)"},
      {DateOfNumbers(1969, 7, 20), "1969 JULY 20 (SUNDAY)"},
      {DateOfNumbers(2000, 2, 29), "2000 FEBRUARY 29 (TUESDAY)"},
      {DateOfNumbers(2024, 3, 7), "2024 MARCH 7 (THURSDAY)"},
      {DateOfNumbers(2031, 3, 1), "2031 MARCH 1 (SATURDAY)"},
      {DateOfNumbers(2100, 2, 28), "2100 FEBRUARY 28 (SUNDAY)"},
      {DateOfNumbers(2100, 3, 1), "2100 MARCH 1 (MONDAY)"},
      {DateOfNumbers(2199, 12, 31), "2199 DECEMBER 31 (TUESDAY)"},
  };
  for (const auto& c : cases) EXPECT_EQ(LongDateText(c.date), c.text);
}

TEST(PageText, EveryPageFitsEightyColumnsAndAPrintedPage) {
  PageAlmanac almanac = Pages();
  const struct {
    CalendarDate date;
    std::string heading;
  } days[] = {{DateOfNumbers(1800, 1, 1), "1800 JANUARY 1 (WEDNESDAY)"},
              {DateOfNumbers(2024, 6, 21), "2024 JUNE 21 (FRIDAY)"},
              {DateOfNumbers(2031, 12, 22), "2031 DECEMBER 22 (MONDAY)"},
              {DateOfNumbers(2199, 12, 31), "2199 DECEMBER 31 (TUESDAY)"}};
  for (const auto& [date, heading] : days) {
    const std::vector<PrintedPage> pages = DayPages(ComputePageDay(date, almanac));
    ASSERT_EQ(pages.size(), 3u);
    for (const PrintedPage& page : pages) {
      EXPECT_LE(page.size(), static_cast<std::size_t>(kPrintedPageLines));
      EXPECT_EQ(page.front().substr(0, heading.size()), heading);
      for (const std::string& line : page) {
        EXPECT_LT(line.size(), 80u) << line;
        EXPECT_EQ(
            line.find_first_not_of(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                   "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"),
            std::string::npos)
            << "plain ASCII: " << line;
        EXPECT_NE(line.back(), ' ') << line;
      }
    }
  }
}

// The first page of each day names the delta T of its places, to 0.1 s:
// the IERS observed 56.9 s on 1 January 1990; the forecast gives 69.2 s in
// March 2027 and 169.4 s at the end of 2199; the historic table -2.7 s in 1900.
TEST(PageText, TheFirstPageNamesDeltaT) {
  PageAlmanac almanac = Pages();
  const struct {
    CalendarDate date;
    const char* line;
  } cases[] = {{DateOfNumbers(1990, 1, 1), "Delta T  56.9 s"},
               {DateOfNumbers(2027, 3, 15), "Delta T  69.2 s"},
               {DateOfNumbers(2199, 12, 31), "Delta T 169.4 s"},
               {DateOfNumbers(1900, 1, 1), "Delta T  -2.7 s"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DayPages(ComputePageDay(c.date, almanac))[0][1], c.line) << IsoDateText(c.date);
  }
}

TEST(PageText, AFormFeedStandsBetweenThePrintedPagesAndNoneAtTheEnd) {
  PageAlmanac almanac = Pages();
  const PageDay day = ComputePageDay(DateOfNumbers(2024, 3, 7), almanac);
  std::string text;
  AppendPagesText(day, true, text);
  AppendPagesText(day, false, text);
  std::string expected;
  for (int copy = 0; copy < 2; ++copy) {
    for (const PrintedPage& page : DayPages(day)) {
      if (!expected.empty()) expected += "\f\n";
      for (const std::string& line : page) expected += line + "\n";
    }
  }
  EXPECT_EQ(text, expected);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 5);
}

TEST(PageText, NumberFormsRoundToTheLastPlaceAndNeverShowSixtyMinutes) {
  // 359.99999 degrees is 359 59.9994', which rounds to 60.0'; the carry makes 360 degrees, and
  // that wraps to 0.
  EXPECT_EQ(HourAngleText(359.99999), "  0 00.0");
  EXPECT_EQ(HourAngleText(12.999999), " 13 00.0");
  EXPECT_EQ(HourAngleText(-0.5), "359 30.0");
  EXPECT_EQ(HourAngleText(123.25 + 0.04 / 60), "123 15.0");
  EXPECT_EQ(DeclinationText(-7.5), "S 7 30.0");
  EXPECT_EQ(DeclinationText(23.4392911), "N23 26.4");
  // A value that rounds to zero takes N, so the sign must be chosen after rounding; "S 0 00.0" is
  // not expected.
  EXPECT_EQ(DeclinationText(-0.00001), "N 0 00.0");
  EXPECT_EQ(DeclinationText(-23.999999), "S24 00.0");
  EXPECT_EQ(PageTimeText({PageMark::kTime, 5.5}), "05:30");
  EXPECT_EQ(PageTimeText({PageMark::kTime, 6 - 0.2 / 60}), "06:00");
  // 23:59.8 rounds up to 24:00 and is not wrapped to 00:00, which would read as the start of the
  // same day.
  EXPECT_EQ(PageTimeText({PageMark::kTime, 24 - 0.2 / 60}), "24:00");
  EXPECT_EQ(PageTimeText({PageMark::kAboveAllDay, 0}), kAboveAllDayMark);
  EXPECT_EQ(PageTimeText({PageMark::kBelowAllDay, 0}), kBelowAllDayMark);
  EXPECT_EQ(PageTimeText({PageMark::kTwilightAllNight, 0}), kTwilightAllNightMark);
  EXPECT_EQ(PageTimeText({PageMark::kNotThisDay, 0}), kNotThisDayMark);
  EXPECT_EQ(ArcminutesText(0.27, 4), "16.2");
  EXPECT_EQ(ArcminutesText(-0.01, 5), " -0.6");
}

// The table's row of a latitude, as printed.
std::vector<std::string> TableRow(const PrintedPage& page, double latitude) {
  // The latitude is looked up by exact equality, so it must be one of kPageLatitudes; for another
  // value the index would point past the table's rows.
  const auto k =
      std::find(kPageLatitudes.begin(), kPageLatitudes.end(), latitude) - kPageLatitudes.begin();
  const std::string& line =
      page[static_cast<std::size_t>(layout::LatitudeLine(static_cast<int>(k)))];
  std::vector<std::string> cells;
  // The cells run in order of the day: nautical twilight, civil twilight, sunrise, sunset, civil
  // and nautical twilight, then moonrise and moonset.
  for (int column : layout::kEventColumns) cells.push_back(Cut(line, column, 5));
  return cells;
}

TEST(PageText, TheTableMarksTheMidnightSunThePolarNightAndTwilightAllNight) {
  PageAlmanac almanac = Pages();
  const PrintedPage june = DayPages(ComputePageDay(DateOfNumbers(2024, 6, 21), almanac))[2];
  const std::string above(kAboveAllDayMark), below(kBelowAllDayMark), night(kTwilightAllNightMark);
  // 72 N at midsummer: the Sun above the horizon all day, every Sun column.
  const std::vector<std::string> n72 = TableRow(june, 72);
  EXPECT_EQ(std::vector<std::string>(n72.begin(), n72.begin() + 6),
            std::vector<std::string>(6, above));
  // 60 N: the Sun sets, but nautical twilight lasts all night.
  const std::vector<std::string> n60 = TableRow(june, 60);
  EXPECT_EQ(n60[0], night);
  EXPECT_EQ(n60[5], night);
  EXPECT_TRUE(testing::ReadTime(n60[2]).has_value());
  // 50 N: every time there.
  const std::vector<std::string> n50 = TableRow(june, 50);
  for (int e = 0; e < 6; ++e) EXPECT_TRUE(testing::ReadTime(n50[e]).has_value()) << n50[e];
  // 72 N at midwinter: no sunrise, but civil twilight at noon.
  const PrintedPage december = DayPages(ComputePageDay(DateOfNumbers(2024, 12, 21), almanac))[2];
  const std::vector<std::string> winter = TableRow(december, 72);
  EXPECT_EQ(winter[2], below);
  EXPECT_EQ(winter[3], below);
  EXPECT_TRUE(testing::ReadTime(winter[1]).has_value());
  // Each mark is explained once, below the table.
  for (std::string_view mark :
       {kAboveAllDayMark, kBelowAllDayMark, kTwilightAllNightMark, kNotThisDayMark}) {
    int explained = 0;
    for (std::size_t k = static_cast<std::size_t>(layout::LatitudeLine(30)) + 1; k < june.size();
         ++k) {
      const std::string& line = june[k];
      for (std::size_t at = line.find(mark); at != std::string::npos;
           at = line.find(mark, at + 1)) {
        ++explained;
      }
    }
    EXPECT_EQ(explained, 1) << mark;
  }
}

TEST(PageText, AYearWithoutPlanetFilesSaysSoOnceAndLeavesJupiterAndSaturnEmpty) {
  testing::ScratchDirectory empty;  // neither working nor data directory holds a planet file
  PageAlmanac almanac{{empty.path(), empty.path()}, {}};
  const PageDay day = ComputePageDay(DateOfNumbers(2024, 3, 7), almanac);
  EXPECT_FALSE(day.planets[2].placed);
  EXPECT_FALSE(day.planets[3].placed);
  EXPECT_TRUE(day.planets[0].placed && day.planets[1].placed);
  const std::vector<PrintedPage> pages = DayPages(day);
  const std::string message =
      "Jupiter and Saturn are not available for 2024: no planet file yr-2020.dat";
  int seen = 0;
  for (const PrintedPage& page : pages) {
    seen += static_cast<int>(std::count(page.begin(), page.end(), message));
  }
  EXPECT_EQ(seen, 1) << "once on the day's pages, under the planets";
  EXPECT_EQ(pages[0].back(), message);
  const PrintedPage& planets = pages[0];
  EXPECT_EQ(Cut(planets[2], layout::PlanetColumn(2), 17), "JUPITER          ") << "no magnitude";
  // Venus and Mars, then nothing; Mars's GHA that of the almanac's own full
  // query at the hour (in a folder without planet files too), as printed.
  Almanac queried;
  queried.files = {empty.path(), empty.path()};
  queried.writesStarCache = false;
  const double midnight = 2460376.5;  // 2024 March 7, 0h UT
  for (int h = 0; h < 24; ++h) {
    const std::string& line = planets[static_cast<std::size_t>(layout::PlanetHourLine(h))];
    EXPECT_EQ(line.size(), static_cast<std::size_t>(layout::PlanetColumn(1) + 16)) << line;
    QueryAlmanac(midnight + h / 24.0, 2024, QueryScope::kFull, queried);
    const double mars =
        queried.results.bodies.shaDegrees[kMars] + GreenwichHourAngleOfAries(midnight, h);
    EXPECT_NEAR(testing::AngleDifference(
                    testing::ReadHourAngle(Cut(line, layout::PlanetColumn(1), 8)), mars),
                0, testing::kHalfTenthArcmin)
        << "Mars at " << h << "h: " << line;
  }
  EXPECT_EQ(Cut(planets[layout::kPlanetVdLine], layout::PlanetColumn(2), 40), "");
  std::string csv;
  AppendPagesCsv(day, csv);
  EXPECT_EQ(csv.find("JUPITER"), std::string::npos);
  EXPECT_EQ(csv.find("SATURN"), std::string::npos);
  EXPECT_NE(csv.find("\nMARS,193,2024-03-07T00:00:00Z,"), std::string::npos);
}

// The tables of the pages, whose heads a screen that begins within them
// shows again: the heads are the lines that head the columns, and the body
// runs to the table's last row.
TEST(PageText, EachTableKnowsItsHeadsAndItsLastLine) {
  PageAlmanac almanac = Pages();
  const DayText day = DayPagesWithTables(ComputePageDay(DateOfNumbers(2024, 3, 7), almanac));
  ASSERT_EQ(day.tables.size(), 3u);
  const auto starts = [&](int page, std::size_t line) {
    return day.pages[static_cast<std::size_t>(page)][line].substr(0, 10);
  };
  ASSERT_EQ(day.tables[0].size(), 1u);
  const PageTable& planets = day.tables[0][0];
  EXPECT_EQ(planets.headings, 2u);
  EXPECT_EQ(starts(0, planets.firstHeading), "    VENUS ");
  EXPECT_EQ(starts(0, planets.firstHeading + 1), "UT     GHA");
  EXPECT_EQ(day.pages[0][planets.lastLine].substr(4, 10), "Mer. Pass.");
  ASSERT_EQ(day.tables[1].size(), 2u);
  EXPECT_EQ(starts(1, day.tables[1][0].firstHeading), "UT ARIES G");
  EXPECT_EQ(starts(1, day.tables[1][0].lastLine).substr(0, 4), "23  ");
  EXPECT_EQ(starts(1, day.tables[1][1].firstHeading), " BN Star  ");
  EXPECT_EQ(day.tables[1][1].lastLine, day.pages[1].size() - 1);
  ASSERT_EQ(day.tables[2].size(), 1u);
  const PageTable& latitudes = day.tables[2][0];
  EXPECT_EQ(latitudes.headings, 2u);
  EXPECT_EQ(starts(2, latitudes.firstHeading), "        Tw");
  EXPECT_EQ(starts(2, latitudes.firstHeading + 1), "Lat   Naut");
  EXPECT_EQ(starts(2, latitudes.lastLine).substr(0, 3), "S60");
  EXPECT_EQ(day.pages, DayPages(ComputePageDay(DateOfNumbers(2024, 3, 7), almanac)));
}

}  // namespace
}  // namespace sextavo
