#pragma once

// Reading the almanac pages back as a navigator reads them: the numbers of
// the text at their columns, for the tests that check them against the
// almanac, ephem and the CSV.

#include <cmath>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/PageText.h"

namespace sextavo::testing {

// The text of line from column (1-based) for width characters, "" past its end.
inline std::string Cut(const std::string& line, int column, int width) {
  if (static_cast<int>(line.size()) < column) return "";
  return line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
}

// "ddd mm.m" to degrees.
inline double ReadHourAngle(const std::string& text) {
  std::smatch m;
  static const std::regex form(R"(^ *(\d{1,3}) (\d\d\.\d)$)");
  if (!std::regex_match(text, m, form)) throw std::invalid_argument("not an hour angle: " + text);
  const double minutes = std::stod(m[2]);
  if (minutes >= 60) throw std::invalid_argument("60 minutes: " + text);
  return std::stoi(m[1]) + minutes / 60;
}

// "N23 26.4" or "S 7 30.0" to degrees, north positive.
inline double ReadDeclination(const std::string& text) {
  std::smatch m;
  static const std::regex form(R"(^([NS]) ?(\d{1,2}) (\d\d\.\d)$)");
  if (!std::regex_match(text, m, form)) throw std::invalid_argument("not a declination: " + text);
  const double minutes = std::stod(m[3]);
  if (minutes >= 60) throw std::invalid_argument("60 minutes: " + text);
  const double degrees = std::stoi(m[2]) + minutes / 60;
  return m[1] == "S" ? -degrees : degrees;
}

// A number of the pages ("-0.3", " 16.2", "+1.2").
inline double ReadNumber(const std::string& text) {
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  if (text.find_first_not_of(' ', used) != std::string::npos) {
    throw std::invalid_argument("not a number: " + text);
  }
  return value;
}

// A time of the pages: hours, or nothing for a mark (the mark then in mark).
inline std::optional<double> ReadTime(const std::string& text, std::string* mark = nullptr) {
  std::smatch m;
  static const std::regex form(R"(^(\d\d):(\d\d)$)");
  if (std::regex_match(text, m, form)) {
    const int minutes = std::stoi(m[2]);
    if (minutes >= 60) throw std::invalid_argument("60 minutes: " + text);
    return std::stoi(m[1]) + minutes / 60.0;
  }
  if (text != kAboveAllDayMark && text != kBelowAllDayMark && text != kTwilightAllNightMark &&
      text != kNotThisDayMark) {
    throw std::invalid_argument("neither a time nor a mark: " + text);
  }
  if (mark != nullptr) *mark = text;
  return std::nullopt;
}

// Half a unit of the last place the pages show, and a hair for binary
// fractions: of an angle to 0.1' (degrees), and of a number to 0.1.
inline constexpr double kHalfTenthArcmin = 0.05 / 60 + 1e-9;
inline constexpr double kHalfTenth = 0.05 + 1e-9;

// a - b for two angles, degrees, brought into [-180, 180).
inline double AngleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d >= 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Where the numbers stand in the day's three pages (PageText.h).
namespace layout {
// Page 1, the planets: the line of hour h, and each planet's columns.
inline int PlanetHourLine(int h) { return 4 + h + h / 8; }
inline constexpr int kPlanetVdLine = 30;
inline constexpr int kPlanetPassLine = 31;
inline int PlanetColumn(int g) { return 5 + 19 * g; }
// Page 2: hours, then the stars in two halves.
inline int SunMoonHourLine(int h) { return 2 + h + h / 8; }
inline constexpr int kFirstStarLine = 29;
inline constexpr int kStarRows = 29;
inline constexpr int kStarHalf = 41;
// Page 3: the Sun's, the Moon's and Aries' lines, and the table.
inline constexpr int kSunLine = 2, kMoonLine = 3, kAriesLine = 4;
inline int LatitudeLine(int k) { return 8 + k + k / 5; }
inline constexpr int kEventColumns[] = {7, 15, 23, 31, 39, 47, 56, 65};
}  // namespace layout

}  // namespace sextavo::testing
