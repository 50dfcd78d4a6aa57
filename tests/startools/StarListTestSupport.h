#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ScriptedConsole.h"

namespace sextavo::testing {

// Texts placed at columns on one row.
inline std::string Columns(const std::vector<std::pair<int, std::string>>& parts) {
  std::string row;
  for (const auto& [column, text] : parts) {
    row.resize(column - 1, ' ');
    row += text;
  }
  return row;
}

// A row of the star location list, as on the screen and on paper.
inline std::string ListRow(const char* bn, const char* id, const char* name,
                           const char* altitude = nullptr, const char* azimuth = nullptr) {
  std::vector<std::pair<int, std::string>> parts = {{8, bn}, {20, id}, {30, name}};
  if (altitude) parts.push_back({51, altitude});
  if (azimuth) parts.push_back({62, azimuth});
  return Columns(parts);
}

// The scripted console with menu choice 8 typed: the star list of 7 March
// (2024 or the year given) at 14:59:59 UT from 33 30' S 151 12' 30" E, or at
// the time and from the DR given (packed forms). A test queues the keys
// typed at the list after these.
struct StarListConsole : ScriptedConsole {
  explicit StarListConsole(const char* year = "2024", const char* time = "14.5959",
                           const char* latitude = "-33.30", const char* longitude = "-151.1230") {
    keyboard.key("8").key("n").line(std::string("3,7,") + year).line(time);
    keyboard.line(latitude).line(longitude);
  }
};

}  // namespace sextavo::testing
