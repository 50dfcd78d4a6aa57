#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/FileResult.h"
#include "pages/PageComputation.h"
#include "platform/Printer.h"

namespace sextavo {

// A run of the pages: the first day and the number of days (1 to
// kMostPageDays, the last no later than kLastPageDate).
struct PagesRequest {
  CalendarDate first{};
  int days = 1;
};

// The most days a run from date may have: kMostPageDays, or fewer so as to
// end on kLastPageDate.
int MostDaysFrom(const CalendarDate& date);

// "almanac-20310301-030.txt" for extension "txt": the first date and the
// number of days.
std::string PagesFileName(const PagesRequest& request, std::string_view extension);
// The names PagesFileName gives the text files and the CSV files of every
// run ("*" for the date and the days).
inline constexpr const char* kPagesTextNames = "almanac-*.txt";
inline constexpr const char* kPagesCsvNames = "almanac-*.csv";

// Computes the days of the request in order and hands each to `each` with
// the number of days done so far (1 for the first); `each` returns false to
// stop there.
void ForEachPageDay(const PagesRequest& request, PageAlmanac& almanac,
                    const std::function<bool(const PageDay& day, int done)>& each);

// How the print service lists the pages: "Sextavo almanac pages" and the
// text file's name.
inline constexpr std::string_view kPagesJobTitle = "Sextavo almanac pages";

// Sends the days to the printer as one printout, a form feed between the
// printed pages (AppendPagesText), calling progress with the days sent after
// each day.
// Returns 0 or the failure code of the first operation that failed
// (printer_code); a printout that opened is then let go. No printer at all
// fails as one that cannot be reached.
int PrintPages(Printer* printer, const PagesRequest& request, PageAlmanac& almanac,
               const std::function<void(int sent)>& progress);

// The two files of a run and what became of each.
struct PagesFiles {
  std::filesystem::path text, csv;
  FileResult<> textWritten, csvWritten;
};

// Writes PagesFileName(request, "txt") (the pages, as printed) and
// PagesFileName(request, "csv") (their numbers, PageCsv.h) in directory, each
// whole and atomically, calling progress with the days done after each day.
PagesFiles WritePagesFiles(const std::filesystem::path& directory, const PagesRequest& request,
                           PageAlmanac& almanac, const std::function<void(int done)>& progress);

}  // namespace sextavo
