#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sextavo {

// A text screen of 80 columns as an in-memory grid of characters (one
// Unicode code point per cell) with a cursor: the program's 80 x 25 text
// screen, or the text grid over a plotting sheet (80 x 30 over 640 x 480).
// Rows and columns count from 1. Output scrolls the text viewport (a band of
// rows, by default the whole screen) up by one row when it passes the
// viewport's last row. Back ends paint this grid; tests read it.
class Screen {
 public:
  // The rows of the text screen; a screen of another size has rows().
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // A blank screen of `rows` rows (at least 1).
  explicit Screen(int rows = kRows);

  // Blanks the rows of the viewport and puts the cursor on its first row, column 1.
  void clear();
  // Moves the cursor; values outside the screen are brought to its edge.
  void locate(int row, int column);
  // Writes UTF-8 text at the cursor, one character per cell; the cursor moves
  // right, wrapping to the next row after column 80. Every character takes
  // one cell, control characters included (a back end shows what it cannot
  // paint as '?'); bytes that are not UTF-8 are stored as U+FFFD.
  void write(std::string_view text);
  // Writes spaces up to column n; when the cursor is already past n, goes to
  // column n of the next row.
  void tab(int column);
  // Cursor to column 1 of the next row, scrolling at the viewport's bottom.
  void endLine();
  // Limits scrolling and clearing to rows top..bottom and puts the cursor on top.
  void setViewport(int top, int bottom);
  // The whole screen becomes the viewport again.
  void resetViewport();

  int rows() const { return rows_; }
  int row() const { return row_; }
  int column() const { return column_; }
  int viewportTop() const { return top_; }
  int viewportBottom() const { return bottom_; }

  // The code point in a cell; a blank (U+0020) outside the screen.
  char32_t cell(int row, int column) const;
  // Row r (1 to rows()) as its 80 characters in UTF-8 (80 bytes when the row
  // is ASCII); blanks outside the screen.
  std::string rowText(int row) const;
  // Row r with trailing blanks removed.
  std::string trimmedRow(int row) const;
  // All rows, trimmed, joined by line feeds (for test messages).
  std::string dump() const;

  // Grows by one with every change, so a back end repaints only when needed.
  std::uint64_t version() const { return version_; }

 private:
  void put(char32_t c);
  void nextRow();
  void scrollViewport();
  void blankRows(int first, int last);
  char32_t* rowCells(int row) { return cells_.data() + storedRow_[row - 1] * kColumns; }
  const char32_t* rowCells(int row) const { return cells_.data() + storedRow_[row - 1] * kColumns; }

  int rows_;
  // rows_ * kColumns cells, in rows of kColumns.
  std::vector<char32_t> cells_;
  // Where each row of the screen is kept in cells_: scrolling turns this
  // list round instead of moving the cells.
  std::vector<int> storedRow_;
  int row_ = 1;
  int column_ = 1;
  // Set after a character lands in column 80: the next character wraps, but an
  // end of line does not add a second row (as line printers and PC consoles do).
  bool pendingWrap_ = false;
  int top_ = 1;
  int bottom_;
  std::uint64_t version_ = 0;
};

}  // namespace sextavo
