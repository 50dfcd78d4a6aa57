// The almanac pages as a navigator meets them: main-menu "A", the entry of
// the first date and the number of days with their guards, the pages paged
// on the screen, sent to the printer (progress, failure and recovery) and
// written to files, typed through the scripted console.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Program.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "pages/AlmanacPages.h"
#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "sightmath/RegisterFile.h"
#include "sights/RegisterOperations.h"

namespace sextavo {
namespace {

using testing::At;
using testing::FileText;
using testing::ScratchDirectory;

// The scripted keyboard that also notes the help row each time a long job
// shows the screen.
class ProgressKeyboard : public ScriptedKeyboard {
 public:
  explicit ProgressKeyboard(const Screen& screen) : screen_(screen) {}
  void showScreen() override { shown.push_back(screen_.trimmedRow(25)); }
  std::vector<std::string> shown;

 private:
  const Screen& screen_;
};

// The program on a scripted keyboard, 7 March 2024 by the computer's
// calendar, a scratch working directory and a printer into memory.
struct PagesConsole {
  PagesConsole() {
    platform.files.workingDirectory = directory.path();
    platform.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
    platform.printer = &printer;
  }
  // Runs the program until it ends (true) or the keys run out (false).
  bool run() {
    try {
      RunProgram(platform);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  std::string row(int r) const { return screen.trimmedRow(r); }
  int find(const std::string& text) const {
    for (int r = 1; r <= Screen::kRows; ++r) {
      if (screen.trimmedRow(r).find(text) != std::string::npos) return r;
    }
    return 0;
  }

  ScratchDirectory directory;
  Screen screen;
  ProgressKeyboard keyboard{screen};
  MemoryPrinter printer;
  FixedCalendar calendar{DateOfNumbers(2024, 3, 7)};
  Platform platform{screen, keyboard, calendar};
};

// The pages of days from date as the pages' own text writer makes them.
std::string PagesText(const CalendarDate& first, int days) {
  PageAlmanac almanac{{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}};
  std::string text;
  CalendarDate date = first;
  for (int k = 0; k < days; ++k, date = DaysAfter(date, 1)) {
    AppendPagesText(ComputePageDay(date, almanac), k == 0, text);
  }
  return text;
}

std::vector<PrintedPage> PagesOf(const CalendarDate& date) {
  PageAlmanac almanac{{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}};
  return DayPages(ComputePageDay(date, almanac));
}

TEST(AlmanacPagesScreen, LetterAStartsItWithTheComputersDateAndTheRegisterLeftAlone) {
  for (const char* key : {"a", "A"}) {
    PagesConsole c;
    SightRegister stored;
    stored.slots[1] = {100.0f, 40, 30, 2460370, 200, -1.5f, 45};
    const std::string file = RegisterFileText(stored);
    testing::WriteFile(c.directory.path() / kRegisterFileName, file);
    c.keyboard.key(key).key("y");
    EXPECT_FALSE(c.run()) << "at the number of days";
    EXPECT_EQ(c.row(3), At(34, "ALMANAC PAGES"));
    EXPECT_EQ(c.row(4), "");
    EXPECT_EQ(c.row(5), At(20, "The present date is  3/ 7/2024"));
    EXPECT_EQ(c.row(6), At(20, "Is this the date to use?  (y/n):"));
    EXPECT_EQ(c.row(7), At(20, "Number of days (1 to 366):"));
    EXPECT_EQ(FileText(c.directory.path() / kRegisterFileName), file);
  }
}

// From the last day of the pages one day is left, and said so.
TEST(AlmanacPagesScreen, OnTheLastDayAtMostOneDayIsLeft) {
  PagesConsole c;
  c.keyboard.key("a").key("n").line("12,31,2199").line("2").line("1");
  EXPECT_FALSE(c.run()) << "at the output";
  const int refused = c.find("The pages end on");
  ASSERT_GT(refused, 0) << c.screen.dump();
  EXPECT_EQ(c.row(refused), "     The pages end on 12/31/2199: at most 1 day from this date.");
  EXPECT_EQ(c.row(refused + 1), At(20, "Number of days (1 to 366): 1"));
}

TEST(AlmanacPagesScreen, ADateOutsideTheYearsAndABadNumberOfDaysAreAskedAgain) {
  PagesConsole c;
  c.keyboard.key("a").key("n").line("1,1,1799");  // 1799: refused
  c.keyboard.key("n").line("12,30,2199");
  c.keyboard.line("abc").line("").line("367").line("99999").line("5").line("2");
  EXPECT_FALSE(c.run()) << "at the output";
  const std::vector<std::string> expected = {
      At(20, "The date used is  1/ 1/1799"),
      std::string(kYearsRefused),
      "",
      At(20, "The present date is  3/ 7/2024"),
      At(20, "Is this the date to use?  (y/n):"),
      "",
      At(20, "UTC date             (mm,dd,yy): 12,30,2199"),
      At(20, "The date used is 12/30/2199"),
      At(20, "Number of days (1 to 366): abc"),
      "Redo from start",
      At(20, "Number of days (1 to 366):"),
      std::string(kDaysRefused),
      At(20, "Number of days (1 to 366): 367"),
      std::string(kDaysRefused),
      At(20, "Number of days (1 to 366): 99999"),
      "Overflow",
      "Redo from start",
      At(20, "Number of days (1 to 366): 5"),
      "     The pages end on 12/31/2199: at most 2 days from this date.",
      At(20, "Number of days (1 to 366): 2"),
      "",
      At(20, std::string(kOutputPrompt)),
  };
  // The screen has scrolled: the lines end at the prompt.
  const int last = c.find(std::string(kOutputPrompt).substr(0, 20));
  ASSERT_GT(last, 0);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const int r = last - static_cast<int>(expected.size() - 1 - k);
    if (r < 1) continue;
    EXPECT_EQ(c.row(r), expected[k].substr(0, expected[k].find_last_not_of(' ') + 1))
        << "row " << r;
  }
}

// The program run afresh with "a", the computer's date, 3 days, "s" and then
// the keys given.
struct Viewed : PagesConsole {
  explicit Viewed(std::initializer_list<std::string_view> keys) {
    keyboard.key("a").key("y").line("3").key("s");
    for (std::string_view k : keys) keyboard.key(k);
    EXPECT_FALSE(run()) << "waits at the pages";
  }
  // Rows 2 to 24 show the printed page from its line `first` on, under
  // the lines `heads` of the table it continues; row 25 the keys.
  void expectShown(const PrintedPage& page, std::size_t first, const std::string& where,
                   std::vector<std::size_t> heads = {}) const {
    std::vector<std::string> shown;
    for (std::size_t h : heads) shown.push_back(page[h]);
    for (std::size_t line = first; shown.size() < 23; ++line) {
      shown.push_back(line < page.size() ? page[line] : "");
    }
    for (int r = 0; r < 23; ++r) {
      EXPECT_EQ(row(2 + r), shown[static_cast<std::size_t>(r)]) << where << " row " << 2 + r;
    }
    EXPECT_EQ(row(25), std::string(kViewerHelp)) << where;
  }
};

TEST(AlmanacPagesScreen, TheScreenPagesThroughTheDaysAndXGoesBackToTheMenu) {
  const std::vector<PrintedPage> first = PagesOf(DateOfNumbers(2024, 3, 7)),
                                 second = PagesOf(DateOfNumbers(2024, 3, 8));
  const auto header = [](int day, int page, int screen, int screens) {
    return "ALMANAC PAGES      Day " + std::to_string(day) + " of 3   page " +
           std::to_string(page) + " of 3, screen " + std::to_string(screen) + " of " +
           std::to_string(screens);
  };
  {
    Viewed v({});
    EXPECT_EQ(v.row(1), header(1, 1, 1, 2));
    v.expectShown(first[0], 0, "first screen");
    EXPECT_EQ(v.row(4).substr(0, 9), "    VENUS") << "the planets' names";
    EXPECT_EQ(v.row(5).substr(0, 10), "UT     GHA") << "the columns' heads";
  }
  {
    Viewed v({keys::kPageDown});
    EXPECT_EQ(v.row(1), header(1, 1, 2, 2));
    // The hourly table goes on under its two lines of heads again: the
    // planets' names (line 2 of the page) and the columns (line 3), then the
    // lines from 23, where the first screen stopped.
    v.expectShown(first[0], 23, "the rest of the first page", {2, 3});
    EXPECT_EQ(v.row(2).substr(0, 9), "    VENUS");
  }
  {
    Viewed v({keys::kPageDown, keys::kPageDown, keys::kPageDown, keys::kPageDown});
    EXPECT_EQ(v.row(1), header(1, 2, 3, 3));
    // The second page: its title and heads (line 1), then 22 lines of the
    // hourly table; the second screen goes on from line 23 under the heads;
    // the third from line 23 + 22 = 45, within the stars, under their heads
    // (line 28: the title, the heads, 24 hours and 2 blank lines before it).
    EXPECT_EQ(first[1][28].substr(0, 8), " BN Star");
    v.expectShown(first[1], 45, "the stars' last rows", {28});
  }
  {
    Viewed v({"n"});
    EXPECT_EQ(v.row(1), header(2, 1, 1, 2));
    v.expectShown(second[0], 0, "the next day");
  }
  {
    // PgUp from a day's first screen goes to the day before's last.
    Viewed v({"n", keys::kPageUp});
    EXPECT_EQ(v.row(1), header(1, 3, 3, 3));
    // The third page's last screen: the table of latitudes goes on under its
    // two lines of heads (lines 6 and 7) with its last row, S60 (line 44:
    // the second screen showed 21 lines from 23), then the marks.
    EXPECT_EQ(first[2][44].substr(0, 3), "S60");
    v.expectShown(first[2], 23 + 21, "the end of the first day", {6, 7});
  }
  {
    // Nothing before the first day, nothing after the last; other keys do nothing.
    Viewed v({"b", keys::kPageUp, keys::kHome, "q", "N", "N", "N"});
    EXPECT_EQ(v.row(1), header(3, 1, 1, 2));
  }
  {
    Viewed v({"N", "N", "B"});
    EXPECT_EQ(v.row(1), header(2, 1, 1, 2));
  }
  {
    Viewed v({"n", "X"});
    EXPECT_EQ(v.row(11), At(17, "(1) Great Circle Sailing"));
    EXPECT_EQ(v.row(24).substr(59), "(A) Almanac Pages");
  }
}

TEST(AlmanacPagesScreen, ThePrinterGetsThePagesWithTheDaysSentShownAsTheyGo) {
  PagesConsole c;
  c.keyboard.key("a").key("y").line("3").key("p");
  EXPECT_FALSE(c.run());
  ASSERT_EQ(c.printer.jobs().size(), 1u);
  EXPECT_EQ(c.printer.jobs()[0], PagesText(DateOfNumbers(2024, 3, 7), 3));
  EXPECT_TRUE(c.printer.misuses().empty());
  const std::vector<std::string> progress(c.keyboard.shown.begin() + 1, c.keyboard.shown.end());
  EXPECT_EQ(progress,
            (std::vector<std::string>{"Day 1 of 3 sent", "Day 2 of 3 sent", "Day 3 of 3 sent"}));
  EXPECT_EQ(c.row(3), At(34, "ALMANAC PAGES"));
  EXPECT_EQ(c.row(5), At(20, "Pages of 3 days, 03/07/2024 to 03/09/2024"));
  EXPECT_EQ(c.row(7), "     3 days sent to the printer.");
  EXPECT_EQ(c.row(9), At(20, std::string(kOutputPrompt)).substr(0, 19 + kOutputPrompt.size() - 1));

  PagesConsole d;
  d.keyboard.key("a").key("y").line("1").key("p").key("x");
  EXPECT_FALSE(d.run()) << "back at the main menu";
  EXPECT_EQ(d.row(4), At(26, "Sextavo Program (V 2.0)"));
}

// A printer that runs out of paper on the 100th line of its first printout,
// and is given paper before the next: the printouts after the first reach
// `paper`.
class PaperOncePrinter : public Printer {
 public:
  int open(const PrintJobName& name) override {
    first_ = !opened_;
    opened_ = true;
    return first_ ? printer_code::kOk : paper.open(name);
  }
  int writeLine(std::string_view text) override {
    if (!first_) return paper.writeLine(text);
    return ++lines_ >= 100 ? printer_code::kOutOfPaper : printer_code::kOk;
  }
  int formFeed() override { return first_ ? printer_code::kOk : paper.formFeed(); }
  int close() override {
    if (!first_) return paper.close();
    first_ = false;
    closedFirst = true;
    return printer_code::kOk;
  }
  MemoryPrinter paper;
  bool closedFirst = false;

 private:
  bool opened_ = false, first_ = false;
  int lines_ = 0;
};

TEST(AlmanacPagesScreen, AFailedPrintoutShowsTheStarListsScreenAndRStartsTheOutputAgain) {
  {
    PagesConsole c;
    PaperOncePrinter printer;
    c.platform.printer = &printer;
    c.keyboard.key("a").key("y").line("2").key("p");
    EXPECT_FALSE(c.run());
    EXPECT_EQ(c.row(4), At(25, "PLEASE CHECK YOUR PRINTER"));
    EXPECT_EQ(c.row(5), At(32, "for paper"));
    EXPECT_EQ(c.row(7), At(27, "Press <R> when ready"));
    EXPECT_TRUE(printer.closedFirst) << "the failed printout was let go";
  }
  {
    PagesConsole c;
    PaperOncePrinter printer;
    c.platform.printer = &printer;
    c.keyboard.key("a").key("y").line("2").key("p").key("R");
    EXPECT_FALSE(c.run());
    EXPECT_EQ(c.row(5), At(20, "Pages of 2 days, 03/07/2024 to 03/08/2024"));
    EXPECT_EQ(c.row(7),
              At(20, std::string(kOutputPrompt)).substr(0, 19 + kOutputPrompt.size() - 1));
    EXPECT_TRUE(printer.paper.jobs().empty());
  }
  {
    PagesConsole c;
    PaperOncePrinter printer;
    c.platform.printer = &printer;
    c.keyboard.key("a").key("y").line("2").key("p").key("R").key("p");
    EXPECT_FALSE(c.run());
    ASSERT_EQ(printer.paper.jobs().size(), 1u);
    EXPECT_EQ(printer.paper.jobs()[0], PagesText(DateOfNumbers(2024, 3, 7), 2));
    EXPECT_EQ(c.row(7), "     2 days sent to the printer.");
  }
  {
    // Any other key at the failure screen ends the program.
    PagesConsole d;
    d.printer.failOn(PrinterOperation::kOpen, printer_code::kDeviceFault);
    d.keyboard.key("a").key("y").line("1").key("p").key("q");
    EXPECT_TRUE(d.run());
    EXPECT_EQ(d.row(4), At(28, "An ERROR occurred."));
  }
}

TEST(AlmanacPagesScreen, FilesAreWrittenWholeAndTheirNamesShown) {
  PagesConsole c;
  c.keyboard.key("a").key("y").line("3").key("f");
  EXPECT_FALSE(c.run());
  const auto text = c.directory.path() / "almanac-20240307-003.txt";
  const auto csv = c.directory.path() / "almanac-20240307-003.csv";
  EXPECT_EQ(FileText(text), PagesText(DateOfNumbers(2024, 3, 7), 3));
  EXPECT_EQ(FileText(csv).substr(0, kPagesCsvHeader.size()), kPagesCsvHeader);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(c.directory.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"almanac-20240307-003.csv", "almanac-20240307-003.txt"}))
      << "no star cache, no temporary file";
  EXPECT_EQ(c.row(7), "     Written: almanac-20240307-003.txt");
  EXPECT_EQ(c.row(8), "     Written: almanac-20240307-003.csv");
  EXPECT_EQ(c.keyboard.shown.back(), "Day 3 of 3 done");

  // A folder that cannot take them: each file's line says why.
  PagesConsole d;
  d.platform.files.workingDirectory = d.directory.path() / "gone";
  d.keyboard.key("a").key("y").line("1").key("F");
  EXPECT_FALSE(d.run());
  EXPECT_EQ(d.row(7),
            "     almanac-20240307-001.txt could not be written: No such file or directory");
  EXPECT_EQ(d.row(8),
            "     almanac-20240307-001.csv could not be written: No such file or directory");
}

}  // namespace
}  // namespace sextavo
