/*
 * Compares what the sight log gives to the outside with exact text: Julian days and clock hours as
 * UTC text, sights as CSV rows, fixes as GPX waypoints, and the two dated files of an export. The
 * CSV and GPX tests build their records in memory, while the export tests go through a log in a
 * scratch directory. Stored longitudes count west as positive; the CSV keeps that sign and the GPX
 * turns it.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightlog/FixesGpx.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogCsv.h"
#include "sightlog/SightLogExport.h"
#include "sightlog/SightLogSamples.h"
#include "sightlog/UtcInstant.h"

namespace sextavo::testing {
namespace {

TEST(UtcInstant, JulianDaysAsIsoTextToTheSecond) {
  EXPECT_EQ(UtcIsoText(2451545.0), "2000-01-01T12:00:00Z");
  EXPECT_EQ(UtcIsoText(2460370.0), "2024-02-29T12:00:00Z");
  // Julian days begin at noon, so a whole number reads 12:00:00 and a half reads midnight.
  EXPECT_EQ(UtcIsoText(2415020.5), "1900-01-01T00:00:00Z");
  // To the nearest second, into the next day.
  EXPECT_EQ(UtcIsoText(2451545.5 - 0.4 / 86400), "2000-01-02T00:00:00Z");
  // 0.6 s before midnight is 23:59:59.4 and rounds down to second 59; the 0.4 s above is
  // 23:59:59.6 and carries into the next date.
  EXPECT_EQ(UtcIsoText(2451545.5 - 0.6 / 86400), "2000-01-01T23:59:59Z");
  EXPECT_EQ(UtcDateText(2460370.0 + 1.25 / 24), "2024-02-29");
  EXPECT_EQ(UtcTimeText(2460370.0 + 1.25 / 24), "13:15:00");
  EXPECT_EQ(ClockTimeText(8.5), "08:30:00");
  // Sixtieths have no exact binary form, so the sum may fall a hair below the second; cutting
  // instead of rounding could then show 23:59:58.
  EXPECT_EQ(ClockTimeText(23 + 59 / 60.0 + 59 / 3600.0), "23:59:59");
  // Hours past 24 wrap to the next day's clock: 24.5 - 24 = 0.5, half past midnight.
  EXPECT_EQ(ClockTimeText(24.5), "00:30:00");
}

TEST(SightLogCsv, AHeaderRowThenOneRowASightWithEveryField) {
  LoggedSight run = StarSight(3, 2);
  run.id = 7;
  run.series = 2;
  run.method = SightMethod::kRunOfSights;
  // As a double this float is about 12.30000019; the row must show 12.3, the shortest text that
  // gives the same float.
  run.record.logReadingNm = 12.3f;
  run.record.julianDay = 2460370.0;
  run.record.bodyNumber = 200;
  run.record.interceptNm = -1.5f;
  run.record.azimuthDegrees = 135.5f;
  // The comma in the name forces quotes around the cell, or it would split in two.
  run.bodyName = "Sun, lower";
  run.upperLimb = false;
  // An unset optional leaves its cell empty: the gap between "lower" and 12.5 in the first row.
  run.sextantDegrees.reset();
  run.airTemperatureCelsius = -5;
  run.airPressureMillibars = 1030;
  run.offeredCorrectionArcmin = -0.8;
  run.correctionApplied = true;
  run.known = KnownPositionError{{40.25, -12.5}, 0.75};
  // Each reading is a clock hour, an altitude and the dropped flag; 12.5 becomes 12:30:00, and all
  // readings share the last cell, parted by semicolons.
  run.readings = {{12.0, 30.25, false}, {12.5, 30.5, true}};
  LoggedSight typed;
  typed.id = 8;
  typed.series = 3;
  typed.sightNumber = 1;
  typed.method = SightMethod::kTypedAlmanac;
  // The values go by position: log reading, DR latitude, DR longitude, Julian day, body number,
  // intercept, azimuth. Julian day 0 means no time, so both the time cell and the day cell stay
  // empty.
  typed.record = {
      100, 40.5, -12.25, 0, 197, 2.5f, 90,
  };
  typed.bodyName = "Almanac \"Entry\"";
  typed.heightOfEyeFeet = 8;
  const std::vector<LoggedSight> sights = {run, typed};
  // In the second row the unset offered correction is an empty cell, but the applied flag is still
  // written as 0.
  EXPECT_EQ(SightLogCsv(sights),
            std::string(kSightLogCsvHeader) +
                "7,2,2,run of sights,2024-02-29T12:00:00Z,2460370,200,\"Sun, lower\",lower,,12.5,"
                "-5,1030,30.19499,30.13666,135.5,-1.5,210.75,-16.75,40.5,-12.25,12.3,90,6.5,-0.8,"
                "1,40.25,-12.5,0.75,12:00:00 30.25; 12:30:00 30.5 dropped\n"
                "8,3,1,typed almanac,,,197,\"Almanac \"\"Entry\"\"\",,,8,,,,,90,2.5,,,40.5,-12.25,"
                "100,,,,0,,,,\n");
}

TEST(FixesGpx, EachFixAWaypointWithItsTimeEastLongitudesPositive) {
  LoggedFix best;
  best.id = 4;
  best.series = 2;
  // Half an hour after the noon at which day 2460370 begins, hence 12:30:00 in the waypoint.
  best.julianDay = 2460370.0 + 0.5 / 24;
  best.position = {40.0833333, 30.06535};
  best.method = FixMethod::kBestFix;
  // Four numbers in a row are described as the range 1-4, the pairs below as "1 and 3".
  best.sightNumbers = {1, 2, 3, 4};
  LoggedFix pair;
  // No Julian day is set on this fix, so its waypoint has no time element.
  pair.id = 5;
  pair.series = 3;
  pair.position = {-20.56459, -150.26864};
  pair.method = FixMethod::kTwoSights;
  pair.sightNumbers = {1, 3};
  LoggedFix across;
  across.id = 6;
  across.series = 3;
  // 190 west turns into -190 east, which is brought into range by adding 360: 170.
  across.position = {10, 190};
  across.method = FixMethod::kTwoSights;
  across.sightNumbers = {2, 3};
  const std::vector<LoggedFix> fixes = {best, pair, across};
  EXPECT_EQ(FixesGpx(fixes, "Sextavo 2.0.0"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx version=\"1.1\" creator=\"Sextavo 2.0.0\" "
            "xmlns=\"http://www.topografix.com/GPX/1/1\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
            "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
            "  <wpt lat=\"40.083333300\" lon=\"-30.065350000\">\n"
            "    <time>2024-02-29T12:30:00Z</time>\n"
            "    <name>Fix 4</name>\n"
            "    <desc>Best fix of sights 1-4, series 2</desc>\n"
            "  </wpt>\n"
            "  <wpt lat=\"-20.564590000\" lon=\"150.268640000\">\n"
            "    <name>Fix 5</name>\n"
            "    <desc>Sights 1 and 3, series 3</desc>\n"
            "  </wpt>\n"
            "  <wpt lat=\"10.000000000\" lon=\"170.000000000\">\n"
            "    <name>Fix 6</name>\n"
            "    <desc>Sights 2 and 3, series 3</desc>\n"
            "  </wpt>\n"
            "</gpx>\n");
}

TEST(SightLogExport, WritesBothFilesNamedByTheUtcDateInTheOrderLogged) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  ASSERT_TRUE(LogSight(logPath, StarSight(1), {}).ok());
  // Sight number 2, logged with the first sight's record, joins series 1, as the row starting
  // 2,1,2 shows below.
  ASSERT_TRUE(LogSight(logPath, StarSight(2, 2), std::vector{StarSight(1).record}).ok());
  {
    // The block ends the log object's life before the export opens the same file.
    FileResult<SightLog> log = SightLog::Open(logPath);
    LoggedFix fix;
    fix.series = 1;
    fix.position = {40.5, -12.25};
    fix.sightNumbers = {1, 2};
    ASSERT_TRUE(log.value().addFix(fix).ok());
  }
  // 2024-03-07 23:59:30 UTC.
  const std::time_t when = 1709855970;
  // Thirty seconds before midnight UTC: a name made from local time would already say the 8th in
  // zones east of Greenwich.
  const SightLogExport done = ExportSightLog(logPath, directory.path(), when, "Sextavo");
  ASSERT_TRUE(done.csvWritten.ok() && done.gpxWritten.ok());
  EXPECT_EQ(done.csv, directory.path() / "sightlog-20240307.csv");
  EXPECT_EQ(done.gpx, directory.path() / "fixes-20240307.gpx");
  const std::string csv = FileText(done.csv);
  EXPECT_EQ(csv.substr(0, kSightLogCsvHeader.size()), kSightLogCsvHeader);
  EXPECT_EQ(csv.substr(kSightLogCsvHeader.size(), 4), "1,1,");
  EXPECT_NE(csv.find("\n2,1,2,"), std::string::npos);
  // The fix was added without an id, so the 1 in its name was given by the log.
  EXPECT_NE(FileText(done.gpx).find("<name>Fix 1</name>"), std::string::npos);
  // No log yet: both files hold nothing but their frame.
  std::filesystem::remove(logPath);
  // The same date gives the same file names, so this export must replace the rows of the earlier
  // CSV, not add to them.
  const SightLogExport empty = ExportSightLog(logPath, directory.path(), when, "Sextavo");
  ASSERT_TRUE(empty.csvWritten.ok());
  EXPECT_EQ(FileText(empty.csv), kSightLogCsvHeader);
}

TEST(SightLogExport, ADamagedLogIsToldAndNothingIsWritten) {
  ScratchDirectory directory;
  const std::filesystem::path logPath = directory.path() / kSightLogFileName;
  WriteFile(logPath, "not a database at all, but long enough to be read as one's header.....");
  const SightLogExport done = ExportSightLog(logPath, directory.path(), 1709855970, "Sextavo");
  // The fault met in reading the log comes back through csvWritten, and its text names the log,
  // not the CSV.
  EXPECT_EQ(done.csvWritten.fault(), FileFault::kDamaged);
  EXPECT_EQ(done.csvWritten.text(), "Sightlog.db is damaged (file is not a database).");
  EXPECT_FALSE(std::filesystem::exists(done.csv));
  EXPECT_FALSE(std::filesystem::exists(done.gpx));
}

}  // namespace
}  // namespace sextavo::testing
