/*
 * Turns a fixture file into rows of text cells, and cells into numbers. ReadCsvFixture loads the
 * whole file, then uses TextLines twice, first to cut it into lines and then to cut each kept line
 * at its commas; CsvNumbers passes cells on to CsvNumber. Input that cannot be read or parsed
 * throws.
 */
#include "support/FixtureFiles.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace sextavo::testing {

std::vector<std::string> TextLines(std::string_view text, std::string_view ending) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(ending, start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // With no ending left, end is the text's size, so start passes it and the loop stops.
    start = end + ending.size();
  }
  return lines;
}

std::vector<CsvRow> ReadCsvFixture(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("the fixture " + path.string() + " cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<CsvRow> rows;
  for (const std::string& line : TextLines(text.str())) {
    if (line.empty() || line[0] == '#') continue;
    rows.push_back(TextLines(line, ","));
    // A line ending in a comma has an empty last cell.
    if (line.back() == ',') rows.back().emplace_back();
  }
  return rows;
}

double CsvNumber(std::string_view cell) {
  double value = 0;
  const char* end = cell.data() + cell.size();
  const auto [stop, error] = std::from_chars(cell.data(), end, value);
  // from_chars stops at the first character it cannot use: "1.5x" gives 1.5 with stop short of
  // end, and only that comparison rejects it.
  if (cell.empty() || error != std::errc() || stop != end) {
    throw std::invalid_argument("the cell '" + std::string(cell) + "' is not a number");
  }
  return value;
}

std::vector<double> CsvNumbers(const CsvRow& row, std::size_t first, std::size_t count) {
  // Guards the unsigned subtraction, which would wrap to a huge count for a row of 3 cells with
  // first at 5.
  const std::size_t cells = row.size() > first ? row.size() - first : 0;
  if (count != 0 && cells != count) {
    throw std::invalid_argument("a row of " + std::to_string(cells) + " numbers, not " +
                                std::to_string(count));
  }
  std::vector<double> numbers;
  for (std::size_t i = first; i < row.size(); ++i) numbers.push_back(CsvNumber(row[i]));
  return numbers;
}

}  // namespace sextavo::testing
