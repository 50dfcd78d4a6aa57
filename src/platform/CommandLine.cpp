/*
 * Answers "--help" and "--version" before the program proper starts, and refuses anything else.
 * The result tells the caller what to do: empty means run on, a number is the status to exit with.
 * Text goes only to the two streams passed in.
 */
#include "platform/CommandLine.h"

namespace sextavo {
namespace {

// Shared by the help and the error line, so the two cannot disagree.
constexpr std::string_view kSynopsis = "sextavo [--help | --version]";

void WriteHelp(const FileLocations& files, std::ostream& out) {
  // The directory goes out through string() because streaming a path itself would put quotation
  // marks round it.
  out << "Usage: " << kSynopsis << "\n"
      << "Marine celestial navigation at the chart table: great circle and rhumbline\n"
         "sailing, dead reckoning, sight reduction from a printed almanac or with the\n"
         "built-in almanac (Sun, Moon, planets, 190 stars), fixes and a plotting sheet,\n"
         "noon sights, star identification, a list of star positions, the Sun's azimuth\n"
         "and the day's rise, set and twilight times.\n"
         "\n"
         "Sextavo runs full-screen in a terminal of at least 80 columns and 25 rows and\n"
         "is driven from its main menu; X at the menu ends it.\n"
         "\n"
         "  --help     display this help and exit\n"
         "  --version  output version information and exit\n"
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

}  // namespace

// The view borrows the characters of SEXTAVO_VERSION, which must therefore outlive every use, as a
// string literal does.
std::string_view ProgramVersion() { return SEXTAVO_VERSION; }

std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     const FileLocations& files, std::ostream& out,
                                     std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  // Every argument is checked before anything is answered, so "--help --bogus" writes only the
  // error and returns 2.
  for (std::string_view argument : arguments) {
    if (argument != "--help" && argument != "--version") {
      err << "sextavo: unrecognized argument '" << argument << "'; usage: " << kSynopsis << "\n";
      return 2;
    }
  }
  // The first argument alone decides: "--version --help" prints just the version. front() needs
  // the empty case to have returned above.
  if (arguments.front() == "--help") {
    WriteHelp(files, out);
  } else {
    out << "sextavo " << ProgramVersion() << "\n";
  }
  return 0;
}

}  // namespace sextavo
