#include "Program.h"

namespace sextavo {

void RunProgram(Platform& platform) {
  for (;;) {
    std::string key = platform.keyboard.pollKey();
    if (key == "X" || key == "x") return;
  }
}

}  // namespace sextavo
