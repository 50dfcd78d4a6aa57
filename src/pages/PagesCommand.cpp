/*
 * Serves the command line: checks the request, then computes, formats and writes one day at a
 * time, so that a long run never holds more than one day's text. Problems and progress go to err,
 * which keeps out purely pages or CSV.
 */
#include "pages/PagesCommand.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"
#include "pages/PagesJob.h"

namespace sextavo {

namespace {

// One line on err for a request of a calendar date that the pages do not
// make; "" when they do.
std::string RequestProblem(const PagesRequest& request) {
  const CalendarDate& first = request.first;
  if (!IsPageDate(first)) {
    return "the pages cover " + IsoDateText(kFirstPageDate) + " to " + IsoDateText(kLastPageDate) +
           ", not " + IsoDateText(first);
  }
  // Comes after the span check, since MostDaysFrom counts up to the last page day. From 30
  // December 2199 at most 2 days are left.
  if (request.days > MostDaysFrom(first)) {
    const int most = MostDaysFrom(first);
    return "the pages end on " + IsoDateText(kLastPageDate) + ": at most " + std::to_string(most) +
           (most == 1 ? " day" : " days") + " from " + IsoDateText(first);
  }
  return "";
}

}  // namespace

int WritePagesCommand(const PagesRequest& request, bool csv, const FileLocations& files,
                      std::ostream& out, std::ostream& err, bool progress) {
  const std::string problem = RequestProblem(request);
  if (!problem.empty()) {
    err << "sextavo: " << problem << "\n";
    return 2;
  }
  PageAlmanac almanac{files, {}};
  std::string chunk;
  if (csv) chunk = kPagesCsvHeader;
  std::size_t progressWidth = 0;
  // Cleared so that an old error is not reported as the cause of a failed write.
  errno = 0;
  ForEachPageDay(request, almanac, [&](const PageDay& day, int done) {
    if (csv) {
      AppendPagesCsv(day, chunk);
    } else {
      AppendPagesText(day, done == 1, chunk);
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.clear();
    // Ends the run at the first failed write instead of computing the remaining days.
    if (!out) return false;
    if (progress) {
      const std::string shown =
          "Day " + std::to_string(done) + " of " + std::to_string(request.days);
      err << "\r" << shown << std::flush;
      // The count only grows, so the last width covers every earlier one when wiping.
      progressWidth = shown.size();
    }
    return true;
  });
  out.flush();
  if (progressWidth > 0) err << "\r" << std::string(progressWidth, ' ') << "\r" << std::flush;
  if (!out) {
    // Read before anything goes to err, as that output may change errno.
    const int code = errno;
    err << "sextavo: the pages could not be written to standard output"
        << (code != 0 ? std::string(": ") + std::strerror(code) : std::string()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace sextavo
