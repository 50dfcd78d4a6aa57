// "sextavo --pages" run as a navigator runs it: the program itself, with its
// standard output and error redirected. The pages or the CSV on standard
// output and nothing else (no file left behind); a bad date or day count,
// one line and status 2; a full disk, one line and status 1; the days done
// on standard error only when it is a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PseudoTerminal.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "pages/PageComputation.h"
#include "pages/PageCsv.h"
#include "pages/PageDates.h"
#include "pages/PageText.h"

namespace sextavo {
namespace {

using testing::FileText;
using testing::ScratchDirectory;

// Expected text comes from the same page functions the program is built on, so these tests compare
// how the program delivers the pages and judges its arguments, not the astronomy. RunPages starts
// the built program through the shell and brings back its status, its two outputs and the names of
// stray files; three tests rest on it. The last test forks by itself, because RunPages always
// sends standard error to a file and so can't show progress.
struct Ended {
  int status = -1;
  std::string out, err;
  std::vector<std::string> files;  // left in the working directory
};

// Runs the program with arguments in a fresh working directory, standard
// output into `stdoutPath` (a file of the directory when empty).
Ended RunPages(const std::string& arguments, const std::string& stdoutPath = "") {
  ScratchDirectory work;
  const auto out = work.path() / "out", err = work.path() / "err";
  const std::string to = stdoutPath.empty() ? out.string() : stdoutPath;
  // The arguments stay unquoted so that the shell splits them into words: "--pages 2031-03-01 2"
  // reaches the program as three.
  const std::string command = "cd '" + work.path().string() + "' && '" SEXTAVO_PROGRAM "' " +
                              arguments + " >'" + to + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  Ended ended;
  // WEXITSTATUS means something only after a normal exit. Exit statuses run from 0 to 255, so -1
  // can't be mistaken for one.
  ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ended.out = FileText(out);
  ended.err = FileText(err);
  for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "out" && name != "err") ended.files.push_back(name);
  }
  return ended;
}

std::string Expected(const CalendarDate& first, int days, bool csv) {
  PageAlmanac almanac{{"/nonexistent-sextavo-pages", SEXTAVO_SOURCE_DATA_DIR}, {}};
  std::string text = csv ? std::string(kPagesCsvHeader) : "";
  CalendarDate date = first;
  for (int k = 0; k < days; ++k, date = DaysAfter(date, 1)) {
    const PageDay day = ComputePageDay(date, almanac);
    csv ? AppendPagesCsv(day, text) : AppendPagesText(day, k == 0, text);
  }
  return text;
}

TEST(PagesCommand, WritesThePagesOrTheCsvToStandardOutputAndNothingElse) {
  Ended pages = RunPages("--pages 2031-03-01 2");
  EXPECT_EQ(pages.status, 0);
  EXPECT_EQ(pages.out, Expected(DateOfNumbers(2031, 3, 1), 2, false));
  EXPECT_EQ(pages.err, "") << "standard error is no terminal: no progress";
  EXPECT_TRUE(pages.files.empty()) << "no star cache, no other file";

  Ended one = RunPages("--pages 2031-03-01");
  EXPECT_EQ(one.out, Expected(DateOfNumbers(2031, 3, 1), 1, false));

  Ended csv = RunPages("--pages 2031-03-01 --csv 2");
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out, Expected(DateOfNumbers(2031, 3, 1), 2, true));
  EXPECT_TRUE(csv.files.empty());
}

TEST(PagesCommand, ABadDateOrDayCountGivesOneLineAndStatus2) {
  struct Case {
    const char* arguments;
    const char* line;
  };
  const Case cases[] = {
      // A date the calendar has not is told as one of a wrong form is.
      {"--pages 2031-02-29",
       "sextavo: '2031-02-29' is not a date YYYY-MM-DD; usage: sextavo --pages YYYY-MM-DD [DAYS] "
       "[--csv]\n"},
      {"--pages 2031-13-01",
       "sextavo: '2031-13-01' is not a date YYYY-MM-DD; usage: sextavo --pages YYYY-MM-DD [DAYS] "
       "[--csv]\n"},
      {"--pages 1799-12-31", "sextavo: the pages cover 1800-01-01 to 2199-12-31, not 1799-12-31\n"},
      {"--pages 2200-01-01", "sextavo: the pages cover 1800-01-01 to 2199-12-31, not 2200-01-01\n"},
      {"--pages 2199-12-30 5",
       "sextavo: the pages end on 2199-12-31: at most 2 days from 2199-12-30\n"},
      {"--pages 2199-12-31 2",
       "sextavo: the pages end on 2199-12-31: at most 1 day from 2199-12-31\n"},
      {"--pages 2031-03-01 0", "sextavo: the number of days is 1 to 366, not '0'\n"},
      {"--pages 3/1/2031",
       "sextavo: '3/1/2031' is not a date YYYY-MM-DD; usage: sextavo --pages YYYY-MM-DD [DAYS] "
       "[--csv]\n"},
  };
  for (const Case& c : cases) {
    Ended ended = RunPages(c.arguments);
    EXPECT_EQ(ended.status, 2) << c.arguments;
    EXPECT_EQ(ended.out, "") << c.arguments;
    EXPECT_EQ(ended.err, c.line) << c.arguments;
    EXPECT_TRUE(ended.files.empty()) << c.arguments;
  }
}

// The largest day counts are taken: 366 from any date that leaves room for
// them, and to the last day of 2199. Beside them the first counts refused.
// A request taken is worked until its first day cannot be written (into
// /dev/full: status 1); one refused never gets so far (status 2).
TEST(PagesCommand, TheLargestDayCountsAreTakenBesideTheFirstRefused) {
  const char* const taken[] = {"--pages 2031-03-01 366", "--pages 1800-01-01 366 --csv",
                               "--pages 2198-12-31 366", "--pages 2199-01-01 365",
                               "--pages 2199-12-31 1"};
  for (const char* arguments : taken) {
    Ended ended = RunPages(arguments, "/dev/full");
    EXPECT_EQ(ended.status, 1) << arguments;
    EXPECT_EQ(ended.err,
              "sextavo: the pages could not be written to standard output: No space left on "
              "device\n")
        << arguments;
  }
  const struct {
    const char* arguments;
    const char* line;
  } refused[] = {
      {"--pages 2031-03-01 367", "sextavo: the number of days is 1 to 366, not '367'\n"},
      {"--pages 2199-01-01 366",
       "sextavo: the pages end on 2199-12-31: at most 365 days from 2199-01-01\n"},
      {"--pages 2198-12-31 367", "sextavo: the number of days is 1 to 366, not '367'\n"},
  };
  for (const auto& c : refused) {
    Ended ended = RunPages(c.arguments, "/dev/full");
    EXPECT_EQ(ended.status, 2) << c.arguments;
    EXPECT_EQ(ended.err, c.line) << c.arguments;
  }
}

TEST(PagesCommand, AWriteThatFailsGivesOneLineAndStatus1) {
  // /dev/full opens normally but fails each write with ENOSPC, so the error arises while writing,
  // not when the shell sets up the redirection.
  Ended ended = RunPages("--pages 2031-03-01 3", "/dev/full");
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(
      ended.err,
      "sextavo: the pages could not be written to standard output: No space left on device\n");
}

// The help and the version into a full disk: one line and status 1, as the
// pages.
TEST(PagesCommand, HelpOrVersionIntoAFullDiskGiveOneLineAndStatus1) {
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      {"--help",
       "sextavo: the help could not be written to standard output: No space left on "
       "device\n"},
      {"--version",
       "sextavo: the version could not be written to standard output: No space left "
       "on device\n"},
  };
  for (const auto& c : cases) {
    Ended ended = RunPages(c.arguments, "/dev/full");
    EXPECT_EQ(ended.status, 1) << c.arguments;
    EXPECT_EQ(ended.err, c.line);
  }
}

TEST(PagesCommand, ShowsTheDaysDoneOnStandardErrorWhenItIsATerminal) {
  ScratchDirectory work;
  testing::PseudoTerminal terminal;
  ASSERT_TRUE(terminal.opened());
  const auto out = work.path() / "out";
  pid_t pid = fork();
  if (pid == 0) {
    terminal.becomeTheChildsTerminal();
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDOUT_FILENO);
    if (chdir(work.path().c_str()) != 0) _exit(101);
    execl(SEXTAVO_PROGRAM, "sextavo", "--pages", "2031-03-01", "3", nullptr);
    _exit(127);
  }
  int status = terminal.waitForEnd(pid, std::chrono::seconds(60));
  if (status == -1 && pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(terminal.output(), "\rDay 1 of 3\rDay 2 of 3\rDay 3 of 3\r          \r");
  EXPECT_EQ(FileText(out), Expected(DateOfNumbers(2031, 3, 1), 3, false));
}

}  // namespace
}  // namespace sextavo
