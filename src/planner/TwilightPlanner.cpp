#include "planner/TwilightPlanner.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "planner/PlannerPrintout.h"
#include "planner/PlannerText.h"
#include "planner/SkyDrawing.h"
#include "planner/TwilightPlan.h"
#include "plotting/PlottingSheet.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "shell/Pager.h"
#include "sights/LearnedErrors.h"
#include "sights/SightSeries.h"
#include "startools/HeaderProblemLine.h"
#include "startools/PrinterRecovery.h"
#include "startools/PrintingNews.h"

namespace sextavo {

namespace {

constexpr int kTitleColumn = 30;
constexpr int kProblemRow = 2;
constexpr int kTwilightRow = 3;
constexpr int kMomentsRow = 4;  // the clocks' heading, the sight time and the window's ends
constexpr int kFiguresHeadingRow = 8;
constexpr int kBestThreeRow = 9;
constexpr int kBestFourRow = 11;
constexpr int kOwnSetRow = 13;  // its figures, or what was wrong with it, on the row below
constexpr int kHeadingRow = 15;
constexpr int kViewportTop = 16;
constexpr int kViewportBottom = 24;
// One row of the viewport stays free for the line ended after the last.
constexpr int kRowsPerPage = kViewportBottom - kViewportTop;
constexpr int kHelpRow = 25;

constexpr PictureKind kSkyPictures{"sky", "Sky"};

void WriteRows(Screen& screen, int row, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    screen.locate(row++, 1);
    screen.write(line);
  }
}

// The almanac's report of the full query (a year without planet data, a
// star cache not written), on the row under the title.
void WriteAlmanacProblem(Screen& screen, const AlmanacMessages& messages, std::int16_t year) {
  const std::string problem = HeaderProblemLine(messages, year, "  ");
  if (problem.empty()) return;
  screen.locate(kProblemRow, 1);
  screen.write(problem);
}

// Which sigma the ellipses take, on the row under the title when the
// almanac has nothing to report there.
void WriteOwnSigma(Screen& screen, const TwilightPlan& plan) {
  if (screen.trimmedRow(kProblemRow).empty()) {
    screen.locate(kProblemRow, 1);
    screen.write(OwnSigmaLine(plan));
  }
}

// Writes the rows of the list's page in the viewport (cleared first).
void ShowPage(Screen& screen, const TwilightPlan& plan, int page) {
  // Clears the list only, as ShowPlan has set the viewport by then; the rows above it stay.
  screen.clear();
  if (plan.candidates.empty()) {
    screen.write("   No body of magnitude 2.5 or brighter stands from 15 to 70 deg then.");
    return;
  }
  for (int i = 0; i < kRowsPerPage; ++i) {
    // Pages count from 0 and hold 12 rows, so page 1 starts at candidate 12. The last page may end
    // early.
    const auto index = static_cast<std::size_t>(page * kRowsPerPage + i);
    if (index >= plan.candidates.size()) break;
    screen.write(CandidateRow(plan, index));
    screen.endLine();
  }
}

int LastPage(const TwilightPlan& plan) {
  if (plan.candidates.empty()) return 0;
  // The 1 taken off keeps a full last page from being followed by an empty one: 24 candidates give
  // page 1 as the last, 25 give page 2. With no candidates the unsigned subtraction would wrap,
  // hence the return above.
  return static_cast<int>((plan.candidates.size() - 1) / kRowsPerPage);
}

// The whole screen, from a cleared one, with the page of the list.
void ShowPlan(Navigator& n, const TwilightPlan& plan, int page) {
  Screen& screen = n.screen;
  screen.resetViewport();
  screen.clear();
  screen.locate(1, kTitleColumn);
  screen.write("TWILIGHT STAR PLANNER");
  const bool found = plan.moments.course == SightTimeCourse::kFound;
  if (found) {
    WriteAlmanacProblem(screen, n.almanac.messages,
                        static_cast<std::int16_t>(YearNumber(plan.at.date)));
    WriteOwnSigma(screen, plan);
  }
  screen.locate(kTwilightRow, 1);
  screen.write(TwilightLine(plan));
  WriteRows(screen, kMomentsRow, MomentLines(plan));
  screen.locate(kHelpRow, 1);
  if (!found) {
    screen.write("   Press <X> to exit.");
    return;
  }
  screen.write("   Use PgUp/PgDn to scroll, <V> for the sky, <P> for hardcopy, <X> to exit.");
  screen.locate(kFiguresHeadingRow, 1);
  screen.write(SetFiguresHeading(plan));
  WriteRows(screen, kBestThreeRow, BestSetLines(plan, 3));
  WriteRows(screen, kBestFourRow, BestSetLines(plan, 4));
  WriteRows(screen, kOwnSetRow, OwnSetLines(plan));
  screen.locate(kHeadingRow, 1);
  screen.write(CandidateHeading());
  screen.setViewport(kViewportTop, kViewportBottom);
  ShowPage(screen, plan, page);
}

// The plan printed, the help row telling what is going on (from column 4,
// under the key help's text).
int PrintWithNews(Navigator& n, const TwilightPlan& plan) {
  return PrintWithNews(n.platform, 4, "plan", [&](const PrinterNamed& named) {
    return PrintTwilightPlan(n.platform.printer, plan, named);
  });
}

void ShowSky(Platform& platform, const TwilightPlan& plan) {
  CanvasDrawing drawing;
  drawing.pictures = kSkyPictures;
  drawing.windowTitle = kSkyWindowTitle;
  drawing.cannotShow = "The sky cannot be shown on this display. Press any key.";
  drawing.inItsWindow = "The sky is drawn in its own window: Enter there or here closes it.";
  drawing.closingHint = "<S> to save";
  drawing.draw = [&plan](const SheetLayout& layout, Screen& text) {
    return DrawSky(layout, plan, text);
  };
  ShowOnSheetCanvas(platform, drawing);
}

// The indices of the candidates of the body numbers typed ("59,85,163"), or
// why they do not make a set.
struct OwnSetEntry {
  std::vector<std::size_t> members;
  std::string problem;
};

OwnSetEntry ReadOwnSet(const TwilightPlan& plan, const std::string& typed) {
  OwnSetEntry entry;
  std::vector<std::string> fields(1);
  for (char c : typed) {
    if (c == ',') {
      fields.emplace_back();
    } else if (c != ' ') {
      fields.back() += c;
    }
  }
  const std::string count = "Type three or four body numbers of the list, commas between.";
  if (fields.size() < 3 || fields.size() > 4) return {{}, count};
  for (const std::string& field : fields) {
    int body = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), body);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
      return {{}, count};
    }
    std::size_t index = plan.candidates.size();
    for (std::size_t i = 0; i < plan.candidates.size(); ++i) {
      if (plan.candidates[i].body == body) index = i;
    }
    if (index == plan.candidates.size()) {
      return {{}, "Body " + field + " is not in the list at the sight time."};
    }
    if (std::find(entry.members.begin(), entry.members.end(), index) != entry.members.end()) {
      return {{}, "Body " + field + " is typed twice."};
    }
    entry.members.push_back(index);
  }
  return entry;
}

// "O": the navigator's own set typed on the help row, asked again with what
// was wrong on the row under "Own set:" until it is a set or the line is
// empty (the set as it was). Returns whether a set was chosen.
bool AskOwnSet(Navigator& n, TwilightPlan& plan) {
  Screen& screen = n.screen;
  for (;;) {
    screen.locate(kHelpRow, 1);
    screen.write(std::string(Screen::kColumns - 1, ' '));
    screen.locate(kHelpRow, 1);
    const std::string typed =
        ReadLine(n.platform, "   Own set, 3 or 4 body numbers (as 59,85,163): ");
    if (typed.find_first_not_of(' ') == std::string::npos) return false;
    const OwnSetEntry entry = ReadOwnSet(plan, typed);
    if (entry.problem.empty()) {
      plan.ownSet = SetOf(plan.candidates, entry.members, plan.ownSigmas);
      return true;
    }
    screen.locate(kOwnSetRow + 1, 1);
    screen.write(std::string(Screen::kColumns - 1, ' '));
    screen.locate(kOwnSetRow + 1, 5);
    screen.write(entry.problem);
  }
}

}  // namespace

bool RunTwilightPlanner(Navigator& n) {
  SightHeader(n);
  DateStep(n, DateScale::kLocalAtDr);
  DrEntryStep(n);
  ZoneStep(n);
  LineAt(n.screen, 20, "Morning or evening twilight?   (m/e): ");
  const std::string which = WaitForKey(n.platform, {"m", "M", "e", "E"});
  TwilightPlanRequest request;
  request.date = n.work.date;
  request.latitudeDegrees = n.work.drLatitudeDegrees;
  request.longitudeDegrees = n.work.drLongitudeDegrees;
  request.twilight = which == "m" || which == "M" ? Twilight::kMorning : Twilight::kEvening;
  request.zoneDescription = n.work.zoneDescription;
  TwilightPlan plan = PlanTwilight(request, n.almanac, LearnedKindSigmas(n));

  ShowPlan(n, plan, 0);
  // Without a sight time there is nothing but the reason and "X".
  Pager pager;
  pager.hasPage = [](int) { return false; };
  if (plan.moments.course == SightTimeCourse::kFound) {
    pager.hasPage = [&plan](int page) { return page <= LastPage(plan); };
    pager.showPage = [&](int page) { ShowPage(n.screen, plan, page); };
    pager.print = [&](int page) -> std::optional<PagerEnd> {
      const int code = PrintWithNews(n, plan);
      if (code == printer_code::kOk) return std::nullopt;
      if (!PrinterRecoveryScreen(n.platform, code)) return PagerEnd::kEndProgram;
      ShowPlan(n, plan, page);
      return std::nullopt;
    };
    pager.otherKey = [&](const std::string& key, int& page) -> std::optional<PagerEnd> {
      if ((key == "o" || key == "O") && plan.candidates.size() >= 3) {
        AskOwnSet(n, plan);
        ShowPlan(n, plan, page);
      } else if (key == "v" || key == "V") {
        ShowSky(n.platform, plan);
        ShowPlan(n, plan, page);
      }
      return std::nullopt;
    };
  }
  if (RunPager(n.platform, pager) == PagerEnd::kEndProgram) return false;
  n.screen.resetViewport();
  return true;
}

}  // namespace sextavo
