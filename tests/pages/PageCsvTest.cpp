// The CSV file of the pages read back by Debian's /usr/bin/python3 and its
// csv module (tests/pages/read_pages_csv.py): every row parses, every number
// reads back to the very text written (full precision), and every number
// equals what the pages print to their rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "PagesTestSupport.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "pages/PageComputation.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "pages/PagesJob.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::AngleDifference;
using testing::CommandOutput;
using testing::Cut;
using testing::kHalfTenth;
using testing::kHalfTenthArcmin;
using testing::ReadDeclination;
using testing::ReadHourAngle;
using testing::ReadNumber;
namespace layout = testing::layout;

// std::getline yields no cell for the empty text after a final separator, so that cell is added by
// hand: "a,b," gives "a", "b" and "". Without it, rows with an empty last column would come up one
// cell short. An empty line gives no cells.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, separator)) cells.push_back(cell);
  if (!line.empty() && line.back() == separator) cells.push_back("");
  return cells;
}

TEST(PageCsv, ReadsBackIntoPythonsCsvModuleAndEqualsThePages) {
  testing::ScratchDirectory work;
  PageAlmanac almanac{{work.path(), SEXTAVO_SOURCE_DATA_DIR}, {}};
  const PagesRequest request{DateOfNumbers(2031, 2, 27), 3};  // over the end of February
  const PagesFiles files = WritePagesFiles(work.path(), request, almanac, [](int) {});
  ASSERT_TRUE(files.csvWritten.ok());
  const std::string csv = testing::FileText(files.csv);

  bool ok = false;
  // parent_path drops the last part of the fixtures path, so the script is looked for beside that
  // directory.
  const std::string script =
      (std::filesystem::path(SEXTAVO_TEST_FIXTURES).parent_path() / "read_pages_csv.py").string();
  const std::string read =
      CommandOutput("/usr/bin/python3 '" + script + "' '" + files.csv.string() + "'", ok);
  ASSERT_TRUE(ok) << read;
  const std::vector<std::string> rows = testing::TextLines(read);
  const std::vector<std::string> written = testing::TextLines(csv);
  // The script leaves out the header line, so row k of its output pairs with written[k + 1].
  ASSERT_EQ(rows.size() + 1, written.size());
  // A day has 24 hourly rows for each of Aries, four planets, the Sun and the Moon, and one row
  // for each of 57 stars: 168 + 57 = 225, or 675 for three days.
  ASSERT_EQ(rows.size(), 3u * (24 * 7 + 57));

  // The pages of the three days, as printed.
  std::map<std::string, std::vector<PrintedPage>> pages;  // by "YYYY-MM-DD"
  CalendarDate date = request.first;
  // The pages are computed anew with a second almanac, not with the one that wrote the files.
  PageAlmanac again{{work.path(), SEXTAVO_SOURCE_DATA_DIR}, {}};
  for (int k = 0; k < request.days; ++k, date = DaysAfter(date, 1)) {
    // Ten characters and the closing null. The key must equal the first ten characters of a row's
    // time, or pages.at below throws.
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", YearNumber(date), MonthNumber(date),
                  DayNumber(date));
    pages[iso] = DayPages(ComputePageDay(date, again));
  }
  const std::map<std::string, int> planetGroup = {
      {"VENUS", 0}, {"MARS", 1}, {"JUPITER", 2}, {"SATURN", 3}};
  // The keys join day and body, as in "2031-02-27SUN". A missing key starts at zero, and the sums
  // are in arcminutes.
  std::map<std::string, double> vSum,
      dSum;  // planets' and the Sun's hourly changes, by day and body

  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::vector<std::string> cells = Split(rows[k], '|');
    ASSERT_EQ(cells.size(), 11u) << rows[k];
    // Every number reads back to the text written: the shortest form of the
    // double, which Python's repr also gives.
    const std::vector<std::string> raw = Split(written[k + 1], ',');
    // Cells 0 to 2 are text. The script prints "-" for an empty column, hence the substitution.
    for (std::size_t c = 3; c < 11; ++c) {
      EXPECT_EQ(cells[c], raw[c].empty() ? "-" : raw[c]) << written[k + 1];
    }
    const std::string& body = cells[0];
    const std::string day = cells[2].substr(0, 10);
    // In "2031-02-27T05:00:00Z" the hour stands at characters 11 and 12, and the rest must be a
    // whole hour.
    const int hour = std::stoi(cells[2].substr(11, 2));
    ASSERT_EQ(cells[2].substr(13), ":00:00Z");
    const std::vector<PrintedPage>& p = pages.at(day);
    // std::stod throws on "-", so this may be called only for columns that the row's body fills.
    const auto number = [&](int c) { return std::stod(cells[static_cast<std::size_t>(c)]); };
    const std::string what = rows[k];
    // Every row carries the day's delta T, as the first page names it.
    char deltaT[32];
    std::snprintf(deltaT, sizeof deltaT, "Delta T %5.1f s", number(10));
    EXPECT_EQ(p[0][1], deltaT) << what;
    if (body == "ARIES") {
      const std::string& line = p[1][static_cast<std::size_t>(layout::SunMoonHourLine(hour))];
      // Hour angles are compared as angles, since 359.99999 is printed as 0 00.0 and a plain
      // difference would be almost 360.
      EXPECT_NEAR(AngleDifference(number(3), ReadHourAngle(Cut(line, 5, 8))), 0, kHalfTenthArcmin)
          << what;
    } else if (planetGroup.count(body)) {
      const int column = layout::PlanetColumn(planetGroup.at(body));
      const std::string& line = p[0][static_cast<std::size_t>(layout::PlanetHourLine(hour))];
      EXPECT_NEAR(AngleDifference(number(3), ReadHourAngle(Cut(line, column, 8))), 0,
                  kHalfTenthArcmin)
          << what;
      EXPECT_NEAR(number(4), ReadDeclination(Cut(line, column + 9, 8)), kHalfTenthArcmin) << what;
      // The file holds degrees and the pages arcminutes, hence the 60. The signs are kept so that
      // the mean is taken before any absolute value.
      vSum[day + body] += number(6) * 60;
      dSum[day + body] += number(7) * 60;
    } else if (body == "SUN" || body == "MOON") {
      const std::string& line = p[1][static_cast<std::size_t>(layout::SunMoonHourLine(hour))];
      // The Moon's v stands between its hour angle and its declination, so its declination begins
      // 14 columns on, against 9 for the Sun.
      const int column = body == "SUN" ? 15 : 34;
      EXPECT_NEAR(AngleDifference(number(3), ReadHourAngle(Cut(line, column, 8))), 0,
                  kHalfTenthArcmin)
          << what;
      EXPECT_NEAR(number(4), ReadDeclination(Cut(line, column + (body == "SUN" ? 9 : 14), 8)),
                  kHalfTenthArcmin)
          << what;
      const std::string& daily = p[2][body == "SUN" ? layout::kSunLine : layout::kMoonLine];
      // The page prints one value for the day, which is the one at 12h, so the other hours are not
      // compared.
      if (hour == 12) {
        EXPECT_NEAR(number(9) * 60, ReadNumber(Cut(daily, 10, 4)), kHalfTenth) << what;
      }
      if (body == "MOON") {
        EXPECT_NEAR(number(6) * 60, ReadNumber(Cut(line, 43, 4)), kHalfTenth) << what;
        EXPECT_NEAR(std::fabs(number(7)) * 60, ReadNumber(Cut(line, 57, 4)), kHalfTenth) << what;
        EXPECT_NEAR(number(8) * 60, ReadNumber(Cut(line, 62, 4)), kHalfTenth) << what;
      } else {
        EXPECT_EQ(cells[6], "-") << "the Sun has no v";
        dSum[day + body] += number(7) * 60;
      }
    } else {
      // A star, at 12h: its line in either half of the list.
      ASSERT_EQ(hour, 12) << what;
      bool found = false;
      for (int i = 0; i < layout::kStarRows && !found; ++i) {
        for (int half = 0; half < 2 && !found; ++half) {
          const std::string& line = p[1][static_cast<std::size_t>(layout::kFirstStarLine + i)];
          const int offset = layout::kStarHalf * half;
          // An empty place in the list must be passed over before std::stoi, which throws on empty
          // text. Comparing the numbers as integers ignores any padding.
          if (Cut(line, offset + 1, 3).empty() ||
              std::stoi(Cut(line, offset + 1, 3)) != std::stoi(cells[1])) {
            continue;
          }
          found = true;
          EXPECT_EQ(Cut(line, offset + 5, static_cast<int>(body.size())), body) << what;
          // A star's hour angle is in cell 5, not in cell 3 as for the other bodies.
          EXPECT_NEAR(AngleDifference(number(5), ReadHourAngle(Cut(line, offset + 21, 8))), 0,
                      kHalfTenthArcmin)
              << what;
          EXPECT_NEAR(number(4), ReadDeclination(Cut(line, offset + 30, 8)), kHalfTenthArcmin)
              << what;
        }
      }
      // A star whose number is nowhere in the list skips every check above, so its absence has to
      // fail here.
      EXPECT_TRUE(found) << what;
    }
  }
  // The day's v and d on the pages: the means of the hourly ones.
  for (const auto& [day, p] : pages) {
    for (const auto& [body, g] : planetGroup) {
      const std::string& vd = p[0][layout::kPlanetVdLine];
      const int column = layout::PlanetColumn(g);
      EXPECT_NEAR(vSum.at(day + body) / 24, ReadNumber(Cut(vd, column + 1, 5)), kHalfTenth)
          << day << body;
      // The page shows d without its sign: 24 changes of -0.5 sum to -12, whose mean -0.5 is
      // printed as 0.5. The v above keeps its sign.
      EXPECT_NEAR(std::fabs(dSum.at(day + body) / 24), ReadNumber(Cut(vd, column + 9, 5)),
                  kHalfTenth)
          << day << body;
    }
    EXPECT_NEAR(std::fabs(dSum.at(day + "SUN") / 24),
                ReadNumber(Cut(p[2][layout::kSunLine], 17, 4)), kHalfTenth);
  }
}

}  // namespace
}  // namespace sextavo
