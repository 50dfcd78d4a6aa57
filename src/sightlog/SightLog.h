#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/FileResult.h"
#include "sightlog/LoggedCheck.h"
#include "sightlog/LoggedSight.h"

struct sqlite3;

namespace sextavo {

// The sight log in the working directory: a SQLite database that keeps
// every stored sight for good, beside the register that keeps only the
// current series. Its tables are written out in docs/SIGHTLOG.md.
inline constexpr const char* kSightLogFileName = "Sightlog.db";

// The version of the tables this program writes, kept in the database
// (PRAGMA user_version) with the program's mark (PRAGMA application_id).
inline constexpr int kSightLogSchemaVersion = 2;
inline constexpr std::int32_t kSightLogApplicationId = 0x53585456;  // "SXTV"

// The statements that make the tables of an empty log.
std::string_view SightLogSchema();
// The statement of the table of checks, which a log of version 1 had not:
// opened to store, such a log gains it and becomes version 2.
std::string_view SightLogChecksTable();

// How long a write waits for another run that is writing the log at that
// moment, milliseconds. Each run holds the log only for the one short
// transaction of a sight, so this is time enough; past it the sight is
// reported not logged rather than the navigator kept waiting.
inline constexpr int kSightLogBusyMilliseconds = 3000;

// An open sight log. It is opened for one operation (storing a sight,
// reading the list) and closed again: no log is held open across a prompt.
// Every write is one transaction in the log's write-ahead journal, flushed
// to the disk before it counts (a kill or a power cut leaves the log whole,
// with or without that sight, never half of it); other runs read and write
// the same log meanwhile.
class SightLog {
 public:
  // Opens the log at path to store and read, making it when missing. A
  // file that is no sight log or is damaged is moved aside under the first
  // free name of path + ".bad", ".bad.2", ... (its journal beside it, with
  // "-wal" added), never overwritten, and a new log is begun: note() then
  // says so. A log written by a newer program (a later schema version) is
  // left alone and refused as kUnreadable. Failures answer one plain line
  // naming the file.
  static FileResult<SightLog> Open(const std::filesystem::path& path);

  // Opens an existing log to read only: kMissing when there is none (or
  // its tables were never made); a damaged one is refused as kDamaged and
  // left where it is.
  static FileResult<SightLog> OpenForReading(const std::filesystem::path& path);

  // Moves a damaged log aside as Open does, its journal with it; answers
  // where it went.
  static FileResult<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& path);

  SightLog(SightLog&&) noexcept;
  SightLog& operator=(SightLog&&) noexcept;
  ~SightLog();

  // What opening did that the navigator must be told ("" for nothing): the
  // line naming where a damaged log went.
  const std::string& note() const { return note_; }

  // Adds a sight in one transaction: its row and its readings. Its series
  // is that of the latest logged sight of `earlier` (the register's slots 1
  // to sightNumber - 1 as stored, in order), or a new one. Answers its id.
  FileResult<std::int64_t> add(const LoggedSight& sight, std::span<const SightRecord> earlier);

  // Runs the writes of `writes` (add, addFix, ...) as one transaction, all
  // or none: an import of many sights at once. A failed write, or a failure
  // answered by `writes`, undoes them all.
  FileResult<> inOneTransaction(const std::function<FileResult<>()>& writes);

  // The id of the latest sight logged from register slot sightNumber with
  // exactly this record, or none.
  FileResult<std::optional<std::int64_t>> find(int sightNumber, const SightRecord& record);

  // One sight by its id, with its readings (kDamaged when there is none).
  FileResult<LoggedSight> sight(std::int64_t id);

  // Sets, or with none removes, a sight's known position and error.
  FileResult<> setKnown(std::int64_t id, const std::optional<KnownPositionError>& known);

  // Adds a fix, or, when a fix of that method from the same sights of the
  // series is logged already, gives that one the fix's position and time
  // (its known position stays); answers its id.
  FileResult<std::int64_t> addFix(const LoggedFix& fix);

  // Sets, or with none removes, the known position typed at a fix.
  FileResult<> setFixKnown(std::int64_t id, const std::optional<Position>& known);

  // Every sight, newest first, with its readings.
  FileResult<std::vector<LoggedSight>> sights();

  // Every fix, in the order logged.
  FileResult<std::vector<LoggedFix>> fixes();

  // Adds a compass check in one transaction; answers its id.
  FileResult<std::int64_t> addCompassCheck(const LoggedCompassCheck& check);

  // Every compass check, in the order logged (none in a log of version 1).
  FileResult<std::vector<LoggedCompassCheck>> compassChecks();

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  SightLog(std::unique_ptr<sqlite3, Closer> db, std::filesystem::path path);

  std::unique_ptr<sqlite3, Closer> db_;
  std::filesystem::path path_;
  std::string note_;
};

// Everything a log holds, in the order logged.
struct SightLogContents {
  std::vector<LoggedSight> sights;
  std::vector<LoggedFix> fixes;
};

// Reads the whole log at path (opened to read only): nothing when there is
// no log yet; a log that cannot be read is its problem.
FileResult<SightLogContents> ReadSightLog(const std::filesystem::path& path);

// A sight as LogSight logged it: its id, and what opening the log did that
// the navigator must be told (SightLog::note()).
struct LoggedAs {
  std::int64_t id = 0;
  std::string note;
};

// Opens the log at path, adds the sight (SightLog::add) and closes it
// again. Damage that only the write finds is met as opening meets it: the
// log is moved aside and the sight goes into a new one.
FileResult<LoggedAs> LogSight(const std::filesystem::path& path, const LoggedSight& sight,
                              std::span<const SightRecord> earlier);

// The same for a compass check (SightLog::addCompassCheck).
FileResult<LoggedAs> LogCompassCheck(const std::filesystem::path& path,
                                     const LoggedCompassCheck& check);

}  // namespace sextavo
