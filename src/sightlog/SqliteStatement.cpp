/*
 * Wraps a SQLite statement so that an error in preparing it can be handled late: the binds then do
 * nothing and step returns the stored code. Callers can therefore chain the binds and check only
 * the result of step or run. The column readers are meaningful only while step has just returned
 * SQLITE_ROW.
 */
#include "sightlog/SqliteStatement.h"

namespace sextavo {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  prepared_ =
      sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  // Empty SQL or a lone comment prepares without error but gives no statement; the changed code
  // keeps step from reporting SQLITE_OK.
  if (prepared_ == SQLITE_OK && statement_ == nullptr) prepared_ = SQLITE_MISUSE;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int place, double value) {
  if (statement_) sqlite3_bind_double(statement_, place, value);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int place, std::int64_t value) {
  if (statement_) sqlite3_bind_int64(statement_, place, value);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int place, std::string_view text) {
  if (statement_) {
    // SQLITE_TRANSIENT makes SQLite copy the text, since the caller's view may be gone before the
    // step.
    sqlite3_bind_text(statement_, place, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int place, const std::optional<double>& value) {
  return value ? bind(place, *value) : bindNull(place);
}

SqliteStatement& SqliteStatement::bindNull(int place) {
  if (statement_) sqlite3_bind_null(statement_, place);
  return *this;
}

int SqliteStatement::step() { return statement_ ? sqlite3_step(statement_) : prepared_; }

int SqliteStatement::run() {
  int code = step();
  while (code == SQLITE_ROW) code = step();
  return code;
}

bool SqliteStatement::isNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::int64_t SqliteStatement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::text(int column) const {
  // Fetched before the byte count, because this call may convert the value to UTF-8 and so change
  // its length.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return "";
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::optional<double> SqliteStatement::optionalReal(int column) const {
  // Tested first, as SQLite reads a NULL as 0.0, which would pass for a real value.
  if (isNull(column)) return std::nullopt;
  return real(column);
}

int ExecuteSql(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace sextavo
