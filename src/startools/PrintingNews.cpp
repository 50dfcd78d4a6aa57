/*
 * Keeps the user informed on one screen row while a caller's function does the printing. The
 * callback handed to that function records the printer's name, which the closing message needs
 * after the function returns.
 */
#include "startools/PrintingNews.h"

namespace sextavo {

namespace {

constexpr int kHelpRow = 25;

}  // namespace

void WriteHelpRow(Screen& screen, int column, std::string text) {
  const int row = screen.row();
  const int cursorColumn = screen.column();
  // Padding with blanks wipes the rest of a longer earlier message; a text too long is cut.
  text.resize(static_cast<std::size_t>(Screen::kColumns - column), ' ');
  screen.locate(kHelpRow, column);
  screen.write(text);
  screen.locate(row, cursorColumn);
}

int PrintWithNews(Platform& platform, int column, std::string_view what,
                  const std::function<int(const PrinterNamed& named)>& send) {
  const std::string thing(what);
  WriteHelpRow(platform.screen, column, "Printing the " + thing + " ...");
  platform.keyboard.showScreen();
  std::string printer;
  const int code = send([&](const std::string& name) {
    printer = name.empty() ? std::string("the printer") : name;
    WriteHelpRow(platform.screen, column, "Printing the " + thing + " on " + printer + " ...");
    platform.keyboard.showScreen();
  });
  // On failure the last progress line stays and the caller acts on the code.
  if (code == printer_code::kOk) {
    WriteHelpRow(platform.screen, column, "The " + thing + " was sent to " + printer + ".");
  }
  return code;
}

}  // namespace sextavo
