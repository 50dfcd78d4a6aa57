/*
 * Checks the command that prints the sight log as CSV: the status it returns, what goes to the
 * output stream and what goes to the error stream. Each test has its own scratch directory, and
 * logs are stored through LogSight before the command reads them back. Failures are provoked by a
 * file of plain bytes in the log's place and by a stream whose buffer takes nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogCommand.h"
#include "sightlog/SightLogCsv.h"
#include "sightlog/SightLogSamples.h"

namespace sextavo::testing {
namespace {

// An output that refuses every byte, as a full disk does.
struct FullOutput : std::streambuf {
  int overflow(int) override { return traits_type::eof(); }
  // Block writes arrive here; a count short of the request makes the ostream set its failure
  // state.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(SightLogCommand, WritesTheCsvInTheOrderLoggedAndNothingElse) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  ASSERT_TRUE(LogSight(logPath, StarSight(1), {}).ok());
  ASSERT_TRUE(LogSight(logPath, StarSight(2), {}).ok());
  std::ostringstream out, err;
  EXPECT_EQ(WriteSightLogCsvCommand(logPath, out, err), 0);
  EXPECT_EQ(err.str(), "");
  const std::string csv = out.str();
  // Fatal on a mismatch, because the next substr starts at the header's length and would throw on
  // a shorter text.
  ASSERT_EQ(csv.substr(0, kSightLogCsvHeader.size()), kSightLogCsvHeader);
  EXPECT_EQ(csv.substr(kSightLogCsvHeader.size(), 2), "1,");
  // Id 2, series 2, sight 1: both samples carry sight number 1, so the second one opens a series
  // of its own.
  EXPECT_NE(csv.find("\n2,2,1,almanac,"), std::string::npos) << csv;
  // The log alone stays in the folder: no journal is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(SightLogCommand, NoLogIsTheHeaderAloneAndMakesNoFile) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  std::ostringstream out, err;
  EXPECT_EQ(WriteSightLogCsvCommand(logPath, out, err), 0);
  EXPECT_EQ(out.str(), kSightLogCsvHeader);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

TEST(SightLogCommand, ADamagedLogOrAFullOutputIsOneLineAndStatusOne) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  WriteFile(logPath, std::string(4096, 'x'));
  std::ostringstream out, err;
  EXPECT_EQ(WriteSightLogCsvCommand(logPath, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "sextavo: Sightlog.db is damaged (file is not a database).\n");
  EXPECT_EQ(FileText(logPath), std::string(4096, 'x')) << "left as it is";
  // Printing only reads, so the damaged log must not be moved aside either.
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "Sightlog.db.bad"));

  // The damaged file goes first, so that LogSight starts a new log and the output is the one fault
  // left.
  std::filesystem::remove(logPath);
  ASSERT_TRUE(LogSight(logPath, StarSight(1), {}).ok());
  FullOutput full;
  std::ostream refused(&full);
  std::ostringstream told;
  EXPECT_EQ(WriteSightLogCsvCommand(logPath, refused, told), 1);
  EXPECT_TRUE(
      told.str().starts_with("sextavo: the sight log could not be written to standard output"))
      << told.str();
}

}  // namespace
}  // namespace sextavo::testing
