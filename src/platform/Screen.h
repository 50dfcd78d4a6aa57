#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sextavo {

// The 80 x 25 text screen as an in-memory grid of characters with a cursor.
// Rows and columns count from 1. Output scrolls the text viewport (a band of
// rows, by default the whole screen) up by one row when it passes the
// viewport's last row. Back ends paint this grid; tests read it.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen();

  // Blanks the rows of the viewport and puts the cursor on its first row, column 1.
  void clear();
  // Moves the cursor; values outside the screen are brought to its edge.
  void locate(int row, int column);
  // Writes at the cursor; the cursor moves right, wrapping to the next row
  // after column 80.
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

  int row() const { return row_; }
  int column() const { return column_; }
  int viewportTop() const { return top_; }
  int viewportBottom() const { return bottom_; }

  // Row r (1 to 25) as exactly 80 characters.
  std::string rowText(int row) const;
  // Row r with trailing blanks removed.
  std::string trimmedRow(int row) const;
  // All 25 rows, trimmed, joined by line feeds (for test messages).
  std::string dump() const;

  // Grows by one with every change, so a back end repaints only when needed.
  std::uint64_t version() const { return version_; }

 private:
  void put(char c);
  void nextRow();
  void scrollViewport();

  std::array<std::array<char, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  // Set after a character lands in column 80: the next character wraps, but an
  // end of line does not add a second row (as line printers and PC consoles do).
  bool pendingWrap_ = false;
  int top_ = 1;
  int bottom_ = kRows;
  std::uint64_t version_ = 0;
};

}  // namespace sextavo
