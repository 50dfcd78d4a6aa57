#include "platform/Screen.h"

#include <algorithm>

namespace sextavo {

Screen::Screen() {
  for (auto& r : cells_) r.fill(' ');
}

void Screen::clear() {
  for (int r = top_; r <= bottom_; ++r) cells_[r - 1].fill(' ');
  row_ = top_;
  column_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  pendingWrap_ = false;
  ++version_;
}

void Screen::write(std::string_view text) {
  for (char c : text) put(c);
  ++version_;
}

void Screen::put(char c) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    nextRow();
  }
  cells_[row_ - 1][column_ - 1] = c;
  if (column_ == kColumns) {
    pendingWrap_ = true;
  } else {
    ++column_;
  }
}

void Screen::tab(int column) {
  column = std::clamp(column, 1, kColumns);
  int here = pendingWrap_ ? kColumns + 1 : column_;
  if (here > column) {
    pendingWrap_ = false;
    nextRow();
    column_ = column;
  } else {
    while (column_ < column) put(' ');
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
  if (row_ == bottom_) {
    scrollViewport();
  } else if (row_ < kRows) {
    ++row_;
  }
}

void Screen::scrollViewport() {
  for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
  cells_[bottom_ - 1].fill(' ');
}

void Screen::setViewport(int top, int bottom) {
  top_ = std::clamp(top, 1, kRows);
  bottom_ = std::clamp(bottom, top_, kRows);
  row_ = top_;
  column_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::resetViewport() { setViewport(1, kRows); }

std::string Screen::rowText(int row) const {
  if (row < 1 || row > kRows) return std::string(kColumns, ' ');
  const auto& r = cells_[row - 1];
  return std::string(r.begin(), r.end());
}

std::string Screen::trimmedRow(int row) const {
  std::string text = rowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Screen::dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    out += trimmedRow(r);
    out += '\n';
  }
  return out;
}

}  // namespace sextavo
