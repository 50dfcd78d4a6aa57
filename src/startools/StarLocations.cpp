#include "startools/StarLocations.h"

#include <optional>
#include <utility>

#include "shell/Console.h"
#include "shell/Pager.h"
#include "sights/SightSeries.h"
#include "startools/HeaderProblemLine.h"
#include "startools/PrinterRecovery.h"
#include "startools/PrintingNews.h"
#include "startools/StarList.h"
#include "startools/StarListPrintout.h"
#include "starup/PlanetFile.h"

namespace sextavo {

namespace {

constexpr int kRowsPerPage = 17;
constexpr int kLastPage = 11;
constexpr int kViewportTop = 7;
constexpr int kViewportBottom = 24;

constexpr const char* kHelp = "Use PgUp/PgDn keys to scroll, press <P> for hardcopy, <X> to exit.";
constexpr int kHelpColumn = 6;

// Writes text on the help row below the list in place of what was there.
void HelpRow(Screen& screen, std::string text) {
  WriteHelpRow(screen, kHelpColumn, std::move(text));
}

// The list printed, with the help row telling what is going on.
int PrintWithNews(Navigator& n, const StarList& list) {
  return PrintWithNews(n.platform, kHelpColumn, "star list", [&](const PrinterNamed& named) {
    return PrintStarList(n.platform.printer, list, n.almanac.results.bodies, named);
  });
}

void FixedHeader(Navigator& n, const StarList& list) {
  Screen& screen = n.screen;
  // A year without planet data (or a star cache that could not be written):
  // the almanac's own line, once, on the empty row under the title.
  const std::string problem = HeaderProblemLine(
      n.almanac.messages, static_cast<std::int16_t>(YearNumber(list.date)), "     ");
  if (!problem.empty()) {
    screen.locate(2, 1);
    screen.write(problem);
  }
  screen.locate(3, 12);
  screen.write(DateText(list));
  WriteAt(screen, 36, UtcTimeText(list));
  screen.locate(4, 12);
  screen.write(DrLatitudeText(list));
  WriteAt(screen, 36, DrLongitudeText(list));
  screen.locate(6, 9);
  screen.write("BN");
  WriteAt(screen, 18, "Star ID");
  WriteAt(screen, 29, "Constell./Comm. Name");
  WriteAt(screen, 51, "Altitude");
  WriteAt(screen, 62, "Azimuth");
  HelpRow(screen, kHelp);
}

// Clears the viewport and writes the rows of page (17 bodies; page 11 is 188
// to 200). 197 to 199 show the zero altitude and azimuth the list gave them.
void ShowPage(Navigator& n, const StarList& list, int page) {
  Screen& screen = n.screen;
  screen.clear();
  for (int i = 1; i <= kRowsPerPage; ++i) {
    int body = kRowsPerPage * page + i;
    if (body > kSun) break;
    screen.write(StarListRow(list, n.almanac.results.bodies, body));
    screen.endLine();
  }
}

// The list, paged, until it ends: "X" (kExit), a failed printout that the
// navigator takes up again (kRestart) or gives up (kEndProgram).
PagerEnd ShowList(Navigator& n) {
  Screen& screen = n.screen;
  screen.resetViewport();
  screen.clear();
  screen.locate(1, 30);
  screen.write("STARLOCATIONS");
  screen.endLine();
  const StarList list =
      ComputeStarList(StarListMomentOf(n.work), n.almanac.results, n.almanac.caches.starDirections);
  FixedHeader(n, list);
  screen.setViewport(kViewportTop, kViewportBottom);
  ShowPage(n, list, 0);
  // The help row says that a printout was sent until the next key.
  bool helpRowTellsOfAPrintout = false;
  Pager pager;
  pager.hasPage = [](int page) { return page <= kLastPage; };
  pager.showPage = [&](int page) { ShowPage(n, list, page); };
  pager.print = [&](int) -> std::optional<PagerEnd> {
    const int code = PrintWithNews(n, list);
    if (code != printer_code::kOk) {
      return PrinterRecoveryScreen(n.platform, code) ? PagerEnd::kRestart : PagerEnd::kEndProgram;
    }
    helpRowTellsOfAPrintout = true;
    return std::nullopt;
  };
  pager.eachKey = [&](const std::string&) {
    if (!helpRowTellsOfAPrintout) return;
    HelpRow(screen, kHelp);
    helpRowTellsOfAPrintout = false;
  };
  const PagerEnd end = RunPager(n.platform, pager);
  if (end == PagerEnd::kExit) screen.resetViewport();
  return end;
}

}  // namespace

StarListMoment StarListMomentOf(const SightWork& w) {
  return {w.date, w.utHours, w.midnightJulianDay, w.drLatitudeDegrees, w.drLongitudeDegrees};
}

bool RunStarLocations(Navigator& n) {
  SightHeader(n);
  DateTimeStep(n);
  DrEntryStep(n);
  for (;;) {
    switch (ShowList(n)) {
      case PagerEnd::kExit:
        return true;
      case PagerEnd::kEndProgram:
        return false;
      case PagerEnd::kRestart:
        break;
    }
  }
}

}  // namespace sextavo
