#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "pages/PagesJob.h"
#include "platform/FileLocations.h"

namespace sextavo {

// The program's version, "major.minor.patch".
std::string_view ProgramVersion();

// What "--pages YYYY-MM-DD [DAYS] [--csv]" asks for, as typed: the request,
// its first date of that form (month 1 to 12, day 1 to 31; whether the day
// exists and lies within the pages' years the pages check) and its number
// of days (1 to kMostPageDays, 1 when not given), and whether the CSV is
// wanted instead of the pages.
struct PagesArguments {
  PagesRequest request;
  bool csv = false;
};

// What the command line asks of the program instead of running it: the
// almanac pages, or the sight log's CSV (SightLogCommand.h).
struct CommandLineTask {
  std::optional<PagesArguments> pages;
  bool logCsv = false;
};

// Answers the command line (the arguments after the program's name). A
// first "--" ends the options: an argument after it is never taken as one
// ("--csv" there is no option). With no argument (or "--" alone) it returns
// nothing and the program runs. "--help" writes a description and usage to
// `out`, "--version" the version; both return 0, or 1 after one line on
// `err` when `out` cannot take them (a full disk). Each stands alone: with
// any other argument ("--help --version", "--help extra") it writes one line
// to `err` and returns 2. "--pages" followed by its date, days and "--csv"
// returns nothing and sets `task.pages`: the program writes the almanac
// pages to standard output. "--log-csv" alone returns nothing and sets
// `task.logCsv`: the program writes the sight log's CSV to standard output
// (with another argument it is refused as "--help extra" is). Any other
// argument, or "--pages" with a date, day count
// or argument it does not take, writes one line to `err` and returns 2. A
// line on `err` shows a typed argument quoted on that one line, its control
// characters and bytes that are not UTF-8 as escapes ("'2031-03-01\n'").
// `files` names the data directory in the help.
std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     const FileLocations& files, std::ostream& out,
                                     std::ostream& err, CommandLineTask& task);

}  // namespace sextavo
