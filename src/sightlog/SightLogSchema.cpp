/*
 * Keeps the SQL of the log's tables as one text and hands it out whole or from the checks table
 * on, so that both uses share one definition. A CHECK passes when its expression is NULL, so limb
 * may be empty although only two words are listed. The rules at the end of sights and checks
 * compare IS NULL results: known latitude, known longitude and error are set together or not at
 * all, and so are variation and deviation. SQLite enforces the reference from readings to sights
 * only on a connection with foreign keys turned on.
 */
#include "sightlog/SightLog.h"

namespace sextavo {

namespace {

// Version 2 (version 1 had no table of checks). Angles are degrees (latitudes and declinations
// north positive, longitudes west positive as the program types them), distances nautical miles,
// times Julian days or hours of the UT day. docs/SIGHTLOG.md holds the same text, and a test holds
// the two alike.
constexpr std::string_view kSchema = R"sql(CREATE TABLE sights (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  series INTEGER NOT NULL,
  sight_number INTEGER NOT NULL CHECK (sight_number BETWEEN 1 AND 6),
  method TEXT NOT NULL CHECK (method IN
    ('typed almanac', 'almanac', 'noon latitude', 'noon longitude', 'run of sights')),
  julian_day REAL,
  body_number INTEGER NOT NULL CHECK (body_number BETWEEN 1 AND 200),
  body_name TEXT NOT NULL,
  limb TEXT CHECK (limb IN ('upper', 'lower')),
  sextant_deg REAL CHECK (sextant_deg BETWEEN 0 AND 90),
  height_of_eye_ft REAL CHECK (height_of_eye_ft >= 0),
  temperature_c INTEGER,
  pressure_mb INTEGER,
  ho_deg REAL,
  hc_deg REAL,
  zn_deg REAL NOT NULL,
  intercept_nm REAL NOT NULL,
  gha_deg REAL,
  declination_deg REAL CHECK (declination_deg BETWEEN -90 AND 90),
  dr_latitude_deg REAL NOT NULL CHECK (dr_latitude_deg BETWEEN -90 AND 90),
  dr_longitude_deg REAL NOT NULL,
  log_reading_nm REAL NOT NULL,
  course_deg REAL,
  speed_kn REAL,
  correction_offered_arcmin REAL,
  correction_applied INTEGER NOT NULL DEFAULT 0 CHECK (correction_applied IN (0, 1)),
  known_latitude_deg REAL CHECK (known_latitude_deg BETWEEN -90 AND 90),
  known_longitude_deg REAL,
  error_arcmin REAL,
  CHECK ((known_latitude_deg IS NULL) = (error_arcmin IS NULL)
         AND (known_longitude_deg IS NULL) = (error_arcmin IS NULL))
);
CREATE INDEX sights_by_slot ON sights (sight_number, log_reading_nm);
CREATE TABLE readings (
  sight_id INTEGER NOT NULL REFERENCES sights (id),
  reading_number INTEGER NOT NULL CHECK (reading_number >= 1),
  utc_hours REAL NOT NULL,
  sextant_deg REAL CHECK (sextant_deg BETWEEN 0 AND 90),
  dropped INTEGER NOT NULL DEFAULT 0 CHECK (dropped IN (0, 1)),
  PRIMARY KEY (sight_id, reading_number)
) WITHOUT ROWID;
CREATE TABLE fixes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  series INTEGER NOT NULL,
  julian_day REAL,
  latitude_deg REAL NOT NULL CHECK (latitude_deg BETWEEN -90 AND 90),
  longitude_deg REAL NOT NULL CHECK (longitude_deg BETWEEN -180 AND 180),
  method TEXT NOT NULL CHECK (method IN ('two sights', 'best fix')),
  sights TEXT NOT NULL,
  known_latitude_deg REAL CHECK (known_latitude_deg BETWEEN -90 AND 90),
  known_longitude_deg REAL,
  UNIQUE (series, method, sights)
);
CREATE TABLE checks (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind TEXT NOT NULL CHECK (kind IN ('compass')),
  julian_day REAL NOT NULL,
  body_number INTEGER NOT NULL CHECK (body_number BETWEEN 1 AND 200),
  body_name TEXT NOT NULL,
  dr_latitude_deg REAL NOT NULL CHECK (dr_latitude_deg BETWEEN -90 AND 90),
  dr_longitude_deg REAL NOT NULL,
  altitude_deg REAL NOT NULL CHECK (altitude_deg BETWEEN -90 AND 90),
  true_azimuth_deg REAL NOT NULL CHECK (true_azimuth_deg >= 0 AND true_azimuth_deg < 360),
  amplitude_bearing_deg REAL,
  compass_bearing_deg REAL NOT NULL CHECK (compass_bearing_deg >= 0 AND compass_bearing_deg < 360),
  compass_error_deg REAL NOT NULL CHECK (compass_error_deg > -180 AND compass_error_deg <= 180),
  variation_deg REAL CHECK (variation_deg BETWEEN -180 AND 180),
  deviation_deg REAL,
  CHECK ((variation_deg IS NULL) = (deviation_deg IS NULL))
);
)sql";

// The table a log of version 1 gains on its way to version 2.
constexpr std::string_view kChecksTable = "CREATE TABLE checks (";

}  // namespace

// The view points into a string literal, so it stays valid for the whole run and its data ends in
// a null.
std::string_view SightLogSchema() { return kSchema; }

// Returns the tail of the schema, not one statement picked out of it. This works because checks is
// the last table: anything added after it in the text would be returned too, so a new table that
// is not wanted here belongs before it.
std::string_view SightLogChecksTable() {
  const std::size_t start = kSchema.find(kChecksTable);
  // The search text has to match the schema to the letter; if it were not found, start would be
  // npos and substr would throw std::out_of_range.
  return kSchema.substr(start);
}

}  // namespace sextavo
