#include "shell/MainMenu.h"

#include <string>

#include "shell/Console.h"

namespace sextavo {

namespace {

struct MenuLine {
  int row;
  int column;
  const char* text;
};

constexpr MenuLine kMenu[] = {
    {4, 26, "Sextavo Program (V 2.0)"},
    {6, 38, "by"},
    {8, 33, "the Sextavo crew"},
    {11, 17, "(1) Great Circle Sailing"},
    {12, 17, "(2) Rhumbline Sailing"},
    {13, 17, "(3) Dead Reckoning"},
    {14, 17, "(4) Sight Reduction using ext. Almanac"},
    {15, 17, "(5) Sun, Moon and Star Reduction"},
    {16, 17, "(6) Noon Sights"},
    {17, 17, "(7) Star Identification"},
    {18, 17, "(8) List Location of Stars"},
    {19, 17, "(9) Sun Azimuth, Rise & Set Events"},
    {20, 17, "(X) Exit "},
    {22, 1, "          Your Choice:  "},
};

}  // namespace

std::int16_t MainMenuChoice(Platform& platform) {
  Screen& screen = platform.screen;
  screen.resetViewport();
  screen.clear();
  for (const MenuLine& line : kMenu) {
    screen.locate(line.row, line.column);
    screen.write(line.text);
    screen.endLine();
  }
  for (;;) {
    std::string key = platform.keyboard.pollKey();
    if (key == "X" || key == "x") return 0;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
      return static_cast<std::int16_t>(key[0] - '0');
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
