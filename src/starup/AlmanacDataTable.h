#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace sextavo {

// One value of the built-in data table: a number, or (in the star rows) the
// name text of a star.
struct AlmanacDataValue {
  double number = 0;
  const char* text = nullptr;  // non-null only for a star's name
};

// The built-in data table, in its fixed order: the Sun series, the Mercury,
// Venus and Mars series and constants, the star catalogue and its end row.
std::span<const AlmanacDataValue> AlmanacDataTable();

// Reads the data table strictly in order; every query starts a new reader.
class AlmanacDataReader {
 public:
  AlmanacDataReader() : table_(AlmanacDataTable()) {}
  double number() { return table_[next_++].number; }
  std::string_view text() {
    const char* t = table_[next_++].text;
    return t ? std::string_view(t) : std::string_view();
  }
  std::size_t position() const { return next_; }

 private:
  std::span<const AlmanacDataValue> table_;
  std::size_t next_ = 0;
};

}  // namespace sextavo
