#include "Program.h"

#include "sailings/Sailings.h"
#include "shell/MainMenu.h"

namespace sextavo {

void RunProgram(Platform& platform) {
  for (;;) {
    std::int16_t choice = MainMenuChoice(platform);
    if (choice == 0) return;
    if (choice >= 4 && choice <= 6) AskNewSeries(platform);
    if (choice <= 3) RunSailing(platform, choice);
  }
}

}  // namespace sextavo
