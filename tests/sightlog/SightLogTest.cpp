/*
 * Runs the sight log against real SQLite files in a scratch directory. Sights, fixes and compass
 * checks go in through an open SightLog or through the one-call LogSight and LogCompassCheck, and
 * come back through the log's own readers or through plain SQL sent with SqlAnswer. Several tests
 * close the log in an inner scope first, so that what they then look at is what reached the disk.
 * Others use the SQLite C interface to put a file into a state the log would not make itself: an
 * older or newer version, another database, overwritten pages, a held write lock. The last test
 * compares the schema with its written document.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogSamples.h"

namespace sextavo::testing {
namespace {

// GoogleTest builds a new fixture for every test, so each begins with its own directory and no log
// in it.
class SightLogTest : public ::testing::Test {
 protected:
  // Names the file without making it; tests of a missing, damaged or foreign log rely on that.
  std::filesystem::path logPath() const { return directory.path() / kSightLogFileName; }
  // Opens for storing, which makes the file when there is none. The message asks for the error
  // text only after a failure, as a successful result has none to show.
  SightLog open() {
    FileResult<SightLog> log = SightLog::Open(logPath());
    EXPECT_TRUE(log.ok()) << (log.ok() ? "" : log.text());
    return std::move(log).value();
  }
  ScratchDirectory directory;
};

// The log is closed before the questions are put, so the answers come from the file over another
// connection. WAL mode is kept in the database file, which is why that connection sees it too.
// SQLite answers the mark in decimal, hence the conversion: 0x53585456 reads as 1398297686.
TEST_F(SightLogTest, ANewLogIsMadeWithItsVersionItsMarkAndTheWriteAheadJournal) {
  { SightLog log = open(); }
  EXPECT_EQ(SqlAnswer(logPath(), "PRAGMA user_version"), "2");
  EXPECT_EQ(SqlAnswer(logPath(), "PRAGMA application_id"), std::to_string(0x53585456));
  EXPECT_EQ(SqlAnswer(logPath(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM sights"), "0");
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM checks"), "0");
}

// A compass check with a variation, and one of a gyro compass (no
// variation, no deviation, no amplitude), come back as they were added, in
// the order logged, of kind "compass".
TEST_F(SightLogTest, CompassChecksComeBackAsTheyWereAdded) {
  LoggedCompassCheck sunrise;
  sunrise.julianDay = 2461212.674560;
  sunrise.bodyNumber = 200;
  sunrise.bodyName = "SUN";
  sunrise.dr = {50, 4};
  sunrise.altitudeDegrees = -0.2476;
  sunrise.trueAzimuthDegrees = 51.3984;
  sunrise.amplitudeBearingDegrees = 50.8217;
  sunrise.compassBearingDegrees = 54.4;
  // The figures agree with each other: true azimuth less compass bearing is 51.3984 - 54.4 =
  // -3.0016, and variation plus deviation is -2 - 1.0016 = -3.0016.
  sunrise.compassErrorDegrees = -3.0016;
  sunrise.variationDegrees = -2;
  sunrise.deviationDegrees = -1.0016;
  LoggedCompassCheck gyro;
  gyro.julianDay = 2461813.930556;
  gyro.bodyNumber = 59;
  gyro.bodyName = "ALP CMA  SIRIUS";
  gyro.dr = {-40, -160};
  gyro.altitudeDegrees = 66.4182;
  gyro.trueAzimuthDegrees = 11.0557;
  gyro.compassBearingDegrees = 10.5;
  // Again true less compass: 11.0557 - 10.5 = 0.5557. The three fields left unset must come back
  // unset, not as zero.
  gyro.compassErrorDegrees = 0.5557;
  {
    SightLog log = open();
    // Row numbers begin at 1 in a new log and follow the order of adding.
    EXPECT_EQ(log.addCompassCheck(sunrise).value(), 1);
    EXPECT_EQ(log.addCompassCheck(gyro).value(), 2);
  }
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT group_concat(kind) FROM checks"), "compass,compass");
  FileResult<SightLog> read = SightLog::OpenForReading(logPath());
  ASSERT_TRUE(read.ok());
  const std::vector<LoggedCompassCheck> checks = read.value().compassChecks().value();
  ASSERT_EQ(checks.size(), 2u);
  // Compares with exact equality, which holds because SQLite keeps a REAL as the same 64-bit
  // double. Two unset optionals count as equal, so the gyro check's missing values are covered as
  // well.
  const auto same = [](const LoggedCompassCheck& a, const LoggedCompassCheck& b) {
    EXPECT_EQ(a.julianDay, b.julianDay);
    EXPECT_EQ(a.bodyNumber, b.bodyNumber);
    EXPECT_EQ(a.bodyName, b.bodyName);
    EXPECT_EQ(a.dr.latitudeDegrees, b.dr.latitudeDegrees);
    EXPECT_EQ(a.dr.longitudeDegrees, b.dr.longitudeDegrees);
    EXPECT_EQ(a.altitudeDegrees, b.altitudeDegrees);
    EXPECT_EQ(a.trueAzimuthDegrees, b.trueAzimuthDegrees);
    EXPECT_EQ(a.amplitudeBearingDegrees, b.amplitudeBearingDegrees);
    EXPECT_EQ(a.compassBearingDegrees, b.compassBearingDegrees);
    EXPECT_EQ(a.compassErrorDegrees, b.compassErrorDegrees);
    EXPECT_EQ(a.variationDegrees, b.variationDegrees);
    EXPECT_EQ(a.deviationDegrees, b.deviationDegrees);
  };
  same(checks[0], sunrise);
  same(checks[1], gyro);
  EXPECT_EQ(checks[1].id, 2);
  // A check the table cannot hold (a deviation without its variation) is
  // refused whole.
  LoggedCompassCheck half = gyro;
  // The copy still has no variation, so this one value makes the pair incomplete. The count after
  // the refusal stays at the two rows added before.
  half.deviationDegrees = 1;
  EXPECT_FALSE(LogCompassCheck(logPath(), half).ok());
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM checks"), "2");
}

// A log of version 1, which had no table of checks: read as it is, it holds
// none; the first run that opens it to store gives it the table and
// version 2, its sights as they were.
TEST_F(SightLogTest, ALogOfVersionOneGainsTheTableOfChecks) {
  ASSERT_TRUE(LogSight(logPath(), StarSight(1), {}).ok());
  sqlite3* db = nullptr;
  sqlite3_open(logPath().c_str(), &db);
  // Turns a current log into one of version 1 by hand: the table goes and the number is set back,
  // while the sight stored above stays to be counted at the end.
  sqlite3_exec(db, "DROP TABLE checks; PRAGMA user_version = 1", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  {
    // The missing table must read as an empty list, not as a fault. The version asked for after
    // this scope is still 1, which shows that reading does not upgrade the file.
    FileResult<SightLog> read = SightLog::OpenForReading(logPath());
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value().compassChecks().value().empty());
  }
  EXPECT_EQ(SqlAnswer(logPath(), "PRAGMA user_version"), "1");
  LoggedCompassCheck check;
  check.julianDay = 2461212.5;
  check.bodyNumber = 200;
  check.bodyName = "SUN";
  FileResult<LoggedAs> logged = LogCompassCheck(logPath(), check);
  ASSERT_TRUE(logged.ok()) << logged.text();
  // An empty note tells that the old log was upgraded in place; a log moved aside as damaged would
  // be reported here.
  EXPECT_EQ(logged.value().note, "");
  EXPECT_EQ(SqlAnswer(logPath(), "PRAGMA user_version"), "2");
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM checks"), "1");
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM sights"), "1");
}

TEST_F(SightLogTest, EveryFieldOfASightComesBackAsItWasAdded) {
  // Two sights cover the columns between them: this one fills the optional fields apart from the
  // sextant altitude, and the sparse one leaves out what a sight can lack.
  LoggedSight full = StarSight(7, 2);
  full.method = SightMethod::kRunOfSights;
  full.bodyName = "Sun";
  full.record.bodyNumber = 200;
  full.upperLimb = true;
  full.sextantDegrees.reset();
  full.airTemperatureCelsius = -5;
  full.airPressureMillibars = 1030;
  full.offeredCorrectionArcmin = -0.8;
  full.correctionApplied = true;
  full.known = KnownPositionError{{40.25, -12.5}, 0.75};
  // The middle reading is marked dropped, so a flag stored against the wrong reading, or readings
  // returned out of order, would show.
  full.readings = {{12.5, 30.1, false}, {12.516666, 30.2, true}, {12.533333, 30.3, false}};
  LoggedSight sparse = StarSight(8, 1);
  sparse.method = SightMethod::kNoonLongitude;
  // Zero stands for no time. It is stored as NULL, as the test of finding a sight shows, and must
  // come back as zero.
  sparse.record.julianDay = 0;
  sparse.sextantDegrees.reset();
  sparse.heightOfEyeFeet.reset();
  sparse.observedAltitudeDegrees.reset();
  sparse.computedAltitudeDegrees.reset();
  sparse.ghaDegrees.reset();
  sparse.declinationDegrees.reset();
  sparse.trueCourseDegrees.reset();
  sparse.speedKnots.reset();
  sparse.readings = {{11.25, std::nullopt, false}, {13.75, std::nullopt, false}};

  SightLog log = open();
  ASSERT_TRUE(log.add(full, {}).ok());
  ASSERT_TRUE(log.add(sparse, {}).ok());
  FileResult<std::vector<LoggedSight>> read = log.sights();
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read.value().size(), 2u);
  // The log returns the newest sight first, so the first one added is at index 1.
  for (const auto& [back, sent] : {std::pair{read.value()[1], full}, {read.value()[0], sparse}}) {
    SCOPED_TRACE(SightMethodText(sent.method));
    EXPECT_EQ(back.sightNumber, sent.sightNumber);
    EXPECT_EQ(back.method, sent.method);
    EXPECT_EQ(back.record.logReadingNm, sent.record.logReadingNm);
    EXPECT_EQ(back.record.drLatitudeDegrees, sent.record.drLatitudeDegrees);
    EXPECT_EQ(back.record.drLongitudeDegrees, sent.record.drLongitudeDegrees);
    EXPECT_EQ(back.record.julianDay, sent.record.julianDay);
    EXPECT_EQ(back.record.bodyNumber, sent.record.bodyNumber);
    EXPECT_EQ(back.record.interceptNm, sent.record.interceptNm);
    EXPECT_EQ(back.record.azimuthDegrees, sent.record.azimuthDegrees);
    EXPECT_EQ(back.bodyName, sent.bodyName);
    EXPECT_EQ(back.upperLimb, sent.upperLimb);
    EXPECT_EQ(back.sextantDegrees, sent.sextantDegrees);
    EXPECT_EQ(back.heightOfEyeFeet, sent.heightOfEyeFeet);
    EXPECT_EQ(back.airTemperatureCelsius, sent.airTemperatureCelsius);
    EXPECT_EQ(back.airPressureMillibars, sent.airPressureMillibars);
    EXPECT_EQ(back.observedAltitudeDegrees, sent.observedAltitudeDegrees);
    EXPECT_EQ(back.computedAltitudeDegrees, sent.computedAltitudeDegrees);
    EXPECT_EQ(back.ghaDegrees, sent.ghaDegrees);
    EXPECT_EQ(back.declinationDegrees, sent.declinationDegrees);
    EXPECT_EQ(back.trueCourseDegrees, sent.trueCourseDegrees);
    EXPECT_EQ(back.speedKnots, sent.speedKnots);
    EXPECT_EQ(back.offeredCorrectionArcmin, sent.offeredCorrectionArcmin);
    EXPECT_EQ(back.correctionApplied, sent.correctionApplied);
    // Stops the test on a mismatch, because the lines below look inside the optional of the
    // returned sight.
    ASSERT_EQ(back.known.has_value(), sent.known.has_value());
    if (sent.known) {
      EXPECT_EQ(back.known->position.latitudeDegrees, sent.known->position.latitudeDegrees);
      EXPECT_EQ(back.known->position.longitudeDegrees, sent.known->position.longitudeDegrees);
      EXPECT_EQ(back.known->errorArcmin, sent.known->errorArcmin);
    }
    // The sizes must agree before the loop indexes both lists by the length of the one sent.
    ASSERT_EQ(back.readings.size(), sent.readings.size());
    for (std::size_t i = 0; i < sent.readings.size(); ++i) {
      EXPECT_EQ(back.readings[i].utHours, sent.readings[i].utHours);
      EXPECT_EQ(back.readings[i].sextantDegrees, sent.readings[i].sextantDegrees);
      EXPECT_EQ(back.readings[i].dropped, sent.readings[i].dropped);
    }
  }
}

TEST_F(SightLogTest, ASightJoinsTheSeriesOfTheLatestEarlierSightOfItsRegister) {
  SightLog log = open();
  // Series 1: sights 1 and 2.
  const LoggedSight a1 = StarSight(1, 1);
  const LoggedSight a2 = StarSight(2, 2);
  // The second argument holds the register's earlier records. With none given, the sight begins a
  // series.
  ASSERT_TRUE(log.add(a1, {}).ok());
  ASSERT_TRUE(log.add(a2, std::vector{a1.record}).ok());
  // Series 2, whose first sight went unlogged: its second is matched by
  // nothing and begins a series of its own; its third joins that.
  const LoggedSight b1 = StarSight(11, 1);
  const LoggedSight b2 = StarSight(12, 2);
  const LoggedSight b3 = StarSight(13, 3);
  // The record of b1 is given but is not in the log, so the search finds no row to join and series
  // 2 begins here.
  ASSERT_TRUE(log.add(b2, std::vector{b1.record}).ok());
  ASSERT_TRUE(log.add(b3, std::vector{b1.record, b2.record}).ok());
  // A third sight of series 1 (a register continued later).
  const LoggedSight a3 = StarSight(3, 3);
  // Series 2 was written to last, yet this sight goes back to series 1: the records passed in
  // decide, not the order of logging.
  ASSERT_TRUE(log.add(a3, std::vector{a1.record, a2.record}).ok());

  FileResult<std::vector<LoggedSight>> read = log.sights();
  ASSERT_TRUE(read.ok());
  std::vector<std::pair<float, std::int64_t>> seriesOf;
  // The log reading serves as a label, since the samples take it from their first argument: 13 is
  // b3 and 3 is a3.
  for (const LoggedSight& s : read.value()) seriesOf.push_back({s.record.logReadingNm, s.series});
  // Newest first.
  const std::vector<std::pair<float, std::int64_t>> expected = {
      {3.0f, 1}, {13.0f, 2}, {12.0f, 2}, {2.0f, 1}, {1.0f, 1}};
  EXPECT_EQ(seriesOf, expected);
}

TEST_F(SightLogTest, ASightIsFoundByItsSlotAndExactlyTheRecordTheRegisterHolds) {
  SightLog log = open();
  const LoggedSight s = StarSight(5, 3);
  FileResult<std::int64_t> id = log.add(s, {});
  ASSERT_TRUE(id.ok());
  FileResult<std::optional<std::int64_t>> found = log.find(3, s.record);
  ASSERT_TRUE(found.ok());
  EXPECT_EQ(found.value(), id.value());
  SightRecord other = s.record;
  // The next float toward 100 is the smallest change the intercept can have. That it is enough to
  // lose the match shows that the search allows no tolerance.
  other.interceptNm = std::nextafter(other.interceptNm, 100.0f);
  EXPECT_FALSE(log.find(3, other).value());
  EXPECT_FALSE(log.find(2, s.record).value());
  // Typed almanac data: no time in the register, none in the log.
  LoggedSight typed = StarSight(6, 1);
  typed.record.julianDay = 0;
  FileResult<std::int64_t> typedId = log.add(typed, {});
  ASSERT_TRUE(typedId.ok());
  // In SQL a plain comparison with NULL is never true, so a search that compared the times with =
  // alone would miss this row.
  EXPECT_EQ(log.find(1, typed.record).value(), typedId.value());
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM sights WHERE julian_day IS NULL"), "1");
}

TEST_F(SightLogTest, AKnownPositionIsSetTypedAgainAndRemoved) {
  SightLog log = open();
  FileResult<std::int64_t> id = log.add(StarSight(1), {});
  ASSERT_TRUE(id.ok());
  ASSERT_TRUE(log.setKnown(id.value(), KnownPositionError{{40, -12}, 1.25}).ok());
  // Setting a second time replaces both the position and the error, as the values read back below
  // show.
  ASSERT_TRUE(log.setKnown(id.value(), KnownPositionError{{40.5, -12.5}, -0.5}).ok());
  FileResult<LoggedSight> back = log.sight(id.value());
  ASSERT_TRUE(back.ok());
  ASSERT_TRUE(back.value().known);
  EXPECT_EQ(back.value().known->position.latitudeDegrees, 40.5);
  EXPECT_EQ(back.value().known->errorArcmin, -0.5);
  ASSERT_TRUE(log.setKnown(id.value(), std::nullopt).ok());
  EXPECT_FALSE(log.sight(id.value()).value().known);
  // An id one past the sole row belongs to no sight, and asking for it is a fault, not an empty
  // answer.
  EXPECT_EQ(log.sight(id.value() + 1).fault(), FileFault::kDamaged);
}

TEST_F(SightLogTest, TheFixOfTheSameSightsShownAgainIsOneRowAndKeepsItsKnownPosition) {
  SightLog log = open();
  LoggedFix fix;
  fix.series = 3;
  fix.julianDay = 2460370.25;
  fix.position = {40.083333, -30.06535};
  fix.method = FixMethod::kBestFix;
  fix.sightNumbers = {1, 2, 3};
  FileResult<std::int64_t> first = log.addFix(fix);
  // The same fix added twice returns the same id, so showing the screen again does not lengthen
  // the log.
  FileResult<std::int64_t> again = log.addFix(fix);
  ASSERT_TRUE(first.ok() && again.ok());
  EXPECT_EQ(first.value(), again.value());
  ASSERT_TRUE(log.setFixKnown(first.value(), Position{40.1, -30.1}).ok());
  // Worked again (other sigmas), it moves and keeps its known position.
  LoggedFix moved = fix;
  moved.position = {40.09, -30.07};
  // The series, method and sight numbers are unchanged while the position differs: the row is
  // updated in place and keeps its id.
  EXPECT_EQ(log.addFix(moved).value(), first.value());
  LoggedFix pair = fix;
  pair.method = FixMethod::kTwoSights;
  // Another method and another set of sights make another fix, even within the same series.
  pair.sightNumbers = {1, 3};
  pair.julianDay.reset();
  FileResult<std::int64_t> other = log.addFix(pair);
  ASSERT_TRUE(other.ok());
  EXPECT_NE(other.value(), first.value());
  FileResult<std::vector<LoggedFix>> fixes = log.fixes();
  ASSERT_TRUE(fixes.ok());
  ASSERT_EQ(fixes.value().size(), 2u);
  EXPECT_EQ(fixes.value()[0].sightNumbers, (std::vector<int>{1, 2, 3}));
  // The moved position has replaced 40.083333, while the known position set before the move is
  // still there. The older row comes first here, unlike in the list of sights.
  EXPECT_EQ(fixes.value()[0].position.latitudeDegrees, 40.09);
  ASSERT_TRUE(fixes.value()[0].knownPosition);
  EXPECT_EQ(fixes.value()[0].knownPosition->longitudeDegrees, -30.1);
  EXPECT_EQ(fixes.value()[1].method, FixMethod::kTwoSights);
  EXPECT_FALSE(fixes.value()[1].julianDay);
  EXPECT_FALSE(fixes.value()[1].knownPosition);
}

// Files that are no sound sight log, and what opening them to store does.
struct DamagedCase {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits or underscores.
  const char* name;
  // Writes the damaged file at the given path; the test calls it twice, with different paths.
  std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by its name and prints the case by it, where it would otherwise dump the
// bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

void PlainText(const std::filesystem::path& path) { WriteFile(path, "49 lines of 0\r\n"); }

void OtherDatabase(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // A sound SQLite file with a table of its own, so it opens without error and has to be refused
  // for what it holds.
  sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
}

// A sound log of many sights whose pages past the first are overwritten.
void BrokenPages(const std::filesystem::path& path) {
  {
    // The inner scope closes the log before the file is overwritten: on the last close SQLite
    // moves the write-ahead journal into the main file, so the damage falls on the stored pages.
    FileResult<SightLog> log = SightLog::Open(path);
    for (int n = 1; n <= 200; ++n) (void)log.value().add(StarSight(n), {});
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // With pages of 4096 bytes this is 100 bytes into the second page, and 8000 bytes from there end
  // at 12196, within the third. The first page, with the file's header, stays whole, so the file
  // still looks like a database.
  file.seekp(4096 + 100);
  const std::string junk(8000, '\x5a');
  file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class DamagedLogTest : public SightLogTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLogTest, IsMovedAsideWholeAndANewLogTakesTheSight) {
  GetParam().make(logPath());
  // Taken before any opening, so that the comparisons below show the file unchanged by the refused
  // reading and by the move.
  const std::string before = FileText(logPath());
  // Reading alone refuses it and leaves it.
  EXPECT_EQ(SightLog::OpenForReading(logPath()).fault(), FileFault::kDamaged);
  EXPECT_EQ(FileText(logPath()), before);

  FileResult<LoggedAs> logged = LogSight(logPath(), StarSight(1), {});
  ASSERT_TRUE(logged.ok()) << logged.text();
  EXPECT_EQ(logged.value().note,
            "Sightlog.db was damaged: kept as Sightlog.db.bad; a new log is begun.");
  EXPECT_EQ(FileText(directory.path() / "Sightlog.db.bad"), before);
  EXPECT_EQ(SqlAnswer(logPath(), "SELECT count(*) FROM sights"), "1");
  // A second damaged log never replaces the first one kept.
  GetParam().make(directory.path() / "second.db");
  // The second damaged file is built under another name because a good log now lies at this path,
  // and writing the damage there would mix the two. It then takes the good log's place.
  std::filesystem::remove(logPath());
  std::filesystem::rename(directory.path() / "second.db", logPath());
  FileResult<LoggedAs> again = LogSight(logPath(), StarSight(2), {});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value().note,
            "Sightlog.db was damaged: kept as Sightlog.db.bad.2; a new log is begun.");
  // The first file kept is still the same byte for byte, so the number in .bad.2 avoided
  // overwriting it.
  EXPECT_EQ(FileText(directory.path() / "Sightlog.db.bad"), before);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedLogTest,
                         ::testing::Values(DamagedCase{"PlainText", PlainText},
                                           DamagedCase{"OtherDatabase", OtherDatabase},
                                           DamagedCase{"BrokenPages", BrokenPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SightLogTest, ALogOfANewerProgramIsLeftAsItIs) {
  { SightLog log = open(); }
  sqlite3* db = nullptr;
  sqlite3_open(logPath().c_str(), &db);
  // One above the version this program writes, with the tables themselves left sound.
  sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  const std::string before = FileText(logPath());
  FileResult<LoggedAs> logged = LogSight(logPath(), StarSight(1), {});
  ASSERT_FALSE(logged.ok());
  // Unreadable, not damaged: the distinction matters because a damaged log is moved aside and a
  // new one begun, which would hide a good log from the newer program.
  EXPECT_EQ(logged.fault(), FileFault::kUnreadable);
  EXPECT_EQ(logged.text(),
            "Sightlog.db is kept by a newer Sextavo (tables version 3): it is left as it is.");
  EXPECT_EQ(FileText(logPath()), before);
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "Sightlog.db.bad"));
}

TEST_F(SightLogTest, ALogThatCannotBeMadeIsOneLineNamingIt) {
  // SQLite makes a missing file but not a missing folder, so the opening fails.
  FileResult<LoggedAs> logged =
      LogSight(directory.path() / "no such folder" / kSightLogFileName, StarSight(1), {});
  ASSERT_FALSE(logged.ok());
  EXPECT_EQ(logged.text(), "Sightlog.db cannot be opened (unable to open database file).");
  // Reading does not make a log either: in the empty directory it reports the file as missing.
  EXPECT_EQ(SightLog::OpenForReading(logPath()).fault(), FileFault::kMissing);
}

TEST_F(SightLogTest, AWriteThatWaitsTooLongForAnotherRunIsReportedNotBlocked) {
  { SightLog log = open(); }
  sqlite3* other = nullptr;
  sqlite3_open(logPath().c_str(), &other);
  // Takes the write lock at once, before any change, as another run in the middle of storing would
  // hold it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  FileResult<LoggedAs> logged = LogSight(logPath(), StarSight(1), {});
  // Released before the assertions, since a failed one would leave the test with the lock still
  // held and the connection open.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_FALSE(logged.ok());
  EXPECT_EQ(logged.fault(), FileFault::kNotWritten);
  EXPECT_EQ(logged.text(), "Sightlog.db cannot be written (database is locked).");
  // The same sight goes in once the lock is gone, so the failed attempt left nothing in the way.
  EXPECT_TRUE(LogSight(logPath(), StarSight(1), {}).ok());
}

// docs/SIGHTLOG.md writes the tables out as the program makes them.
TEST(SightLogSchema, IsTheOneTheDocumentShows) {
  const std::string document =
      FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / ".." / "docs" / "SIGHTLOG.md");
  const std::size_t start = document.find("```sql\n");
  ASSERT_NE(start, std::string::npos);
  // The search starts behind the opening fence, which is 7 characters long with its line end, or
  // it would find that fence again.
  const std::size_t end = document.find("```", start + 7);
  ASSERT_NE(end, std::string::npos);
  // The piece runs up to the closing fence and includes the line end before it, so even a change
  // of spacing in the schema has to be made in the document too.
  EXPECT_EQ(document.substr(start + 7, end - start - 7), SightLogSchema());
}

}  // namespace
}  // namespace sextavo::testing
