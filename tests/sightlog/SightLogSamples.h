#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "sightlog/LoggedSight.h"

namespace sextavo::testing {

// A star sight of the built-in almanac as activity 5 logs it; `n` tells
// sights apart (its log reading is n, its intercept and azimuth follow it).
inline LoggedSight StarSight(int n, int sightNumber = 1) {
  LoggedSight s;
  s.sightNumber = sightNumber;
  s.method = SightMethod::kBuiltInAlmanac;
  s.record.logReadingNm = static_cast<float>(n);
  s.record.drLatitudeDegrees = 40.5;
  s.record.drLongitudeDegrees = -12.25;
  s.record.julianDay = 2460370.0 + n / 1440.0;
  s.record.bodyNumber = 9;
  s.record.interceptNm = static_cast<float>(-3.5 + n / 8.0);
  s.record.azimuthDegrees = static_cast<float>(135 + n % 100);
  s.bodyName = "Sirius";
  s.sextantDegrees = 30.25;
  s.heightOfEyeFeet = 12.5f;
  s.observedAltitudeDegrees = 30.19499;
  s.computedAltitudeDegrees = 30.13666;
  s.ghaDegrees = 210.75;
  s.declinationDegrees = -16.75;
  s.trueCourseDegrees = 90;
  s.speedKnots = 6.5;
  return s;
}

// A scalar an SQL statement answers on the log at path ("" for none).
inline std::string SqlAnswer(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

}  // namespace sextavo::testing
