#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sextavo::testing {

// The pieces of text between line endings, without them; a last piece
// after the last ending counts when it is not empty ("a\n\nb\n" is "a", "",
// "b"). `ending` is "\n", or "\r\n" for the files the program writes.
std::vector<std::string> TextLines(std::string_view text, std::string_view ending = "\n");

// One line of a fixture of comma-separated values, cut at its commas (the
// fixtures quote nothing).
using CsvRow = std::vector<std::string>;

// The rows of a fixture file of comma-separated values: every line that is
// neither empty nor a comment ('#' first). A file that cannot be read
// throws std::runtime_error, so that a missing fixture fails its test
// rather than check nothing.
std::vector<CsvRow> ReadCsvFixture(const std::filesystem::path& path);

// A cell as a number: the whole cell in the C locale's form ("-8.495723",
// "2.5e-3"), or std::invalid_argument naming the cell.
double CsvNumber(std::string_view cell);

// The cells of a row from `first` on as numbers; std::invalid_argument when
// there are not `count` of them (any count when count is 0) or one is not a
// number.
std::vector<double> CsvNumbers(const CsvRow& row, std::size_t first = 0, std::size_t count = 0);

}  // namespace sextavo::testing
