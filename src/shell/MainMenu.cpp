/*
 * Draws the main menu and turns key presses into a choice, and asks whether a series is new. The
 * fixed title, the caller's entries and the closing lines are drawn once, then keys are polled
 * until one matches. The result is an index into the caller's own entries.
 */
#include "shell/MainMenu.h"

#include <string>

#include "shell/Console.h"

namespace sextavo {

namespace {

constexpr MenuLine kTitle[] = {
    {4, 26, "Sextavo Program (V 2.0)"},
    {6, 38, "by"},
    {8, 33, "the Sextavo crew"},
};

// After the entries: the way out, then the prompt, which leaves the cursor at
// row 23, column 1.
constexpr MenuLine kEnd[] = {
    {20, 17, "(X) Exit "},
    {22, 1, "          Your Choice:  "},
};

void DrawLine(Screen& screen, const MenuLine& line) {
  screen.locate(line.row, line.column);
  screen.write(line.text);
  screen.endLine();
}

}  // namespace

bool IsKeyOf(const MenuEntry& entry, std::string_view key) {
  // The size test comes first, so an empty key never reaches key[0].
  return key.size() == 1 && entry.keys.find(key[0]) != std::string_view::npos;
}

std::optional<std::size_t> MainMenuChoice(Platform& platform, std::span<const MenuEntry> entries) {
  Screen& screen = platform.screen;
  screen.resetViewport();
  screen.clear();
  for (const MenuLine& line : kTitle) DrawLine(screen, line);
  for (const MenuEntry& entry : entries) DrawLine(screen, entry.line);
  for (const MenuLine& line : kEnd) DrawLine(screen, line);
  for (;;) {
    std::string key = platform.keyboard.pollKey();
    // Exit is tested before the entries, so X among an entry's keys could not pick it.
    if (key == "X" || key == "x") return std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (IsKeyOf(entries[i], key)) return i;
    }
  }
}

bool AskNewSeries(Platform& platform) {
  platform.screen.clear();
  platform.screen.locate(5, 20);
  platform.screen.write("Is this a new Series?     (y/n): ");
  std::string key = WaitForKey(platform, {"y", "Y", "n", "N"});
  return key == "y" || key == "Y";
}

}  // namespace sextavo
