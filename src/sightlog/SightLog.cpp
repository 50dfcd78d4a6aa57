#include "sightlog/SightLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/AtomicFile.h"
#include "sightlog/SqliteStatement.h"

namespace sextavo {

namespace {

std::string FileName(const std::filesystem::path& path) { return path.filename().string(); }

// The system's reason for the last failure on db, or the code's.
std::string Reason(sqlite3* db, int code) {
  if (db != nullptr && sqlite3_errcode(db) == code) return sqlite3_errmsg(db);
  return sqlite3_errstr(code);
}

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

FileProblem Problem(const std::filesystem::path& path, sqlite3* db, int code,
                    std::string_view doing) {
  if (IsDamage(code)) {
    return Failed(FileFault::kDamaged, FileName(path) + " is damaged (" + Reason(db, code) + ").");
  }
  return Failed(FileFault::kNotWritten, FileName(path) + " cannot be " + std::string(doing) + " (" +
                                            Reason(db, code) + ").");
}

FileProblem NotASightLog(const std::filesystem::path& path) {
  return Failed(FileFault::kDamaged, FileName(path) + " is not a sight log.");
}

// "1,3,4".
std::string SightNumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += ',';
    text += std::to_string(n);
  }
  return text;
}

std::optional<std::vector<int>> SightNumbersOf(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::size_t comma = std::min(text.find(','), text.size());
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + comma, n);
    if (error != std::errc() || end != text.data() + comma || n < 1 || n > 6) return std::nullopt;
    numbers.push_back(n);
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return numbers;
}

// The register's Julian day, or none for typed almanac data (0).
std::optional<double> JulianDayOf(const SightRecord& record) {
  if (record.julianDay == 0) return std::nullopt;
  return record.julianDay;
}

std::optional<double> Widened(const std::optional<std::int16_t>& value) {
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

constexpr std::string_view kSightColumns =
    "id, series, sight_number, method, julian_day, body_number, body_name, limb, sextant_deg, "
    "height_of_eye_ft, temperature_c, pressure_mb, ho_deg, hc_deg, zn_deg, intercept_nm, gha_deg, "
    "declination_deg, dr_latitude_deg, dr_longitude_deg, log_reading_nm, course_deg, speed_kn, "
    "correction_offered_arcmin, correction_applied, known_latitude_deg, known_longitude_deg, "
    "error_arcmin";

// The sight of the current row of a statement that selects kSightColumns;
// none for a row no run could have written.
std::optional<LoggedSight> SightOfRow(const SqliteStatement& row) {
  LoggedSight s;
  s.id = row.integer(0);
  s.series = row.integer(1);
  s.sightNumber = static_cast<int>(row.integer(2));
  const std::optional<SightMethod> method = SightMethodOf(row.text(3));
  if (!method) return std::nullopt;
  s.method = *method;
  s.record.julianDay = row.optionalReal(4).value_or(0.0);
  s.record.bodyNumber = static_cast<std::int16_t>(row.integer(5));
  s.bodyName = row.text(6);
  if (!row.isNull(7)) s.upperLimb = row.text(7) == "upper";
  s.sextantDegrees = row.optionalReal(8);
  if (!row.isNull(9)) s.heightOfEyeFeet = static_cast<float>(row.real(9));
  if (!row.isNull(10)) s.airTemperatureCelsius = static_cast<std::int16_t>(row.integer(10));
  if (!row.isNull(11)) s.airPressureMillibars = static_cast<std::int16_t>(row.integer(11));
  s.observedAltitudeDegrees = row.optionalReal(12);
  s.computedAltitudeDegrees = row.optionalReal(13);
  s.record.azimuthDegrees = static_cast<float>(row.real(14));
  s.record.interceptNm = static_cast<float>(row.real(15));
  s.ghaDegrees = row.optionalReal(16);
  s.declinationDegrees = row.optionalReal(17);
  s.record.drLatitudeDegrees = row.real(18);
  s.record.drLongitudeDegrees = row.real(19);
  s.record.logReadingNm = static_cast<float>(row.real(20));
  s.trueCourseDegrees = row.optionalReal(21);
  s.speedKnots = row.optionalReal(22);
  s.offeredCorrectionArcmin = row.optionalReal(23);
  s.correctionApplied = row.integer(24) != 0;
  if (!row.isNull(27)) {
    s.known = KnownPositionError{{row.real(25), row.real(26)}, row.real(27)};
  }
  return s;
}

// Binds the columns of a sight after id, from place 1 on, series first.
void BindSight(SqliteStatement& insert, const LoggedSight& s, std::int64_t series) {
  const SightRecord& r = s.record;
  insert.bind(1, series).bind(2, s.sightNumber).bind(3, SightMethodText(s.method));
  insert.bind(4, JulianDayOf(r)).bind(5, int{r.bodyNumber}).bind(6, s.bodyName);
  if (s.upperLimb) {
    insert.bind(7, std::string_view(*s.upperLimb ? "upper" : "lower"));
  } else {
    insert.bindNull(7);
  }
  insert.bind(8, s.sextantDegrees);
  insert.bind(9, s.heightOfEyeFeet ? std::optional<double>(*s.heightOfEyeFeet) : std::nullopt);
  insert.bind(10, Widened(s.airTemperatureCelsius)).bind(11, Widened(s.airPressureMillibars));
  insert.bind(12, s.observedAltitudeDegrees).bind(13, s.computedAltitudeDegrees);
  insert.bind(14, double{r.azimuthDegrees}).bind(15, double{r.interceptNm});
  insert.bind(16, s.ghaDegrees).bind(17, s.declinationDegrees);
  insert.bind(18, r.drLatitudeDegrees)
      .bind(19, r.drLongitudeDegrees)
      .bind(20, double{r.logReadingNm});
  insert.bind(21, s.trueCourseDegrees).bind(22, s.speedKnots);
  insert.bind(23, s.offeredCorrectionArcmin).bind(24, s.correctionApplied ? 1 : 0);
  if (s.known) {
    insert.bind(25, s.known->position.latitudeDegrees).bind(26, s.known->position.longitudeDegrees);
    insert.bind(27, s.known->errorArcmin);
  } else {
    insert.bindNull(25).bindNull(26).bindNull(27);
  }
}

// The tables of a log that has none yet, or the table of checks of a log
// of version 1, in one transaction (another run may be making them at the
// same moment: the first to write makes them).
int MakeTables(sqlite3* db) {
  int code = ExecuteSql(db, "BEGIN IMMEDIATE");
  if (code != SQLITE_OK) return code;
  SqliteStatement version(db, "PRAGMA user_version");
  code = version.step();
  if (code == SQLITE_ROW && version.integer(0) < kSightLogSchemaVersion) {
    const std::string_view tables =
        version.integer(0) == 0 ? SightLogSchema() : SightLogChecksTable();
    code = ExecuteSql(db, std::string(tables).c_str());
    if (code == SQLITE_OK) {
      const std::string marks =
          "PRAGMA user_version = " + std::to_string(kSightLogSchemaVersion) +
          "; PRAGMA application_id = " + std::to_string(kSightLogApplicationId) + ";";
      code = ExecuteSql(db, marks.c_str());
    }
  } else if (code == SQLITE_ROW) {
    code = SQLITE_OK;
  }
  if (code != SQLITE_OK) {
    ExecuteSql(db, "ROLLBACK");
    return code;
  }
  return ExecuteSql(db, "COMMIT");
}

// A single number of a pragma, or the error in code.
std::int64_t PragmaNumber(sqlite3* db, const char* pragma, int& code) {
  SqliteStatement statement(db, pragma);
  code = statement.step();
  if (code != SQLITE_ROW) return 0;
  code = SQLITE_OK;
  return statement.integer(0);
}

// The program's mark, the version of the tables, and whether the file holds
// any table at all (a database of some other program when unmarked).
struct LogMarks {
  std::int64_t applicationId = 0;
  std::int64_t version = 0;
  bool holdsTables = false;
};

// The marks as one read transaction sees them: SQLITE_OK or the error.
int ReadMarks(sqlite3* db, LogMarks& marks) {
  int code = ExecuteSql(db, "BEGIN");
  if (code != SQLITE_OK) return code;
  marks.applicationId = PragmaNumber(db, "PRAGMA application_id", code);
  if (code == SQLITE_OK) marks.version = PragmaNumber(db, "PRAGMA user_version", code);
  if (code == SQLITE_OK) {
    marks.holdsTables = PragmaNumber(db, "SELECT count(*) FROM sqlite_schema", code) > 0;
  }
  ExecuteSql(db, code == SQLITE_OK ? "COMMIT" : "ROLLBACK");
  return code;
}

// SQLite's quick check of every page and index of the file: "ok", or what
// it found wrong (SQLITE_CORRUPT then).
int QuickCheck(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA quick_check(1)");
  const int code = check.step();
  if (code != SQLITE_ROW) return code;
  return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

enum class Opening { kStore, kRead };

struct Opened {
  sqlite3* db = nullptr;
  std::optional<FileProblem> problem;
  bool busy = false;  // another run held the log at that moment
};

// Opens and checks the log; the database handle is handed over only when
// it is a sound sight log of a version this program reads.
Opened OpenChecked(const std::filesystem::path& path, Opening opening) {
  // A reader opens the file for writing too where it may (and to read only
  // where the system protects it): only then, as the last to close it, does
  // it take away the journal's files, and the folder stays as it was.
  const int flags = opening == Opening::kStore ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                               : SQLITE_OPEN_READWRITE;
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  auto fail = [&](FileProblem problem) {
    // A damaged file is left exactly as it was: no journal of it is
    // written back into it on closing.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    const int primary = code & 0xff;
    return Opened{nullptr, std::move(problem), primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
  };
  if (code != SQLITE_OK) return fail(Problem(path, db, code, "opened"));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kSightLogBusyMilliseconds);
  // Before anything is written: a file that is no database is refused here.
  // The marks and the tables are read as one moment of the file, so that
  // another run making a new log meanwhile is seen before or after, never
  // half done.
  LogMarks marks;
  code = ReadMarks(db, marks);
  if (code != SQLITE_OK) return fail(Problem(path, db, code, "read"));
  const std::int64_t id = marks.applicationId;
  const std::int64_t version = marks.version;
  if (version == 0 && id == 0) {
    if (marks.holdsTables) return fail(NotASightLog(path));
    // A log whose tables were never made (its first run was stopped
    // before them) holds no sight.
    if (opening == Opening::kRead) {
      return fail(Failed(FileFault::kMissing, FileName(path) + " holds no sights yet."));
    }
  } else if (id != kSightLogApplicationId) {
    return fail(NotASightLog(path));
  } else if (version > kSightLogSchemaVersion) {
    return fail(Failed(FileFault::kUnreadable,
                       FileName(path) + " is kept by a newer Sextavo (tables version " +
                           std::to_string(version) + "): it is left as it is."));
  }
  if (opening == Opening::kStore) {
    // Each sight a transaction of the write-ahead journal, on the disk
    // before the program goes on.
    code = ExecuteSql(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
    if (code != SQLITE_OK) return fail(Problem(path, db, code, "opened"));
    if (version < kSightLogSchemaVersion) {
      code = MakeTables(db);
      if (code != SQLITE_OK) return fail(Problem(path, db, code, "written"));
    }
  }
  ExecuteSql(db, "PRAGMA foreign_keys = ON");
  code = QuickCheck(db);
  if (code != SQLITE_OK) return fail(Problem(path, db, code, "read"));
  return Opened{db, std::nullopt};
}

// OpenChecked, tried again while another run holds the log in a way no
// wait of SQLite's own covers (two runs turning a new log to the
// write-ahead journal at once), up to kSightLogBusyMilliseconds.
Opened OpenWaiting(const std::filesystem::path& path, Opening opening) {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kSightLogBusyMilliseconds);
  for (;;) {
    Opened opened = OpenChecked(path, opening);
    if (!opened.busy || std::chrono::steady_clock::now() >= until) return opened;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Moves a damaged log aside with its journal, and lets the index of the
// journal go (each run rebuilds it).
FileResult<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
  FileResult<std::filesystem::path> aside = MoveAsideWithoutReplacing(path, path.string() + ".bad");
  if (!aside) return aside;
  std::error_code error;
  const std::filesystem::path journal = path.string() + "-wal";
  if (std::filesystem::exists(journal, error)) {
    FileResult<std::filesystem::path> kept =
        MoveAsideWithoutReplacing(journal, aside.value().string() + "-wal");
    (void)kept;
  }
  std::filesystem::remove(path.string() + "-shm", error);
  return aside;
}

// The note of a log moved aside.
std::string AsideNote(const std::filesystem::path& path, const std::filesystem::path& aside) {
  return FileName(path) + " was damaged: kept as " + FileName(aside) + "; a new log is begun.";
}

// Runs work in one write transaction: committed when work answers
// SQLITE_OK, rolled back otherwise. Within a transaction already open
// (SightLog::inOneTransaction) it is a part of that one.
template <typename Work>
int InTransaction(sqlite3* db, Work&& work) {
  if (sqlite3_get_autocommit(db) == 0) return work();
  int code = ExecuteSql(db, "BEGIN IMMEDIATE");
  if (code != SQLITE_OK) return code;
  code = work();
  if (code != SQLITE_OK) {
    ExecuteSql(db, "ROLLBACK");
    return code;
  }
  code = ExecuteSql(db, "COMMIT");
  if (code != SQLITE_OK) ExecuteSql(db, "ROLLBACK");
  return code;
}

}  // namespace

void SightLog::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

SightLog::SightLog(std::unique_ptr<sqlite3, Closer> db, std::filesystem::path path)
    : db_(std::move(db)), path_(std::move(path)) {}
SightLog::SightLog(SightLog&&) noexcept = default;
SightLog& SightLog::operator=(SightLog&&) noexcept = default;
SightLog::~SightLog() = default;

FileResult<std::filesystem::path> SightLog::MoveDamagedAside(const std::filesystem::path& path) {
  return MoveAside(path);
}

FileResult<SightLog> SightLog::Open(const std::filesystem::path& path) {
  Opened opened = OpenWaiting(path, Opening::kStore);
  std::string note;
  if (opened.problem && opened.problem->fault == FileFault::kDamaged) {
    FileResult<std::filesystem::path> aside = MoveDamagedAside(path);
    if (!aside) {
      return Failed(FileFault::kDamaged,
                    opened.problem->text + " It cannot be moved aside (" + aside.text() + ").");
    }
    note = AsideNote(path, aside.value());
    opened = OpenWaiting(path, Opening::kStore);
  }
  if (opened.problem) return *opened.problem;
  SightLog log(std::unique_ptr<sqlite3, Closer>(opened.db), path);
  log.note_ = std::move(note);
  return log;
}

FileResult<SightLog> SightLog::OpenForReading(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return Failed(FileFault::kMissing, "There is no sight log " + FileName(path) + " yet.");
  }
  Opened opened = OpenWaiting(path, Opening::kRead);
  if (opened.problem) return *opened.problem;
  return SightLog(std::unique_ptr<sqlite3, Closer>(opened.db), path);
}

FileResult<> SightLog::inOneTransaction(const std::function<FileResult<>()>& writes) {
  sqlite3* db = db_.get();
  std::optional<FileProblem> failed;
  const int code = InTransaction(db, [&] {
    FileResult<> done = writes();
    if (done) return SQLITE_OK;
    failed = done.problem();
    return SQLITE_ABORT;
  });
  if (failed) return *failed;
  if (code != SQLITE_OK) return Problem(path_, db, code, "written");
  return {};
}

FileResult<std::optional<std::int64_t>> SightLog::find(int sightNumber, const SightRecord& record) {
  SqliteStatement query(db_.get(),
                        "SELECT id FROM sights WHERE sight_number = ?1 AND log_reading_nm = ?2 "
                        "AND dr_latitude_deg = ?3 AND dr_longitude_deg = ?4 AND julian_day IS ?5 "
                        "AND body_number = ?6 AND intercept_nm = ?7 AND zn_deg = ?8 "
                        "ORDER BY id DESC LIMIT 1");
  query.bind(1, sightNumber).bind(2, double{record.logReadingNm});
  query.bind(3, record.drLatitudeDegrees)
      .bind(4, record.drLongitudeDegrees)
      .bind(5, JulianDayOf(record));
  query.bind(6, int{record.bodyNumber}).bind(7, double{record.interceptNm});
  query.bind(8, double{record.azimuthDegrees});
  const int code = query.step();
  if (code == SQLITE_ROW) return std::optional<std::int64_t>(query.integer(0));
  if (code == SQLITE_DONE) return std::optional<std::int64_t>();
  return Problem(path_, db_.get(), code, "read");
}

FileResult<std::int64_t> SightLog::add(const LoggedSight& sight,
                                       std::span<const SightRecord> earlier) {
  sqlite3* db = db_.get();
  std::int64_t id = 0;
  int code = InTransaction(db, [&] {
    // The series of the latest earlier sight of the register that is in
    // the log, or the next number.
    std::optional<std::int64_t> series;
    for (std::size_t k = earlier.size(); k > 0 && !series; --k) {
      FileResult<std::optional<std::int64_t>> found = find(static_cast<int>(k), earlier[k - 1]);
      if (!found) return sqlite3_errcode(db);
      if (!found.value()) continue;
      SqliteStatement of(db, "SELECT series FROM sights WHERE id = ?1");
      of.bind(1, *found.value());
      int step = of.step();
      if (step != SQLITE_ROW) return step;
      series = of.integer(0);
    }
    if (!series) {
      SqliteStatement next(db, "SELECT coalesce(max(series), 0) + 1 FROM sights");
      int step = next.step();
      if (step != SQLITE_ROW) return step;
      series = next.integer(0);
    }
    SqliteStatement insert(
        db, "INSERT INTO sights (" + std::string(kSightColumns.substr(4)) +
                ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
                "?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27)");
    BindSight(insert, sight, *series);
    int step = insert.run();
    if (step != SQLITE_DONE) return step;
    id = sqlite3_last_insert_rowid(db);
    int number = 0;
    for (const LoggedReading& r : sight.readings) {
      SqliteStatement reading(db,
                              "INSERT INTO readings (sight_id, reading_number, utc_hours, "
                              "sextant_deg, dropped) VALUES (?1, ?2, ?3, ?4, ?5)");
      reading.bind(1, id).bind(2, ++number).bind(3, r.utHours).bind(4, r.sextantDegrees);
      reading.bind(5, r.dropped ? 1 : 0);
      step = reading.run();
      if (step != SQLITE_DONE) return step;
    }
    return SQLITE_OK;
  });
  if (code != SQLITE_OK) return Problem(path_, db, code, "written");
  return id;
}

FileResult<LoggedSight> SightLog::sight(std::int64_t id) {
  sqlite3* db = db_.get();
  SqliteStatement query(db, "SELECT " + std::string(kSightColumns) + " FROM sights WHERE id = ?1");
  query.bind(1, id);
  int code = query.step();
  if (code != SQLITE_ROW) {
    if (code == SQLITE_DONE) {
      return Failed(FileFault::kDamaged,
                    FileName(path_) + " holds no sight " + std::to_string(id) + ".");
    }
    return Problem(path_, db, code, "read");
  }
  std::optional<LoggedSight> sight = SightOfRow(query);
  if (!sight) return NotASightLog(path_);
  SqliteStatement readings(db,
                           "SELECT utc_hours, sextant_deg, dropped FROM readings WHERE sight_id = "
                           "?1 ORDER BY reading_number");
  readings.bind(1, id);
  while ((code = readings.step()) == SQLITE_ROW) {
    sight->readings.push_back(
        {readings.real(0), readings.optionalReal(1), readings.integer(2) != 0});
  }
  if (code != SQLITE_DONE) return Problem(path_, db, code, "read");
  return *sight;
}

FileResult<> SightLog::setKnown(std::int64_t id, const std::optional<KnownPositionError>& known) {
  sqlite3* db = db_.get();
  const int code = InTransaction(db, [&] {
    SqliteStatement update(db,
                           "UPDATE sights SET known_latitude_deg = ?2, known_longitude_deg = ?3, "
                           "error_arcmin = ?4 WHERE id = ?1");
    update.bind(1, id);
    if (known) {
      update.bind(2, known->position.latitudeDegrees).bind(3, known->position.longitudeDegrees);
      update.bind(4, known->errorArcmin);
    } else {
      update.bindNull(2).bindNull(3).bindNull(4);
    }
    const int step = update.run();
    return step == SQLITE_DONE ? SQLITE_OK : step;
  });
  if (code != SQLITE_OK) return Problem(path_, db, code, "written");
  return {};
}

FileResult<std::int64_t> SightLog::addFix(const LoggedFix& fix) {
  sqlite3* db = db_.get();
  std::int64_t id = 0;
  const std::string sights = SightNumbersText(fix.sightNumbers);
  const int code = InTransaction(db, [&] {
    SqliteStatement insert(db,
                           "INSERT INTO fixes (series, julian_day, latitude_deg, longitude_deg, "
                           "method, sights) VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (series, "
                           "method, sights) DO UPDATE SET julian_day = excluded.julian_day, "
                           "latitude_deg = excluded.latitude_deg, "
                           "longitude_deg = excluded.longitude_deg");
    insert.bind(1, fix.series).bind(2, fix.julianDay).bind(3, fix.position.latitudeDegrees);
    insert.bind(4, fix.position.longitudeDegrees)
        .bind(5, FixMethodText(fix.method))
        .bind(6, sights);
    int step = insert.run();
    if (step != SQLITE_DONE) return step;
    SqliteStatement query(db,
                          "SELECT id FROM fixes WHERE series = ?1 AND method = ?2 AND sights = ?3");
    query.bind(1, fix.series).bind(2, FixMethodText(fix.method)).bind(3, sights);
    step = query.step();
    if (step != SQLITE_ROW) return step == SQLITE_DONE ? SQLITE_CORRUPT : step;
    id = query.integer(0);
    return SQLITE_OK;
  });
  if (code != SQLITE_OK) return Problem(path_, db, code, "written");
  return id;
}

FileResult<> SightLog::setFixKnown(std::int64_t id, const std::optional<Position>& known) {
  sqlite3* db = db_.get();
  const int code = InTransaction(db, [&] {
    SqliteStatement update(
        db, "UPDATE fixes SET known_latitude_deg = ?2, known_longitude_deg = ?3 WHERE id = ?1");
    update.bind(1, id);
    if (known) {
      update.bind(2, known->latitudeDegrees).bind(3, known->longitudeDegrees);
    } else {
      update.bindNull(2).bindNull(3);
    }
    const int step = update.run();
    return step == SQLITE_DONE ? SQLITE_OK : step;
  });
  if (code != SQLITE_OK) return Problem(path_, db, code, "written");
  return {};
}

FileResult<std::vector<LoggedSight>> SightLog::sights() {
  sqlite3* db = db_.get();
  // One read transaction: the sights and their readings as one moment of
  // the log, whatever other runs add meanwhile.
  int code = ExecuteSql(db, "BEGIN");
  if (code != SQLITE_OK) return Problem(path_, db, code, "read");
  std::vector<LoggedSight> all;
  std::unordered_map<std::int64_t, std::size_t> index;
  {
    SqliteStatement query(db,
                          "SELECT " + std::string(kSightColumns) + " FROM sights ORDER BY id DESC");
    while ((code = query.step()) == SQLITE_ROW) {
      std::optional<LoggedSight> sight = SightOfRow(query);
      if (!sight) {
        ExecuteSql(db, "ROLLBACK");
        return NotASightLog(path_);
      }
      index.emplace(sight->id, all.size());
      all.push_back(std::move(*sight));
    }
    if (code == SQLITE_DONE) {
      SqliteStatement readings(db,
                               "SELECT sight_id, utc_hours, sextant_deg, dropped FROM readings "
                               "ORDER BY sight_id, reading_number");
      while ((code = readings.step()) == SQLITE_ROW) {
        auto of = index.find(readings.integer(0));
        if (of == index.end()) continue;
        all[of->second].readings.push_back(
            {readings.real(1), readings.optionalReal(2), readings.integer(3) != 0});
      }
    }
  }
  ExecuteSql(db, "COMMIT");
  if (code != SQLITE_DONE) return Problem(path_, db, code, "read");
  return all;
}

FileResult<std::int64_t> SightLog::addCompassCheck(const LoggedCompassCheck& check) {
  sqlite3* db = db_.get();
  std::int64_t id = 0;
  const int code = InTransaction(db, [&] {
    SqliteStatement insert(
        db,
        "INSERT INTO checks (kind, julian_day, body_number, body_name, dr_latitude_deg, "
        "dr_longitude_deg, altitude_deg, true_azimuth_deg, amplitude_bearing_deg, "
        "compass_bearing_deg, compass_error_deg, variation_deg, deviation_deg) VALUES "
        "('compass', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    insert.bind(1, check.julianDay).bind(2, check.bodyNumber).bind(3, check.bodyName);
    insert.bind(4, check.dr.latitudeDegrees).bind(5, check.dr.longitudeDegrees);
    insert.bind(6, check.altitudeDegrees).bind(7, check.trueAzimuthDegrees);
    insert.bind(8, check.amplitudeBearingDegrees).bind(9, check.compassBearingDegrees);
    insert.bind(10, check.compassErrorDegrees).bind(11, check.variationDegrees);
    insert.bind(12, check.deviationDegrees);
    const int step = insert.run();
    if (step != SQLITE_DONE) return step;
    id = sqlite3_last_insert_rowid(db);
    return SQLITE_OK;
  });
  if (code != SQLITE_OK) return Problem(path_, db, code, "written");
  return id;
}

FileResult<std::vector<LoggedCompassCheck>> SightLog::compassChecks() {
  sqlite3* db = db_.get();
  std::vector<LoggedCompassCheck> all;
  // A log of version 1, read as it is, has no table of checks.
  int code = 0;
  if (PragmaNumber(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'checks'", code) == 0) {
    if (code != SQLITE_OK) return Problem(path_, db, code, "read");
    return all;
  }
  SqliteStatement query(db,
                        "SELECT id, julian_day, body_number, body_name, dr_latitude_deg, "
                        "dr_longitude_deg, altitude_deg, true_azimuth_deg, amplitude_bearing_deg, "
                        "compass_bearing_deg, compass_error_deg, variation_deg, deviation_deg "
                        "FROM checks WHERE kind = 'compass' ORDER BY id");
  while ((code = query.step()) == SQLITE_ROW) {
    LoggedCompassCheck check;
    check.id = query.integer(0);
    check.julianDay = query.real(1);
    check.bodyNumber = static_cast<int>(query.integer(2));
    check.bodyName = query.text(3);
    check.dr = {query.real(4), query.real(5)};
    check.altitudeDegrees = query.real(6);
    check.trueAzimuthDegrees = query.real(7);
    check.amplitudeBearingDegrees = query.optionalReal(8);
    check.compassBearingDegrees = query.real(9);
    check.compassErrorDegrees = query.real(10);
    check.variationDegrees = query.optionalReal(11);
    check.deviationDegrees = query.optionalReal(12);
    all.push_back(std::move(check));
  }
  if (code != SQLITE_DONE) return Problem(path_, db, code, "read");
  return all;
}

FileResult<std::vector<LoggedFix>> SightLog::fixes() {
  sqlite3* db = db_.get();
  SqliteStatement query(db,
                        "SELECT id, series, julian_day, latitude_deg, longitude_deg, method, "
                        "sights, known_latitude_deg, known_longitude_deg FROM fixes ORDER BY id");
  std::vector<LoggedFix> all;
  int code = 0;
  while ((code = query.step()) == SQLITE_ROW) {
    LoggedFix fix;
    fix.id = query.integer(0);
    fix.series = query.integer(1);
    fix.julianDay = query.optionalReal(2);
    fix.position = {query.real(3), query.real(4)};
    fix.method = query.text(5) == "two sights" ? FixMethod::kTwoSights : FixMethod::kBestFix;
    std::optional<std::vector<int>> numbers = SightNumbersOf(query.text(6));
    if (!numbers) return NotASightLog(path_);
    fix.sightNumbers = std::move(*numbers);
    if (!query.isNull(7) && !query.isNull(8)) {
      fix.knownPosition = Position{query.real(7), query.real(8)};
    }
    all.push_back(std::move(fix));
  }
  if (code != SQLITE_DONE) return Problem(path_, db, code, "read");
  return all;
}

}  // namespace sextavo

namespace sextavo {

FileResult<SightLogContents> ReadSightLog(const std::filesystem::path& path) {
  FileResult<SightLog> log = SightLog::OpenForReading(path);
  if (!log) {
    if (log.fault() == FileFault::kMissing) return SightLogContents{};
    return log.problem();
  }
  FileResult<std::vector<LoggedSight>> sights = log.value().sights();
  if (!sights) return sights.problem();
  FileResult<std::vector<LoggedFix>> fixes = log.value().fixes();
  if (!fixes) return fixes.problem();
  SightLogContents contents{std::move(sights.value()), std::move(fixes.value())};
  std::reverse(contents.sights.begin(), contents.sights.end());
  return contents;
}

namespace {

// Opens the log at path, makes one write (`add`, answering the id of what
// it added) and closes it again; damage that only the write finds is met
// as opening meets it: the log is moved aside and the write goes into a new
// one.
FileResult<LoggedAs> LogOne(const std::filesystem::path& path,
                            const std::function<FileResult<std::int64_t>(SightLog&)>& add) {
  std::string note;
  for (int attempt = 0;; ++attempt) {
    std::optional<FileProblem> problem;
    {
      FileResult<SightLog> log = SightLog::Open(path);
      if (!log) return log.problem();
      if (note.empty()) note = log.value().note();
      FileResult<std::int64_t> id = add(log.value());
      if (id) return LoggedAs{id.value(), note};
      problem = id.problem();
    }
    // Damage that the check on opening did not see, found by the write
    // (the log is closed by now).
    if (problem->fault != FileFault::kDamaged || attempt > 0) return *problem;
    FileResult<std::filesystem::path> aside = SightLog::MoveDamagedAside(path);
    if (!aside) return *problem;
    note = AsideNote(path, aside.value());
  }
}

}  // namespace

FileResult<LoggedAs> LogSight(const std::filesystem::path& path, const LoggedSight& sight,
                              std::span<const SightRecord> earlier) {
  return LogOne(path, [&](SightLog& log) { return log.add(sight, earlier); });
}

FileResult<LoggedAs> LogCompassCheck(const std::filesystem::path& path,
                                     const LoggedCompassCheck& check) {
  return LogOne(path, [&](SightLog& log) { return log.addCompassCheck(check); });
}

}  // namespace sextavo
