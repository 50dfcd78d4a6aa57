/*
 * Shows a raster on the text screen by turning each 8 x 8 pixel cell into one character, with the
 * sheet's text taking precedence over the dots. The raster and the text are kept by pointer from
 * show() to leave(), so both must live that long. Each key poll repaints first if the text has
 * changed.
 */
#include "platform/BrailleCanvas.h"

#include <langinfo.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/Utf8.h"

namespace sextavo {
namespace {

constexpr int kCell = 8;  // pixels each way of a terminal cell
constexpr char32_t kBrailleBlank = U'\u2800';

// The bit of each dot of a Braille pattern: dots 1, 2, 3 and 7 down the left
// column, 4, 5, 6 and 8 down the right.
constexpr int kDotBit[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};

}  // namespace

char32_t BrailleCell(const Raster& raster, int cellRow, int cellColumn) {
  unsigned pattern = 0;
  for (int y = 0; y < kCell; ++y) {
    const int row = cellRow * kCell + y;
    if (row < 0 || row >= raster.height) continue;
    for (int x = 0; x < kCell; ++x) {
      const int column = cellColumn * kCell + x;
      if (column < 0 || column >= raster.width) continue;
      if (raster.pixels[static_cast<std::size_t>(row) * raster.width + column] != 0) {
        // The pixel at x 5, y 3 of a cell falls in block row 1, column 1: bit 4, which alone gives
        // U+2810.
        pattern |= 1u << kDotBit[y / 2][x / 4];
      }
    }
  }
  return pattern == 0 ? U' ' : kBrailleBlank + pattern;
}

BrailleCanvas::BrailleCanvas(Screen& screen, Keyboard& keyboard, bool brailleShown)
    : screen_(screen), keys_(*this, keyboard), brailleShown_(brailleShown) {}

bool BrailleCanvas::TerminalShowsBraille() {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) return false;
  // Tests the pattern with all eight dots set; a width other than 1 would break the grid's
  // columns.
  return wcwidth(static_cast<wchar_t>(kBrailleBlank + 0xFF)) == 1;
}

bool BrailleCanvas::enter(CanvasMode mode) {
  if (mode != CanvasMode::k640x200 || !brailleShown_) return false;
  screen_.resetViewport();
  screen_.clear();
  return true;
}

void BrailleCanvas::show(const Raster& raster, const Screen& text, std::uint8_t) {
  raster_ = &raster;
  text_ = &text;
  // Forces a paint even when the new text has the same version number as the last one drawn.
  drawn_ = false;
  refresh();
}

void BrailleCanvas::refresh() {
  if (raster_ == nullptr || text_ == nullptr) return;
  if (drawn_ && drawnVersion_ == text_->version()) return;
  const int rows = std::min(screen_.rows(), raster_->height / kCell);
  for (int row = 1; row <= rows; ++row) {
    std::string line;
    for (int column = 1; column <= Screen::kColumns; ++column) {
      char32_t c = row <= text_->rows() ? text_->cell(row, column) : U' ';
      if (c == U' ') c = BrailleCell(*raster_, row - 1, column - 1);
      AppendUtf8(line, c);
    }
    screen_.locate(row, 1);
    screen_.write(line);
  }
  // Painting moved the cursor, so it goes back to where the sheet's text has it.
  screen_.locate(text_->row(), text_->column());
  drawnVersion_ = text_->version();
  drawn_ = true;
}

void BrailleCanvas::leave() {
  raster_ = nullptr;
  text_ = nullptr;
  drawn_ = false;
  screen_.resetViewport();
  screen_.clear();
}

std::string BrailleCanvas::Keys::pollKey() {
  canvas_.refresh();
  return terminal_.pollKey();
}

}  // namespace sextavo
