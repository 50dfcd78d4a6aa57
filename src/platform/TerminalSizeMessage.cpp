/*
 * Composes the whole notice as one string, then refills it word by word into lines, starting a new
 * one when the next word would not fit.
 */
#include "platform/TerminalSizeMessage.h"

#include <sstream>

namespace sextavo {

std::vector<std::string> TerminalSizeMessage(int columns, int rows, int neededRows) {
  std::vector<std::string> lines;
  // A width of zero would keep the cutting loop below running forever, since it would remove
  // nothing each time.
  if (columns <= 0) return lines;
  std::ostringstream text;
  text << "Sextavo needs a terminal of at least " << Screen::kColumns << " columns and "
       << neededRows << " rows. Please enlarge this window. (It now has " << columns
       << " columns and " << rows << " rows.)";
  std::istringstream words(text.str());
  const auto width = static_cast<std::size_t>(columns);
  std::string line;
  std::string word;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace sextavo
