#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"
#include "support/FixedCalendar.h"
#include "support/MemoryPrinter.h"
#include "support/ScriptedCanvas.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo::testing {

// A fresh working directory under the system's temporary folder, removed
// again when the test ends.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("sextavo-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The program's platform with the scripted keyboard, a fixed calendar date,
// a scratch working directory, a scripted plotting surface (both modes can
// be set unless a test says otherwise; its keys come from the same script)
// and a printer into memory: type keys, run, then read the grid, the sheets
// shown and the bytes printed.
struct ScriptedConsole {
  explicit ScriptedConsole(CalendarDate today = DateOfNumbers(2024, 3, 7)) : calendar(today) {
    platform.files.workingDirectory = directory.path();
    platform.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
    platform.canvas = &canvas;
    platform.printer = &printer;
  }

  // Runs an activity until it returns (true) or the key script is used up
  // (false); the grid then shows where it stopped.
  bool run(const std::function<void(Platform&)>& activity) {
    try {
      activity(platform);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  std::string row(int r) const { return screen.trimmedRow(r); }
  // The text of row r from column c (1-based), trailing blanks removed.
  // Counted in cells, not bytes, so that a row holding Braille or other text
  // beyond ASCII reads right.
  std::string at(int r, int c) const {
    std::string text;
    for (int column = std::max(c, 1); column <= Screen::kColumns; ++column) {
      AppendUtf8(text, screen.cell(r, column));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The first row, from `from` on, whose trimmed text contains text; 0 when none.
  int find(const std::string& text, int from = 1) const {
    for (int r = from; r <= screen.rows(); ++r) {
      if (screen.rowText(r).find(text) != std::string::npos) return r;
    }
    return 0;
  }

  ScratchDirectory directory;
  Screen screen;
  ScriptedKeyboard keyboard;
  ScriptedCanvas canvas{keyboard};
  MemoryPrinter printer;
  FixedCalendar calendar;
  Platform platform{screen, keyboard, calendar};
};

// Text placed at a column: column - 1 blanks, then text.
inline std::string At(int column, const std::string& text) {
  return std::string(column - 1, ' ') + text;
}

// Texts at columns of one row (a row of the screen, 80 columns), trailing
// blanks removed.
inline std::string Placed(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string row(Screen::kColumns, ' ');
  for (const auto& [column, text] : pieces) row.replace(column - 1, text.size(), text);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

}  // namespace sextavo::testing
