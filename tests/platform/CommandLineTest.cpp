/*
 * Feeds argument lists to AnswerCommandLine and checks the exit status and both output streams.
 * Each test goes through Answered, which captures the streams in strings, so nothing reaches the
 * terminal. An empty status means the program should run; 0 goes with text on the output stream
 * alone, and 2 with a single line on the error stream alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/CommandLine.h"

namespace sextavo {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer Answered(std::vector<std::string_view> arguments) {
  FileLocations files;
  // A made-up directory that the help test looks for, to show that the help prints the location it
  // was given.
  files.dataDirectory = "/opt/sextavo/share/sextavo";
  std::ostringstream out;
  std::ostringstream err;
  auto status = AnswerCommandLine(arguments, files, out, err);
  return {status, out.str(), err.str()};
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
  // MatchesRegex must match the whole string, so 1.2 and 1.2.3-rc would both fail.
  EXPECT_THAT(std::string(ProgramVersion()), MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpGivesUsageOptionsAndWhereThePlanetFilesAre) {
  Answer answer = Answered({"--help"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_THAT(answer.out, StartsWith("Usage: sextavo [--help | --version]\n"));
  EXPECT_THAT(answer.out, HasSubstr("--version"));
  EXPECT_THAT(answer.out, HasSubstr("Sightfil.e"));
  EXPECT_THAT(answer.out, HasSubstr("/opt/sextavo/share/sextavo"));
  EXPECT_EQ(answer.err, "");
}

// The events' times are local mean times; the help says how to turn them
// into UTC and zone time.
TEST(CommandLine, HelpSaysWhatTheEventsTimesAre) {
  Answer answer = Answered({"--help"});
  EXPECT_THAT(answer.out, HasSubstr("(choice 9) are in local mean time of the DR meridian"));
  EXPECT_THAT(answer.out, HasSubstr("UTC = local mean time + west longitude / 15 h"));
  EXPECT_THAT(answer.out, HasSubstr("zone time = UTC - zone"));
  // Every line fits a terminal of 80 columns.
  std::istringstream lines(answer.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithOneLineOfUsage) {
  // An empty string still counts as an argument, unlike an empty list, and a valid option followed
  // by another argument is refused as a whole.
  const std::vector<std::vector<std::string_view>> refused = {
      {"-h"}, {"--verbose"}, {"Sightfil.e"}, {"--help", "extra"}, {"--"}, {""}, {"--HELP"},
  };
  for (const auto& arguments : refused) {
    Answer answer = Answered(arguments);
    std::string shown = arguments.empty() ? "" : std::string(arguments.back());
    EXPECT_EQ(answer.status, 2) << shown;
    EXPECT_EQ(answer.out, "") << shown;
    // Since [^\n]* cannot cross a line end, the closing \n must be the only one.
    EXPECT_THAT(answer.err, MatchesRegex("sextavo: [^\n]*usage: sextavo [^\n]*\n")) << shown;
  }
}

}  // namespace
}  // namespace sextavo
