// The export of a simulated log of many years read back by the tools a
// user has: Debian's /usr/bin/python3 with its csv module for the CSV, and
// gpxpy (python3-gpxpy) for the GPX (tests/sightlog/read_sight_log_exports.py).
// Every sight and every fix is there, every number as the log holds it.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "ScriptedConsole.h"
#include "SimulatedSightLog.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogExport.h"
#include "sightlog/UtcInstant.h"

namespace sextavo::testing {
namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
    cells.push_back(line.substr(start, bar - start));
  }
  cells.push_back(line.substr(start));
  return cells;
}

// Python's repr of a double reads back to the same double.
std::string Repr(std::optional<double> value) {
  if (!value) return "-";
  char text[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, *value);
    if (std::stod(text) == *value) break;
  }
  return text;
}

TEST(SightLogExportReaders, TheCsvModuleAndGpxpyReadEverySightAndFix) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  SightLogSimulation simulation;
  simulation.sights = 400;
  ASSERT_TRUE(WriteSimulatedSightLog(logPath, simulation).ok());
  const SightLogExport done = ExportSightLog(logPath, directory.path(), std::time(nullptr), "test");
  ASSERT_TRUE(done.csvWritten.ok() && done.gpxWritten.ok());

  bool ok = false;
  const std::string script =
      (std::filesystem::path(SEXTAVO_TEST_FIXTURES).parent_path() / "read_sight_log_exports.py")
          .string();
  const std::string read = CommandOutput(
      "/usr/bin/python3 '" + script + "' '" + done.csv.string() + "' '" + done.gpx.string() + "'",
      ok);
  ASSERT_TRUE(ok) << read;

  FileResult<SightLog> log = SightLog::OpenForReading(logPath);
  std::map<std::string, LoggedSight> sights;
  const std::vector<LoggedSight> logged = log.value().sights().value();
  for (const LoggedSight& s : logged) sights[std::to_string(s.id)] = s;
  std::map<std::string, LoggedFix> fixes;
  const std::vector<LoggedFix> loggedFixes = log.value().fixes().value();
  for (const LoggedFix& f : loggedFixes) fixes["Fix " + std::to_string(f.id)] = f;
  std::size_t sightRows = 0, fixRows = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = read.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::vector<std::string> cells = Cells(read.substr(start, end - start));
    if (cells[0] == "sight") {
      ASSERT_EQ(cells.size(), 8u);
      const LoggedSight& s = sights.at(cells[1]);
      ++sightRows;
      EXPECT_EQ(cells[2], SightMethodText(s.method));
      EXPECT_EQ(cells[3], UtcIsoText(s.record.julianDay));
      EXPECT_EQ(cells[4], Repr(s.observedAltitudeDegrees));
      // A float as its shortest text; read as a double it is that float.
      EXPECT_EQ(static_cast<float>(std::stod(cells[5])), s.record.interceptNm);
      EXPECT_EQ(cells[6], Repr(s.known ? std::optional(s.known->errorArcmin) : std::nullopt));
      int dropped = 0;
      for (const LoggedReading& r : s.readings) dropped += r.dropped;
      EXPECT_EQ(cells[7], std::to_string(s.readings.size()) + "/" + std::to_string(dropped));
    } else {
      ASSERT_EQ(cells[0], "fix");
      ASSERT_EQ(cells.size(), 5u);
      const LoggedFix& f = fixes.at(cells[1]);
      ++fixRows;
      EXPECT_NEAR(std::stod(cells[2]), f.position.latitudeDegrees, 1e-9);
      EXPECT_NEAR(std::stod(cells[3]), -f.position.longitudeDegrees, 1e-9) << "east positive";
      EXPECT_EQ(cells[4], UtcIsoText(*f.julianDay));
    }
  }
  EXPECT_EQ(sightRows, sights.size());
  EXPECT_EQ(fixRows, fixes.size());
  EXPECT_EQ(sightRows, 400u);
  EXPECT_GT(fixRows, 50u);
}

}  // namespace
}  // namespace sextavo::testing
