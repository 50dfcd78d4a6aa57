#include "CommandLine.h"

#include <string>

#include "pages/PageDates.h"

namespace sextavo {
namespace {

constexpr std::string_view kSynopsis =
    "sextavo [--help | --version | --pages YYYY-MM-DD [DAYS] [--csv]]";
constexpr std::string_view kPagesSynopsis = "sextavo --pages YYYY-MM-DD [DAYS] [--csv]";

void WriteHelp(const FileLocations& files, std::ostream& out) {
  out << "Usage: " << kSynopsis << "\n"
      << "Marine celestial navigation at the chart table: great circle and rhumbline\n"
         "sailing, dead reckoning, sight reduction from a printed almanac or with the\n"
         "built-in almanac (Sun, Moon, planets, 190 stars), runs of sights of one body,\n"
         "fixes and a plotting sheet, noon sights, star identification, a list of star\n"
         "positions, the Sun's azimuth and the day's rise, set and twilight times, a\n"
         "twilight star planner (when to take star sights and the best bodies for a fix),\n"
         "and the daily pages of a nautical almanac for any days of 1800 to 2199.\n"
         "\n"
         "Sextavo runs full-screen in a terminal of at least 80 columns and 25 rows and\n"
         "is driven from its main menu; X at the menu ends it.\n"
         "\n"
         "  --help     display this help and exit\n"
         "  --version  output version information and exit\n"
         "  --pages YYYY-MM-DD [DAYS] [--csv]\n"
         "             write the almanac pages of DAYS days (1 to "
      << kMostPageDays
      << ", 1 if not given)\n"
         "             from the date (UT) to standard output, a form feed between the\n"
         "             printed pages; with --csv their numbers as comma-separated\n"
         "             values instead; the exit status is 2 for a bad date or day count\n"
         "             and 1 when standard output cannot be written\n"
         "\n"
         "Files: Sightfil.e (the current series of sights) and Star.fle (updated star\n"
         "places) in the working directory; planet files yr-NNNN.dat in the working\n"
         "directory or in "
      << files.dataDirectory.string() << ".\n"
      << "\n"
         "The day's events (choice 9) are in local mean time of the DR meridian (UT less\n"
         "the longitude in time; the equation of time is in them):\n"
         "  UTC = local mean time + west longitude / 15 h (an east longitude negative)\n"
         "  zone time = UTC - zone (the zone in hours, west positive)\n"
         "\n"
         "See sextavo(1) for the entry forms.\n";
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

// The arguments after "--pages"; false, with its line on err, for any it
// does not take.
bool ReadPagesArguments(const std::vector<std::string_view>& arguments, std::ostream& err,
                        PagesArguments& pages) {
  if (arguments.size() < 2) {
    err << "sextavo: --pages needs a date; usage: " << kPagesSynopsis << "\n";
    return false;
  }
  const std::string_view date = arguments[1];
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !AllDigits(date.substr(0, 4)) ||
      !AllDigits(date.substr(5, 2)) || !AllDigits(date.substr(8, 2)) ||
      Number(date.substr(5, 2)) < 1 || Number(date.substr(5, 2)) > 12 ||
      Number(date.substr(8, 2)) < 1 || Number(date.substr(8, 2)) > 31) {
    err << "sextavo: '" << date << "' is not a date YYYY-MM-DD; usage: " << kPagesSynopsis << "\n";
    return false;
  }
  pages.request.first = DateOfNumbers(Number(date.substr(0, 4)), Number(date.substr(5, 2)),
                                      Number(date.substr(8, 2)));
  bool daysGiven = false;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--csv" && !pages.csv) {
      pages.csv = true;
    } else if (!daysGiven && !argument.empty() &&
               argument.find_first_not_of("+-0123456789") == std::string_view::npos) {
      if (!AllDigits(argument) || argument.size() > std::to_string(kMostPageDays).size() ||
          Number(argument) < 1 || Number(argument) > kMostPageDays) {
        err << "sextavo: the number of days is 1 to " << kMostPageDays << ", not '" << argument
            << "'\n";
        return false;
      }
      pages.request.days = Number(argument);
      daysGiven = true;
    } else {
      err << "sextavo: unrecognized argument '" << argument << "'; usage: " << kPagesSynopsis
          << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view ProgramVersion() { return SEXTAVO_VERSION; }

std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     const FileLocations& files, std::ostream& out,
                                     std::ostream& err, std::optional<PagesArguments>& pages) {
  pages.reset();
  if (arguments.empty()) return std::nullopt;
  if (arguments.front() == "--pages") {
    PagesArguments read;
    if (!ReadPagesArguments(arguments, err, read)) return 2;
    pages = read;
    return std::nullopt;
  }
  for (std::string_view argument : arguments) {
    if (argument != "--help" && argument != "--version") {
      err << "sextavo: unrecognized argument '" << argument << "'; usage: " << kSynopsis << "\n";
      return 2;
    }
  }
  if (arguments.front() == "--help") {
    WriteHelp(files, out);
  } else {
    out << "sextavo " << ProgramVersion() << "\n";
  }
  return 0;
}

}  // namespace sextavo
