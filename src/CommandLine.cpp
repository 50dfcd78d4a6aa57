/*
 * Turns the arguments into one of three outcomes: an answer written at once, a task for the caller
 * to carry out, or a refusal with one line on err. The arguments are first marked as possible
 * options or plain text, and the first of them then decides the path; the date and day count of
 * the pages have a reader of their own. A returned number means the command line is dealt with,
 * while an empty optional means the caller goes on, with the task saying what to do. Typed text
 * passes through the quoting helper before it is shown in a refusal.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "pages/PageDates.h"
#include "platform/Utf8.h"

namespace sextavo {
namespace {

constexpr std::string_view kSynopsis =
    "sextavo [-h | --help | --version | --log-csv | --pages YYYY-MM-DD [DAYS] [--csv]]";
constexpr std::string_view kPagesSynopsis = "sextavo --pages YYYY-MM-DD [DAYS] [--csv]";

// The pages usage line, the largest day count and the data directory are inserted from their
// constants and from files, so the help follows them when they change. The rest is fixed text,
// wrapped by hand for an 80-column terminal.
void WriteHelp(const FileLocations& files, std::ostream& out) {
  out << "Usage: sextavo [-h | --help | --version | --log-csv]\n"
      << "       " << kPagesSynopsis << "\n"
      << "Marine celestial navigation at the chart table: great circle and rhumbline\n"
         "sailing, dead reckoning, sight reduction from a printed almanac or with the\n"
         "built-in almanac (Sun, Moon, planets, 190 stars), runs of sights of one body,\n"
         "fixes and a plotting sheet, noon sights, star identification, a list of star\n"
         "positions, the Sun's azimuth and the day's rise, set and twilight times, a\n"
         "twilight star planner (when to take star sights and the best bodies for a fix),\n"
         "the daily pages of a nautical almanac for any days of 1800 to 2199, a compass\n"
         "check (a body's true azimuth, the Sun's amplitude, the compass error and\n"
         "deviation), and a log of every sight stored, from which it learns the\n"
         "navigator's own error.\n"
         "\n"
         "Sextavo runs full-screen in a terminal of at least 80 columns and 25 rows and\n"
         "is driven from its main menu; X at the menu ends it.\n"
         "\n"
         "  -h, --help display this help and exit\n"
         "  --version  output version information and exit\n"
         "  --log-csv  write the sight log (Sightlog.db in the working directory) to\n"
         "             standard output as comma-separated values, a header row and one\n"
         "             row a sight in the order logged, and nothing else; the exit\n"
         "             status is 2 for an argument after it and 1 when the log cannot\n"
         "             be read or standard output cannot be written\n"
         "  --pages YYYY-MM-DD [DAYS] [--csv]\n"
         "             write the almanac pages of DAYS days (1 to "
      << kMostPageDays
      << ", 1 if not given)\n"
         "             from the date (UT) to standard output, a form feed between the\n"
         "             printed pages; with --csv their numbers as comma-separated\n"
         "             values instead; the exit status is 2 for a bad date or day count\n"
         "             and 1 when standard output cannot be written\n"
         "\n"
         "Files: Sightfil.e (the current series of sights), Sightlog.db (every stored\n"
         "sight, for good) and Star.fle (updated star places) in the working directory,\n"
         "with the pages' almanac-*.txt and .csv and the pictures sheet-*.png, run-*.png,\n"
         "sky-*.png and errors-*.png; planet files yr-NNNN.dat in the working directory\n"
         "or in\n"
      << files.dataDirectory.string() << ".\n"
      << "\n"
         "The day's events (choice 9) are in local mean time of the DR meridian (UT less\n"
         "the longitude in time; the equation of time is in them), with UTC and the\n"
         "ship's zone time beside them:\n"
         "  UTC = local mean time + west longitude / 15 h (an east longitude negative)\n"
         "  zone time = UTC - zone (the zone in hours, west positive)\n"
         "\n"
         "See sextavo(1) for the entry forms.\n";
}

// An argument as typed, between single quotes and on one line: a control
// character (a line feed, an escape), a byte that is not UTF-8, a backslash
// or a quote is written as an escape ("\n", "\x1b", "\xff", "\\", "\'"), so
// that nothing typed can break the line or work on the terminal.
std::string Quoted(std::string_view argument) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "'";
  // Bytes without a short form become two hex digits, high half first: 0x1b gives 1 and 11,
  // written "\x1b". The parameter is unsigned because a negative char would index kHex out of
  // range.
  auto escape = [&](unsigned char byte) {
    switch (byte) {
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += "\\x";
        quoted += kHex[byte >> 4];
        quoted += kHex[byte & 0xF];
    }
  };
  // Goes by whole characters, not bytes, so that a valid multi-byte letter is copied intact. The
  // step is the decoded length.
  for (std::size_t i = 0; i < argument.size();) {
    const DecodedCharacter c = DecodeUtf8(argument.substr(i));
    const std::string_view bytes = argument.substr(i, c.length);
    i += c.length;
    // Covers the C0 controls, DEL and the C1 range 0x80 to 0x9F. A C1 control is two bytes in
    // UTF-8, so U+009B comes out as "\xc2\x9b".
    const bool control = c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint < 0xA0);
    // Escaping the backslash keeps a typed backslash and n, shown as "\\n", distinct from a real
    // line feed, shown as "\n".
    if (c.codePoint == '\\' || c.codePoint == '\'') {
      quoted += '\\';
      quoted += bytes;
    } else if (control || (c.codePoint == kReplacementCharacter && bytes != "\uFFFD")) {
      // A replacement character that was really typed is copied as it is; only one that stands for
      // other bytes, which did not decode, is written out byte by byte.
      for (char byte : bytes) escape(static_cast<unsigned char>(byte));
    } else {
      quoted += bytes;
    }
  }
  return quoted + "'";
}

// An argument, and whether it may be an option ("--help", "--csv"): only
// before "--", which ends the options; after it every argument is taken as
// it is.
struct Argument {
  std::string_view text;
  bool option = false;
};

// The arguments with their kind; the "--" that ends the options is not among them.
std::vector<Argument> ReadArguments(const std::vector<std::string_view>& arguments) {
  std::vector<Argument> read;
  bool optionsEnded = false;
  for (std::string_view argument : arguments) {
    // Only the first "--" is dropped. A second one is kept as a plain argument, since optionsEnded
    // is already set.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    read.push_back({argument, !optionsEnded});
  }
  return read;
}

// Writes what `write` puts on out, and says so when standard output cannot
// take it: 0, or 1 after one line on err.
int WriteAnswer(std::ostream& out, std::ostream& err, std::string_view what,
                const std::function<void()>& write) {
  // Cleared so that an error left by some earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  write();
  // Buffered text may fail only when it is pushed out, so the stream is tested after the flush.
  out.flush();
  if (out) return 0;
  // Copied before anything is written to err, which could itself change errno.
  const int code = errno;
  err << "sextavo: " << what << " could not be written to standard output"
      << (code != 0 ? std::string(": ") + std::strerror(code) : std::string()) << "\n";
  return 1;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Takes only digits that fit an int: std::stoi throws on empty or too large text. Callers check
// the form and the length first.
int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

// The arguments after "--pages"; false, with its line on err, for any it
// does not take.
bool ReadPagesArguments(const std::vector<Argument>& arguments, std::ostream& err,
                        PagesArguments& pages) {
  // The first element is "--pages" itself, so fewer than two means that no date was given.
  if (arguments.size() < 2) {
    err << "sextavo: --pages needs a date; usage: " << kPagesSynopsis << "\n";
    return false;
  }
  // One line for every date refused, whether its form is wrong (3/1/2031,
  // 2031-13-01) or the calendar has no such day (2031-02-29).
  const std::string_view date = arguments[1].text;
  // The length is tested first, which makes the fixed positions valid: in "2031-03-01" the hyphens
  // stand at 4 and 7, the digits at 0 to 3, 5 to 6 and 8 to 9.
  const bool form = date.size() == 10 && date[4] == '-' && date[7] == '-' &&
                    AllDigits(date.substr(0, 4)) && AllDigits(date.substr(5, 2)) &&
                    AllDigits(date.substr(8, 2));
  if (form) {
    pages.request.first = DateOfNumbers(Number(date.substr(0, 4)), Number(date.substr(5, 2)),
                                        Number(date.substr(8, 2)));
  }
  if (!form || !pages.request.first.ok()) {
    err << "sextavo: " << Quoted(date) << " is not a date YYYY-MM-DD; usage: " << kPagesSynopsis
        << "\n";
    return false;
  }
  bool daysGiven = false;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i].text;
    // A second "--csv", or one after "--", fails this test and ends as an unrecognized argument.
    if (arguments[i].option && argument == "--csv" && !pages.csv) {
      pages.csv = true;
    } else if (!daysGiven && !argument.empty() &&
               argument.find_first_not_of("+-0123456789") == std::string_view::npos) {
      // Signs are let in this far so that "-3" or "+5" gets the message about the day count. The
      // digit and length tests must come before Number, which would throw on a very long count.
      if (!AllDigits(argument) || argument.size() > std::to_string(kMostPageDays).size() ||
          Number(argument) < 1 || Number(argument) > kMostPageDays) {
        err << "sextavo: the number of days is 1 to " << kMostPageDays << ", not "
            << Quoted(argument) << "\n";
        return false;
      }
      pages.request.days = Number(argument);
      daysGiven = true;
    } else {
      err << "sextavo: unrecognized argument " << Quoted(argument) << "; usage: " << kPagesSynopsis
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
                                     std::ostream& err, CommandLineTask& task) {
  // Reset first, so a refusal or an answer leaves no task from an earlier call.
  task = CommandLineTask{};
  const std::vector<Argument> given = ReadArguments(arguments);
  if (given.empty()) return std::nullopt;
  const Argument& first = given.front();
  if (first.option && first.text == "--pages") {
    // Read into a local, because a refused line may already have filled in the date; task.pages is
    // set only when every argument was accepted.
    PagesArguments read;
    if (!ReadPagesArguments(given, err, read)) return 2;
    task.pages = read;
    return std::nullopt;
  }
  const bool help = first.option && (first.text == "--help" || first.text == "-h");
  const bool version = first.option && first.text == "--version";
  const bool logCsv = first.option && first.text == "--log-csv";
  // After "--" even "--help" is not an option, so "-- --help" is refused here.
  if (!help && !version && !logCsv) {
    err << "sextavo: unrecognized argument " << Quoted(first.text) << "; usage: " << kSynopsis
        << "\n";
    return 2;
  }
  // Each stands alone: "--help --version" is refused as "--help extra" is,
  // and "--log-csv" as they are.
  if (given.size() > 1) {
    // The first argument needs no quoting, as it is by now exactly one of the known options.
    err << "sextavo: " << first.text << " takes no other argument, not " << Quoted(given[1].text)
        << "; usage: " << kSynopsis << "\n";
    return 2;
  }
  if (logCsv) {
    task.logCsv = true;
    return std::nullopt;
  }
  if (help) return WriteAnswer(out, err, "the help", [&] { WriteHelp(files, out); });
  return WriteAnswer(out, err, "the version",
                     [&] { out << "sextavo " << ProgramVersion() << "\n"; });
}

}  // namespace sextavo
