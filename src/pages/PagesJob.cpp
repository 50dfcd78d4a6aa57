/*
 * Runs a request of several days through computation and on to the printer or to files.
 * ForEachPageDay is the one loop over the days; its callers pass a function that formats or sends
 * each day and can stop the run. The caller's PageAlmanac serves all days of a run.
 */
#include "pages/PagesJob.h"

#include <algorithm>
#include <cstdio>

#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "platform/AtomicFile.h"

namespace sextavo {

namespace {

// The file's name in the line of a failed write.
FileResult<> Written(const std::filesystem::path& path, FileResult<> written) {
  // A success passes unchanged; a failure gets the file's name in front, as two files are reported
  // side by side.
  if (written) return written;
  return Failed(FileFault::kNotWritten,
                path.filename().string() + " could not be written: " + written.text());
}

}  // namespace

int MostDaysFrom(const CalendarDate& date) {
  // The 1 counts the date itself: 31 December 2199 still allows one day.
  return std::min(kMostPageDays, DaysFrom(date, kLastPageDate) + 1);
}

std::string PagesFileName(const PagesRequest& request, std::string_view extension) {
  char days[8];
  std::snprintf(days, sizeof days, "%03d", request.days);
  return "almanac-" + DigitsDateText(request.first) + "-" + days + "." + std::string(extension);
}

void ForEachPageDay(const PagesRequest& request, PageAlmanac& almanac,
                    const std::function<bool(const PageDay& day, int done)>& each) {
  for (int done = 1; done <= request.days; ++done) {
    if (!each(ComputePageDay(DaysAfter(request.first, done - 1), almanac), done)) return;
  }
}

int PrintPages(Printer* printer, const PagesRequest& request, PageAlmanac& almanac,
               const std::function<void(int sent)>& progress) {
  if (printer == nullptr) return printer_code::kDeviceTimeout;
  const std::string document = PagesFileName(request, "txt");
  int code = printer->open({kPagesJobTitle, document});
  if (code != printer_code::kOk) return code;
  ForEachPageDay(request, almanac, [&](const PageDay& day, int done) {
    bool first = done == 1;
    for (const PrintedPage& page : DayPages(day)) {
      // code is still kOk from open on the first page, so the one test below serves both cases.
      if (!first) code = printer->formFeed();
      first = false;
      if (code != printer_code::kOk) return false;
      for (const std::string& line : page) {
        code = printer->writeLine(line);
        if (code != printer_code::kOk) return false;
      }
    }
    progress(done);
    return true;
  });
  if (code != printer_code::kOk) {
    // The result of this close is dropped so that the first failure is the one returned.
    printer->close();
    return code;
  }
  // Closing can fail too, so its code decides whether the printout succeeded.
  return printer->close();
}

PagesFiles WritePagesFiles(const std::filesystem::path& directory, const PagesRequest& request,
                           PageAlmanac& almanac, const std::function<void(int done)>& progress) {
  // Both texts are gathered whole in memory; no file is touched until the last day is done.
  std::string text, csv(kPagesCsvHeader);
  ForEachPageDay(request, almanac, [&](const PageDay& day, int done) {
    AppendPagesText(day, done == 1, text);
    AppendPagesCsv(day, csv);
    progress(done);
    return true;
  });
  PagesFiles files;
  files.text = directory / PagesFileName(request, "txt");
  files.csv = directory / PagesFileName(request, "csv");
  files.textWritten = Written(files.text, WriteFileAtomically(files.text, text));
  // Tried even when the text file failed: each file has its own result.
  files.csvWritten = Written(files.csv, WriteFileAtomically(files.csv, csv));
  return files;
}

}  // namespace sextavo
