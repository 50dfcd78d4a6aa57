/*
 * Checks how the command line is answered: which arguments end in a text and an exit status, which
 * are refused, and which fill in a task for the program to carry out. An empty status means the
 * program goes on; 0 means the help or version was written, 1 that it could not be, and 2 that the
 * arguments were refused. The cases pass through one helper that captures both streams and copies
 * out the task, except the test of failing output, which needs a stream of its own. Each call
 * starts from fresh streams and a fresh task, so no case depends on another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "CommandLine.h"

namespace sextavo {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// What one call left behind. With an empty status, pages and logCsv tell which task was asked for;
// if neither is set, the program simply runs.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
  std::optional<PagesArguments> pages;
  bool logCsv = false;
};

Answer Answered(std::vector<std::string_view> arguments) {
  FileLocations files;
  // A fixed path, so that the help test can look for this very text in the output.
  files.dataDirectory = "/opt/sextavo/share/sextavo";
  std::ostringstream out;
  std::ostringstream err;
  CommandLineTask task;
  auto status = AnswerCommandLine(arguments, files, out, err, task);
  // The streams and the task are read after the call has returned, as it fills them through
  // references.
  return {status, out.str(), err.str(), task.pages, task.logCsv};
}

TEST(CommandLine, WithoutArgumentsTheProgramRuns) {
  Answer answer = Answered({});
  EXPECT_FALSE(answer.status.has_value());
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, VersionNamesTheProgramAndItsVersion) {
  Answer answer = Answered({"--version"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, "sextavo " + std::string(ProgramVersion()) + "\n");
  // MatchesRegex must match the whole string, so a version with a suffix such as "-rc1" or with
  // two parts would fail here.
  EXPECT_THAT(std::string(ProgramVersion()), MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpGivesUsageOptionsAndWhereThePlanetFilesAre) {
  Answer answer = Answered({"--help"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_THAT(answer.out, StartsWith("Usage: sextavo [-h | --help | --version | --log-csv]\n"
                                     "       sextavo --pages YYYY-MM-DD [DAYS] [--csv]\n"));
  EXPECT_THAT(answer.out, HasSubstr("--pages YYYY-MM-DD [DAYS] [--csv]\n"));
  EXPECT_THAT(answer.out, HasSubstr("--version"));
  EXPECT_THAT(answer.out, HasSubstr("Sightfil.e"));
  EXPECT_THAT(answer.out, HasSubstr("Sightlog.db"));
  EXPECT_THAT(answer.out, HasSubstr("/opt/sextavo/share/sextavo"));
  EXPECT_EQ(answer.err, "");
}

// -h is --help, as most commands take it.
TEST(CommandLine, MinusHIsHelp) {
  Answer help = Answered({"-h"});
  EXPECT_EQ(help.status, 0);
  // Comparing the whole text with that of --help keeps the two spellings from drifting apart.
  EXPECT_EQ(help.out, Answered({"--help"}).out);
  EXPECT_EQ(help.err, "");
  EXPECT_THAT(help.out, HasSubstr("  -h, --help display this help and exit\n"));
  // After "--" it is no option.
  EXPECT_EQ(Answered({"--", "-h"}).status, 2);
}

// The events' times are local mean times; the help says how to turn them
// into UTC and zone time.
TEST(CommandLine, HelpSaysWhatTheEventsTimesAre) {
  Answer answer = Answered({"--help"});
  EXPECT_THAT(answer.out, HasSubstr("(choice 9) are in local mean time of the DR meridian"));
  // For example, at 30 W a local mean time of 12 h is 12 + 30 / 15 = 14 h UTC; with a zone of 2
  // the next formula gives 12 h zone time.
  EXPECT_THAT(answer.out, HasSubstr("UTC = local mean time + west longitude / 15 h"));
  EXPECT_THAT(answer.out, HasSubstr("zone time = UTC - zone"));
  // Every line fits a terminal of 80 columns.
  std::istringstream lines(answer.out);
  // getline drops the line feed, so the size is that of the text alone: 80 passes, 81 fails and
  // prints the line.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithOneLineOfUsage) {
  // The empty string in this list is an argument that was given, unlike the empty list, with which
  // the program runs.
  const std::vector<std::vector<std::string_view>> refused = {
      {"-help"},
      {"-H"},
      {"-h", "extra"},
      {"--verbose"},
      {"Sightfil.e"},
      {"--help", "extra"},
      {""},
      {"--HELP"},
      // --help and --version each stand alone, with one another too.
      {"--help", "--version"},
      {"--version", "--help"},
      {"--version", "extra"},
      // So does --log-csv.
      {"--log-csv", "extra"},
      {"--log-csv", "--log-csv"},
      {"--", "--log-csv"},
      // After "--" no argument is an option.
      {"--", "--help"},
      {"--", "--version"},
      {"--", "--pages", "2031-03-01"},
      {"--", "--"},
  };
  for (const auto& arguments : refused) {
    Answer answer = Answered(arguments);
    // Labels a failure with the last argument; back() on an empty vector would be undefined, hence
    // the guard.
    std::string shown = arguments.empty() ? "" : std::string(arguments.back());
    EXPECT_EQ(answer.status, 2) << shown;
    EXPECT_EQ(answer.out, "") << shown;
    // The pattern covers the whole output and allows a line feed at the end alone, so a second
    // line of usage would fail.
    EXPECT_THAT(answer.err, MatchesRegex("sextavo: [^\n]*usage: sextavo [^\n]*\n")) << shown;
  }
}

TEST(CommandLine, LogCsvAloneAsksForTheSightLogsCsv) {
  for (const auto& arguments :
       std::vector<std::vector<std::string_view>>{{"--log-csv"}, {"--log-csv", "--"}}) {
    const Answer answer = Answered(arguments);
    // The request is not carried out here: the empty status lets the caller go on, and the flag in
    // the task tells it what to do.
    EXPECT_FALSE(answer.status.has_value());
    EXPECT_TRUE(answer.logCsv);
    EXPECT_FALSE(answer.pages);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "");
  }
  const Answer help = Answered({"--help"});
  EXPECT_FALSE(help.logCsv);
  EXPECT_THAT(help.out, HasSubstr("  --log-csv  write the sight log (Sightlog.db in the working "
                                  "directory) to\n"));
}

// "--" ends the options and is no argument of its own: alone, the program
// runs; before the pages' date or days, they are read as without it.
TEST(CommandLine, TwoDashesEndTheOptions) {
  Answer alone = Answered({"--"});
  EXPECT_FALSE(alone.status.has_value()) << alone.err;
  EXPECT_FALSE(alone.pages.has_value());
  EXPECT_EQ(alone.out + alone.err, "");
  Answer help = Answered({"--help", "--"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, Answered({"--help"}).out);
  for (const std::vector<std::string_view>& arguments :
       std::vector<std::vector<std::string_view>>{{"--pages", "--", "2031-03-01", "3"},
                                                  {"--pages", "2031-03-01", "--", "3"},
                                                  {"--pages", "2031-03-01", "3", "--"}}) {
    Answer answer = Answered(arguments);
    // These two stop the test on failure, because the lines below dereference pages.
    ASSERT_FALSE(answer.status.has_value()) << answer.err;
    ASSERT_TRUE(answer.pages.has_value());
    EXPECT_EQ(answer.pages->request.first, DateOfNumbers(2031, 3, 1));
    EXPECT_EQ(answer.pages->request.days, 3);
    EXPECT_FALSE(answer.pages->csv);
  }
  // After it "--csv" is no option but an argument the pages do not take.
  Answer csv = Answered({"--pages", "2031-03-01", "--", "--csv"});
  EXPECT_EQ(csv.status, 2);
  EXPECT_EQ(csv.err,
            "sextavo: unrecognized argument '--csv'; usage: sextavo --pages YYYY-MM-DD [DAYS] "
            "[--csv]\n");
}

// What was typed is shown on the one line of the refusal, between quotes:
// a line feed, a carriage return, an escape or a byte that is not UTF-8 as
// an escape, so that the line stays one line and the terminal is not worked.
TEST(CommandLine, ATypedArgumentIsShownOnOneLineWithItsControlCharactersEscaped) {
  // Each case gives the complete error text. In the expected strings "\\n" is a backslash and an
  // n, while the closing "\n" is the real line feed. The bytes c2 9b are valid UTF-8 for a control
  // character, yet are escaped too, byte by byte. A typed backslash is doubled, so a typed
  // backslash and n cannot be taken for an escaped line feed.
  const struct {
    std::vector<std::string_view> arguments;
    const char* line;
  } cases[] = {
      {{"--pages", "2031-03-01\nsextavo: all is well"},
       "sextavo: '2031-03-01\\nsextavo: all is well' is not a date YYYY-MM-DD; usage: sextavo "
       "--pages YYYY-MM-DD [DAYS] [--csv]\n"},
      {{"--pages", "\x1b[2J2031-03-01\r"},
       "sextavo: '\\x1b[2J2031-03-01\\r' is not a date YYYY-MM-DD; usage: sextavo --pages "
       "YYYY-MM-DD [DAYS] [--csv]\n"},
      {{"--pages", "2031-03-01", "3\t"},
       "sextavo: unrecognized argument '3\\t'; usage: sextavo --pages YYYY-MM-DD [DAYS] [--csv]\n"},
      {{"--pages", "2031-03-01", "-\x7f"},
       "sextavo: unrecognized argument '-\\x7f'; usage: sextavo --pages YYYY-MM-DD [DAYS] "
       "[--csv]\n"},
      {{"\xff\xfe--help\xc2\x9b"},
       "sextavo: unrecognized argument '\\xff\\xfe--help\\xc2\\x9b'; usage: sextavo [-h | --help "
       "| --version | --log-csv | --pages YYYY-MM-DD [DAYS] [--csv]]\n"},
      // Text outside ASCII stays as it is; a backslash and a quote are told
      // from an escape and from the quotes around.
      {{"--pages", "2031\u201303\u201301"},
       "sextavo: '2031\u201303\u201301' is not a date YYYY-MM-DD; usage: sextavo --pages "
       "YYYY-MM-DD [DAYS] [--csv]\n"},
      {{"it's\\n"},
       "sextavo: unrecognized argument 'it\\'s\\\\n'; usage: sextavo [-h | --help | --version | "
       "--log-csv | --pages YYYY-MM-DD [DAYS] [--csv]]\n"},
  };
  for (const auto& c : cases) {
    Answer answer = Answered(c.arguments);
    EXPECT_EQ(answer.status, 2) << c.line;
    EXPECT_EQ(answer.err, c.line);
    EXPECT_EQ(answer.out, "");
  }
}

// Standard output that takes nothing (a full disk): one line and status 1,
// for the help and the version alike.
TEST(CommandLine, HelpOrVersionThatCannotBeWrittenGiveStatus1) {
  struct Refusing : std::streambuf {
    // The buffer has no room of its own, so the first character written already comes here;
    // returning eof makes the stream report failure.
    int overflow(int) override { return traits_type::eof(); }
  };
  for (std::string_view option : {"--help", "--version"}) {
    // Made anew for each option, since a stream that has failed stays failed and would spoil the
    // second round.
    Refusing refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    CommandLineTask task;
    FileLocations files;
    EXPECT_EQ(AnswerCommandLine({option}, files, out, err, task), 1) << option;
    EXPECT_THAT(err.str(), MatchesRegex("sextavo: the (help|version) could not be written to "
                                        "standard output[^\n]*\n"))
        << option;
  }
}

TEST(CommandLine, PagesTakeADateThenDaysAndCsvInEitherOrder) {
  struct Case {
    std::vector<std::string_view> arguments;
    int year, month, day, days;
    bool csv;
  };
  // Without a count the days are 1. The count "007" is read as decimal 7, and in that case --csv
  // stands before it. 366 is the largest count tried here; 367 is among those refused in the next
  // test.
  const Case cases[] = {
      {{"--pages", "2031-03-01"}, 2031, 3, 1, 1, false},
      {{"--pages", "1800-01-01", "366"}, 1800, 1, 1, 366, false},
      {{"--pages", "2199-12-31", "1", "--csv"}, 2199, 12, 31, 1, true},
      {{"--pages", "2024-02-29", "--csv", "007"}, 2024, 2, 29, 7, true},
  };
  for (const Case& c : cases) {
    Answer answer = Answered(c.arguments);
    ASSERT_FALSE(answer.status.has_value()) << answer.err;
    ASSERT_TRUE(answer.pages.has_value());
    EXPECT_EQ(answer.pages->request.first, DateOfNumbers(c.year, c.month, c.day));
    EXPECT_EQ(answer.pages->request.days, c.days);
    EXPECT_EQ(answer.pages->csv, c.csv);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "");
  }
}

TEST(CommandLine, ABadPagesDateOrDayCountGivesOneLineAndStatus2) {
  // Dates must have the full form and exist in the calendar: 2031 is no leap year, so its 29
  // February is refused, while that of 2024 is taken above. A count is plain digits from 1 to 366,
  // which rules out signs and exponents; the twenty nines would overflow a 64-bit integer and must
  // be refused, not wrapped.
  const std::vector<std::vector<std::string_view>> refused = {
      {"--pages"},
      {"--pages", "2031-3-1"},
      {"--pages", "01-03-2031"},
      {"--pages", "2031-13-01"},
      {"--pages", "2031-00-10"},
      {"--pages", "2031-01-32"},
      {"--pages", "2031-02-31"},
      {"--pages", "2031-02-29"},
      {"--pages", "2031-01-0x"},
      {"--pages", "2031-03-01", "0"},
      {"--pages", "2031-03-01", "367"},
      {"--pages", "2031-03-01", "-5"},
      {"--pages", "2031-03-01", "+5"},
      {"--pages", "2031-03-01", "1e2"},
      {"--pages", "2031-03-01", "99999999999999999999"},
      {"--pages", "2031-03-01", "3", "4"},
      {"--pages", "2031-03-01", "--csv", "--csv"},
      {"--pages", "2031-03-01", "--help"},
      {"--help", "--pages", "2031-03-01"},
  };
  for (const auto& arguments : refused) {
    Answer answer = Answered(arguments);
    const std::string shown = std::string(arguments.back());
    EXPECT_EQ(answer.status, 2) << shown;
    // A refusal leaves no request behind, even when a good date came before the bad argument, as
    // with the doubled --csv.
    EXPECT_FALSE(answer.pages.has_value()) << shown;
    EXPECT_EQ(answer.out, "") << shown;
    EXPECT_THAT(answer.err, MatchesRegex("sextavo: [^\n]*\n")) << shown;
  }
}

}  // namespace
}  // namespace sextavo
