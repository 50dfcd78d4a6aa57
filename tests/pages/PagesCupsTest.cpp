// A week of almanac pages printed through the real printer back end and a
// print scheduler of the test's own, read back from its queue: the bytes as
// laid out, a form feed after every printed page (so between the days), and
// the job listed under the pages' name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrivateCupsScheduler.h"
#include "Program.h"
#include "ScriptedConsole.h"
#include "pages/PageComputation.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "platform/CupsPrinter.h"

namespace sextavo {
namespace {

using testing::PrivateCupsScheduler;
using testing::ScriptedConsole;

TEST(PagesOnTheFileQueue, AWeekReadBackWithAFormFeedBetweenThePagesAndTheDays) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));

  CupsPrinter printer;
  ScriptedConsole c;  // 7 March 2024 by the computer's calendar
  c.platform.printer = &printer;
  c.keyboard.key("a").key("y").line("7").key("p");
  EXPECT_FALSE(c.run(RunProgram)) << "back at the output choice";
  EXPECT_EQ(c.row(7), "     7 days sent to the printer.");
  const std::string paper = cups.waitForOutput("lpt1");

  PageAlmanac almanac{{c.platform.files.workingDirectory, SEXTAVO_SOURCE_DATA_DIR}, {}};
  std::string expected;
  std::vector<CalendarDate> dates;
  CalendarDate date = DateOfNumbers(2024, 3, 7);
  for (int k = 0; k < 7; ++k, date = DaysAfter(date, 1)) {
    dates.push_back(date);
    AppendPagesText(ComputePageDay(date, almanac), k == 0, expected);
  }
  EXPECT_EQ(paper, expected);

  // Cut at the form feeds: three printed pages a day, each day's first page
  // on a sheet of its own that starts with the day's date and the planets;
  // no form feed after the last page (it would eject an empty sheet).
  std::vector<std::string> sheets;
  std::size_t start = 0;
  for (std::size_t ff = paper.find("\f\n"); ff != std::string::npos;
       ff = paper.find("\f\n", start)) {
    sheets.push_back(paper.substr(start, ff - start));
    start = ff + 2;
  }
  sheets.push_back(paper.substr(start));
  ASSERT_EQ(sheets.size(), 21u);
  EXPECT_NE(paper.find_last_not_of('\n'), paper.rfind('\f'));
  for (std::size_t k = 0; k < sheets.size(); ++k) {
    const std::string heading = LongDateText(dates[k / 3]);
    EXPECT_EQ(sheets[k].substr(0, heading.size()), heading) << "sheet " << k;
    const std::string firstLine = sheets[k].substr(0, sheets[k].find('\n'));
    const char* what[] = {"PLANETS", "ARIES, SUN, MOON AND STARS",
                          "SUN AND MOON: TWILIGHT, RISING, SETTING"};
    EXPECT_EQ(firstLine.substr(firstLine.size() - std::string(what[k % 3]).size()), what[k % 3]);
  }
  EXPECT_EQ(cups.jobNames(),
            std::vector<std::string>{"Sextavo almanac pages / almanac-20240307-007.txt"});
}

}  // namespace
}  // namespace sextavo
