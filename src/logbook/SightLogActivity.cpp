/*
 * Runs the sight log screen. The log is read once into a ShownLog, and the list, the own-error
 * page and the errors drawing all work from that snapshot, while an export goes back to the log's
 * path. The pager drives the keys through callbacks that share the snapshot and one notice text.
 * That text starts as whatever reading the log had to tell and is later replaced by the outcome of
 * an export.
 */
#include "logbook/SightLogActivity.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "logbook/ErrorsPlotOfLog.h"
#include "logbook/SightLogPages.h"
#include "plotting/ErrorsDrawing.h"
#include "shell/Console.h"
#include "shell/Pager.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogExport.h"
#include "sights/LearnedErrors.h"
#include "sights/SightLogging.h"

namespace sextavo {

namespace {

constexpr int kNoticeRow = 22;  // what became of an export, or of a damaged log
constexpr int kHelpRow = 24;

// The log as the screen shows it: every sight newest first, the errors of
// those at known positions, and the line to tell (a damaged log moved aside,
// or one that cannot be read).
struct ShownLog {
  std::vector<LoggedSight> newestFirst;
  std::vector<ErrorSample> samples;
  PersonalErrors errors;
  int withKnownPosition = 0;
  std::string notice;
};

ShownLog ReadShownLog(const Navigator& n) {
  ShownLog shown;
  const std::filesystem::path path = SightLogPath(n);
  std::error_code error;
  // This overload does not throw: a path that cannot be checked counts as absent, and the list is
  // then empty without a notice.
  if (!std::filesystem::exists(path, error)) return shown;
  // Opened to store: a damaged log is moved aside as the sight screens do.
  FileResult<SightLog> log = SightLog::Open(path);
  if (!log) {
    shown.notice = log.text();
    return shown;
  }
  // A log that opened can still bring a note, such as that of a damaged one moved aside. A failure
  // to read the sights replaces it.
  shown.notice = log.value().note();
  FileResult<std::vector<LoggedSight>> sights = log.value().sights();
  if (!sights) {
    shown.notice = sights.text();
    return shown;
  }
  // Moved before the steps below, which all work on shown.newestFirst; sights must not be read
  // after this.
  shown.newestFirst = std::move(sights.value());
  shown.samples = ErrorSamplesOf(shown.newestFirst);
  shown.errors = SummarisePersonalErrors(shown.samples);
  for (const LoggedSight& s : shown.newestFirst) shown.withKnownPosition += s.known.has_value();
  return shown;
}

void WriteNotice(Screen& screen, const std::string& notice) {
  if (notice.empty()) return;
  screen.locate(kNoticeRow, 1);
  WrappedLines(screen, "  ", notice);
}

void DrawList(Navigator& n, const ShownLog& log, int page, const std::string& notice) {
  Screen& screen = n.screen;
  screen.clear();
  DrawSightListPage(screen, log.newestFirst, page, log.withKnownPosition);
  WriteNotice(screen, notice);
  // Written after the notice, so that a notice wrapping past row 23 cannot cover the help.
  TextAt(screen, kHelpRow, 1,
         "  PgUp/PgDn pages  <O> own error  <V> errors drawn  <E> export  <X> exit");
  // Pages count from 0 in the code and from 1 on the screen. A log that fits on one page shows no
  // number.
  if (log.newestFirst.size() > static_cast<std::size_t>(kSightsPerPage)) {
    TextAt(screen, 25, 3,
           "Page " + std::to_string(page + 1) + " of " +
               std::to_string(SightListPages(log.newestFirst.size())));
  }
}

// "E": both files written, their names (or why not) told.
std::string Export(const Navigator& n, std::string_view creator) {
  const SightLogExport done = ExportSightLog(SightLogPath(n), n.platform.files.workingDirectory,
                                             std::time(nullptr), creator);
  // Each file is told by its own result, so one can be reported as written although the other
  // failed.
  auto told = [](const std::filesystem::path& file, const FileResult<>& written) {
    return written ? "Written: " + file.filename().string() + "."
                   : file.filename().string() + " not written: " + written.text();
  };
  return told(done.csv, done.csvWritten) + " " + told(done.gpx, done.gpxWritten);
}

}  // namespace

void RunSightLog(Navigator& n, std::string_view creator) {
  const ShownLog log = ReadShownLog(n);
  // A copy, because the snapshot is const while the keys clear and replace this text. The
  // callbacks hold it by reference.
  std::string notice = log.notice;
  Pager pager;
  pager.hasPage = [&](int page) { return page < SightListPages(log.newestFirst.size()); };
  pager.showPage = [&](int page) { DrawList(n, log, page, notice); };
  // Emptied so that the next redraw of the list does not repeat an old notice.
  pager.eachKey = [&](const std::string&) { notice.clear(); };
  pager.otherKey = [&](const std::string& key, int& page) -> std::optional<PagerEnd> {
    if (key == "o" || key == "O") {
      n.screen.clear();
      DrawPersonalErrors(n.screen, log.errors, log.withKnownPosition);
      TextAt(n.screen, 25, 3, "Press any key for the list.");
      WaitForAnyKey(n.platform);
    } else if (key == "v" || key == "V") {
      n.screen.clear();
      ShowErrorsDrawing(n.platform, ErrorsPlotOf(log.samples, log.errors));
    } else if (key == "e" || key == "E") {
      notice = Export(n, creator);
    } else {
      return std::nullopt;
    }
    // The three handled keys come here: O and V have replaced the list on the screen, and E has
    // changed the notice. Other keys return above without a redraw.
    DrawList(n, log, page, notice);
    return std::nullopt;
  };
  DrawList(n, log, 0, notice);
  RunPager(n.platform, pager);
}

}  // namespace sextavo
