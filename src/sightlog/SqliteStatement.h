#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sextavo {

// One prepared statement of the log, finalised when it goes away. Binding
// and reading take the column's place from 1 (binding) or 0 (reading), as
// SQLite numbers them; an empty optional is NULL.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when it was prepared; otherwise the error, and every step fails.
  int prepared() const { return prepared_; }

  SqliteStatement& bind(int place, double value);
  SqliteStatement& bind(int place, std::int64_t value);
  SqliteStatement& bind(int place, int value) { return bind(place, std::int64_t{value}); }
  SqliteStatement& bind(int place, std::string_view text);
  SqliteStatement& bind(int place, const std::optional<double>& value);
  SqliteStatement& bindNull(int place);

  // SQLITE_ROW, SQLITE_DONE or the error.
  int step();
  // Runs it to its end: SQLITE_DONE or the error.
  int run();

  bool isNull(int column) const;
  double real(int column) const;
  std::int64_t integer(int column) const;
  std::string text(int column) const;
  std::optional<double> optionalReal(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepared_ = SQLITE_OK;
};

// Runs statements that return nothing (or whose rows are not wanted):
// SQLITE_OK or the error.
int ExecuteSql(sqlite3* db, const char* sql);

}  // namespace sextavo
