#pragma once

// The two series of Sun sights at known positions of
// tests/program/fixtures/personal_error_series.csv
// (tools/make_personal_error_series.py), and the keys that type one sight
// of them through the main menu's "(5) Sun, Moon and Star Reduction".

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Position.h"
#include "support/FixtureFiles.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo::testing {

struct SeriesSight {
  int series = 0;
  int sight = 0;
  std::string date;  // "3,7,2024", as typed
  std::string ut, limb, log, course, sextant, drLatitude, drLongitude;
  Position truth;                           // degrees, west positive
  std::string trueLatitude, trueLongitude;  // as typed, dd.mmss
  double errorArcmin = 0;
};

// A packed "dd.mmss" in degrees, read digit by digit.
inline double PackedDegrees(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string digits = text.substr(point + 1) + "0000";
  return std::stod(text.substr(0, point)) + std::stod(digits.substr(0, 2)) / 60 +
         std::stod(digits.substr(2, 2)) / 3600;
}

inline std::vector<SeriesSight> ReadPersonalErrorSeries() {
  const std::vector<CsvRow> rows =
      ReadCsvFixture(std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "personal_error_series.csv");
  const CsvRow heading = {"series",        "sight",
                          "month",         "day",
                          "year",          "ut",
                          "limb",          "log",
                          "course",        "sextant",
                          "dr_latitude",   "dr_longitude",
                          "true_latitude", "true_longitude",
                          "error_arcmin"};
  if (rows.empty() || rows[0] != heading) throw std::invalid_argument("not the series");
  std::vector<SeriesSight> sights;
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    const CsvRow& r = *row;
    if (r.size() != heading.size()) throw std::invalid_argument("a short row");
    SeriesSight s;
    s.series = std::stoi(r[0]);
    s.sight = std::stoi(r[1]);
    s.date = r[2] + "," + r[3] + "," + r[4];
    s.ut = r[5];
    s.limb = r[6];
    s.log = r[7];
    s.course = r[8];
    s.sextant = r[9];
    s.drLatitude = r[10];
    s.drLongitude = r[11];
    s.truth = {PackedDegrees(r[12]), PackedDegrees(r[13])};
    s.trueLatitude = r[12];
    s.trueLongitude = r[13];
    s.errorArcmin = CsvNumber(r[14]);
    sights.push_back(s);
  }
  return sights;
}

// Choice 5 up to the result of the sight: a new series for its first
// sight, the date typed, the time, the log and the DR (first sight) or
// the course, the reading, 8 ft height of eye, the Sun and its limb.
inline void TypeSeriesSight(ScriptedKeyboard& k, const SeriesSight& s) {
  k.key("5").key(s.sight == 1 ? "y" : "n");
  k.key("n").line(s.date).line(s.ut);
  k.line(s.log);
  if (s.sight == 1) {
    k.line(s.drLatitude).line(s.drLongitude);
  } else {
    k.line(s.course);
  }
  k.line(s.sextant).line("");
  k.key("1").line("200").line(s.limb);
}

}  // namespace sextavo::testing
