/*
 * Runs the almanac pages activity: it takes a first date and a number of days, then sends that one
 * request to the screen, the printer or files. The request is fixed once entered, and the output
 * loop reuses it together with one PageAlmanac, so a planet file read for one output is at hand
 * for the next. Printing and file writing report each finished day through a JobScreen, and their
 * outcome comes back as text lines shown above the next output prompt.
 */
#include "pages/AlmanacPages.h"

#include <string>
#include <vector>

#include "pages/PageDates.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sights/SightSeries.h"
#include "startools/PrinterRecovery.h"

namespace sextavo {

namespace {

constexpr int kHeadingColumn = 34;
constexpr int kEntryColumn = 20;
constexpr int kHelpRow = 25;

void Heading(Screen& screen) {
  screen.resetViewport();
  screen.clear();
  EndLines(screen, 2);
  LineAt(screen, kHeadingColumn, kPagesHeading);
}

// DateStep leaves its answer in n.work.date, so the date is read from there after each try; the
// loop ends only on a date the pages cover.
CalendarDate EnterFirstDate(Navigator& n) {
  for (;;) {
    DateStep(n, DateScale::kUtc);
    const CalendarDate date = n.work.date;
    if (IsPageDate(date)) return date;
    LineAt(n.screen, 1, kYearsRefused);
  }
}

// The fixed range is tested before the limit set by the first date, so each refusal names the
// limit that was broken. From 30 December 2199, for instance, 3 days would run past the last page
// date.
int EnterDays(Navigator& n, const CalendarDate& first) {
  const int most = MostDaysFrom(first);
  for (;;) {
    n.screen.tab(kEntryColumn);
    const auto days = static_cast<int>(InputNumber(n.platform, kDaysPrompt, NumberKind::kWhole));
    if (days < 1 || days > kMostPageDays) {
      LineAt(n.screen, 1, kDaysRefused);
    } else if (days > most) {
      LineAt(n.screen, 1,
             "     The pages end on " + ShortDateText(kLastPageDate) + ": at most " +
                 std::to_string(most) + (most == 1 ? " day" : " days") + " from this date.");
    } else {
      return days;
    }
  }
}

// The first day counts as one of the days, hence days - 1: 3 days from 30 December end on 1
// January.
std::string RequestLine(const PagesRequest& request) {
  return "Pages of " + std::to_string(request.days) + (request.days == 1 ? " day, " : " days, ") +
         ShortDateText(request.first) + " to " +
         ShortDateText(DaysAfter(request.first, request.days - 1));
}

// The output choice on a screen of its own: the heading, the request, the
// lines the last output left, the prompt.
std::string OutputChoice(Navigator& n, const PagesRequest& request,
                         const std::vector<std::string>& results) {
  Screen& screen = n.screen;
  Heading(screen);
  screen.endLine();
  LineAt(screen, kEntryColumn, RequestLine(request));
  screen.endLine();
  for (const std::string& line : results) LineAt(screen, 1, line);
  if (!results.empty()) screen.endLine();
  screen.tab(kEntryColumn);
  screen.write(kOutputPrompt);
  return WaitForKey(n.platform, {"s", "S", "p", "P", "f", "F", "x", "X"});
}

// The screen of a job that takes a while: what is being done, and the days
// done on the help row, shown as they go.
struct JobScreen {
  JobScreen(Navigator& navigator, const PagesRequest& r, std::string_view what,
            std::string_view done)
      : n(navigator), request(r), doneWord(done) {
    Heading(n.screen);
    n.screen.endLine();
    LineAt(n.screen, kEntryColumn, RequestLine(request));
    n.screen.endLine();
    LineAt(n.screen, kEntryColumn, what);
    // The job starts without waiting for a key, so the screen is shown here, before the first day
    // is done.
    n.platform.keyboard.showScreen();
  }
  // Called with the count of days done. Each call writes over the last at the same place; as the
  // count rises the text never gets shorter, so nothing of the old line is left behind.
  void operator()(int days) {
    Screen& screen = n.screen;
    screen.locate(kHelpRow, 1);
    screen.write("Day " + std::to_string(days) + " of " + std::to_string(request.days) + " " +
                 std::string(doneWord));
    n.platform.keyboard.showScreen();
  }
  // Both references must outlive the job; the caller's navigator and request do.
  Navigator& n;
  const PagesRequest& request;
  std::string_view doneWord;
};

// The files and what became of them, as lines of the output screen.
std::vector<std::string> FileLines(const PagesFiles& files) {
  std::vector<std::string> lines;
  // The pairs hold pointers, so the paths and outcomes are read in place. Each file is reported by
  // itself: one may show its name while the other shows its error text.
  for (const auto& [path, written] :
       {std::pair{&files.text, &files.textWritten}, std::pair{&files.csv, &files.csvWritten}}) {
    lines.push_back(*written ? "     Written: " + path->filename().string()
                             : "     " + written->text());
  }
  return lines;
}

}  // namespace

// False comes only from the printer's recovery screen; both X and the end of the screen pages
// return true.
bool RunAlmanacPages(Navigator& n) {
  Heading(n.screen);
  PagesRequest request;
  request.first = EnterFirstDate(n);
  request.days = EnterDays(n, request.first);
  PageAlmanac almanac{n.almanac.files, {}};

  // The first choice below the entry; after an output, on a screen of its own.
  n.screen.endLine();
  n.screen.tab(kEntryColumn);
  n.screen.write(kOutputPrompt);
  std::string key = WaitForKey(n.platform, {"s", "S", "p", "P", "f", "F", "x", "X"});
  std::vector<std::string> results;
  for (;;) {
    if (key == "x" || key == "X") return true;
    if (key == "s" || key == "S") {
      ShowPagesOnScreen(n.platform, request, almanac);
      return true;
    }
    if (key == "p" || key == "P") {
      JobScreen progress(n, request, "Sending the pages to the printer.", "sent");
      const int code = PrintPages(n.platform.printer, request, almanac, progress);
      if (code != printer_code::kOk) {
        if (!PrinterRecoveryScreen(n.platform, code)) return false;
        // Drops the lines of an earlier output, which would otherwise stand above the prompt after
        // a failed printout.
        results.clear();
      } else {
        results = {"     " + std::to_string(request.days) + (request.days == 1 ? " day" : " days") +
                   " sent to the printer."};
      }
    } else {
      // Of the keys waited for, only f and F reach this branch; a key added to the lists needs its
      // own test above.
      JobScreen progress(n, request, "Writing the pages and their numbers.", "done");
      results =
          FileLines(WritePagesFiles(n.platform.files.workingDirectory, request, almanac, progress));
    }
    key = OutputChoice(n, request, results);
  }
}

}  // namespace sextavo
