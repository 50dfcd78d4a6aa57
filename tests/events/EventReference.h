#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FixtureFiles.h"

namespace sextavo::testing {

// The day and place that begin every row of the reference tables of
// tools/make_rise_set_reference.py.
struct ReferencePlace {
  std::string what;
  std::int16_t month = 0, day = 0, year = 0;
  double latitude = 0, longitude = 0;  // degrees, north and west positive
};

// The first six cells of a row (what, month, day, year, latitude,
// longitude); std::invalid_argument when the row has not `cells` cells.
inline ReferencePlace ReadReferencePlace(const CsvRow& row, std::size_t cells) {
  if (row.size() != cells) {
    throw std::invalid_argument(row[0] + ": " + std::to_string(row.size()) + " cells, not " +
                                std::to_string(cells));
  }
  const std::vector<double> numbers = CsvNumbers({row.begin(), row.begin() + 6}, 1);
  return {row[0],
          static_cast<std::int16_t>(numbers[0]),
          static_cast<std::int16_t>(numbers[1]),
          static_cast<std::int16_t>(numbers[2]),
          numbers[3],
          numbers[4]};
}

// A cell of ephem's events in the reference tables of
// tools/make_rise_set_reference.py: "none", or the local hours of every such
// event of the local day, ';' between (the Moon can rise twice in a day).
inline std::vector<double> ReferenceHours(const std::string& cell) {
  std::vector<double> hours;
  if (cell == "none") return hours;
  for (const std::string& piece : TextLines(cell, ";")) hours.push_back(CsvNumber(piece));
  return hours;
}

// A cell of the events method's own times: "none" or local hours.
inline std::optional<double> MethodHours(const std::string& cell) {
  if (cell == "none") return std::nullopt;
  return CsvNumber(cell);
}

// program - reference, minutes, on the clock: a time just after midnight and
// one just before it differ by minutes, not by a day.
inline double ClockDifferenceMinutes(double program, double reference) {
  double d = std::fmod(program - reference, 24.0);
  if (d >= 12) d -= 24;
  if (d < -12) d += 24;
  return d * 60;
}

// The difference from the nearest of the reference's events, minutes.
inline double NearestDifferenceMinutes(double program, const std::vector<double>& reference) {
  double nearest = INFINITY;
  for (double hours : reference) {
    const double d = ClockDifferenceMinutes(program, hours);
    if (std::fabs(d) < std::fabs(nearest)) nearest = d;
  }
  return nearest;
}

// The events method's own times, worked again from its description by the
// reference script on the program's own almanac values: the program agrees
// with them to the rounding of the times it keeps in single precision (2e-6
// hours near 24 h) and of the tables' seven decimals of an hour; 0.001
// minute is 0.06 s. A fault in the method's arithmetic or its query instants
// moves a time by seconds.
inline constexpr double kMethodMinutes = 0.001;

}  // namespace sextavo::testing
