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

// Menu choice 8 for 7 March 2024 at 14:59:59 UT from 33 30' S 151 12' 30" E.
inline void OpenStarList(ScriptedConsole& c, const char* year = "2024") {
  c.keyboard.key("8").key("n").line(std::string("3,7,") + year).line("14.5959");
  c.keyboard.line("-33.30").line("-151.1230");
}

}  // namespace sextavo::testing
