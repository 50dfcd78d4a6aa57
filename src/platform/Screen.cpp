/*
 * Keeps a grid of characters with its cursor and scrolling band. Writing and tabbing place
 * characters and go through nextRow() when a row is left, which steps down or scrolls; the readers
 * turn cells back into UTF-8. Rows are found through storedRow_, a permutation of the zero-based
 * row numbers, which must stay one or two screen rows would share cells. The public methods that
 * change the grid raise version_; the private helpers leave that to their callers.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/Utf8.h"

namespace sextavo {

Screen::Screen(int rows)
    : rows_(std::max(rows, 1)),
      cells_(static_cast<std::size_t>(rows_) * kColumns, U' '),
      storedRow_(static_cast<std::size_t>(rows_)),
      bottom_(rows_) {
  std::iota(storedRow_.begin(), storedRow_.end(), 0);
}

void Screen::blankRows(int first, int last) {
  for (int r = first; r <= last; ++r) std::fill_n(rowCells(r), kColumns, U' ');
}

void Screen::clear() {
  blankRows(top_, bottom_);
  row_ = top_;
  column_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, rows_);
  column_ = std::clamp(column, 1, kColumns);
  pendingWrap_ = false;
  ++version_;
}

void Screen::write(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // The wrap waits for a further character: 80 characters written from column 1 leave the cursor
    // on column 80 of the same row.
    if (pendingWrap_) {
      pendingWrap_ = false;
      nextRow();
    }
    // The characters that fit on the cursor's row go in one pass.
    char32_t* cells = rowCells(row_);
    while (i < text.size()) {
      const auto lead = static_cast<unsigned char>(text[i]);
      char32_t c = lead;
      if (lead < 0x80) {
        ++i;
      } else {
        DecodedCharacter decoded = DecodeUtf8(text.substr(i));
        c = decoded.codePoint;
        i += decoded.length;
      }
      cells[column_ - 1] = c;
      if (column_ == kColumns) {
        pendingWrap_ = true;
        break;
      }
      ++column_;
    }
  }
  ++version_;
}

void Screen::put(char32_t c) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    nextRow();
  }
  rowCells(row_)[column_ - 1] = c;
  if (column_ == kColumns) {
    pendingWrap_ = true;
  } else {
    ++column_;
  }
}

void Screen::tab(int column) {
  column = std::clamp(column, 1, kColumns);
  // A waiting wrap counts as column 81, so even a tab to column 80 then goes to the next row.
  int here = pendingWrap_ ? kColumns + 1 : column_;
  if (here > column) {
    pendingWrap_ = false;
    nextRow();
    column_ = column;
  } else {
    while (column_ < column) put(U' ');
  }
  ++version_;
}

void Screen::endLine() {
  pendingWrap_ = false;
  nextRow();
  ++version_;
}

void Screen::nextRow() {
  column_ = 1;
  // Only the viewport's last row scrolls. A cursor that locate() put below the viewport steps down
  // and stops at the screen's last row.
  if (row_ == bottom_) {
    scrollViewport();
  } else if (row_ < rows_) {
    ++row_;
  }
}

void Screen::scrollViewport() {
  // With top_ 1 and bottom_ 3, the entries 0 1 2 become 1 2 0. The bottom row now uses the old top
  // row's cells, hence the blanking.
  std::rotate(storedRow_.begin() + (top_ - 1), storedRow_.begin() + top_,
              storedRow_.begin() + bottom_);
  blankRows(bottom_, bottom_);
}

void Screen::setViewport(int top, int bottom) {
  top_ = std::clamp(top, 1, rows_);
  // Limited by the already clamped top_, so the band has at least one row: (10, 5) gives row 10
  // alone.
  bottom_ = std::clamp(bottom, top_, rows_);
  row_ = top_;
  column_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::resetViewport() { setViewport(1, rows_); }

char32_t Screen::cell(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > kColumns) return U' ';
  return rowCells(row)[column - 1];
}

std::string Screen::rowText(int row) const {
  if (row < 1 || row > rows_) return std::string(kColumns, ' ');
  const char32_t* cells = rowCells(row);
  // Most rows are ASCII: one byte per cell.
  std::array<char, kColumns> narrow;
  char32_t allBits = 0;
  for (int column = 0; column < kColumns; ++column) {
    // The combined bits stay below 0x80 exactly when every cell is ASCII.
    allBits |= cells[column];
    narrow[column] = static_cast<char>(cells[column]);
  }
  if (allBits < 0x80) return std::string(narrow.data(), narrow.size());
  std::string text;
  for (int column = 0; column < kColumns; ++column) AppendUtf8(text, cells[column]);
  return text;
}

std::string Screen::trimmedRow(int row) const {
  std::string text = rowText(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Screen::dump() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    out += trimmedRow(r);
    out += '\n';
  }
  return out;
}

}  // namespace sextavo
