#include "startools/PrinterRecovery.h"

#include "core/NumberText.h"
#include "shell/Console.h"

namespace sextavo {

bool PrinterRecoveryScreen(Platform& platform, int code) {
  Screen& screen = platform.screen;
  screen.resetViewport();
  screen.clear();
  // Every message starts on row 4, the code of its own too, so the screen
  // reads the same whatever went wrong.
  screen.locate(4, 1);
  switch (code) {
    case printer_code::kOutOfPaper:
      LineAt(screen, 25, "PLEASE CHECK YOUR PRINTER");
      LineAt(screen, 32, "for paper");
      break;
    case printer_code::kDeviceTimeout:
    case printer_code::kDeviceFault:
    case printer_code::kInputOutput:
      LineAt(screen, 28, "An ERROR occurred.");
      LineAt(screen, 25, "Please check your printer");
      LineAt(screen, 25, "for power and connections");
      break;
    default:
      WriteAt(screen, 27, "AN ERROR OCCURRED");
      screen.write(PlainWhole(code));
      screen.endLine();
      break;
  }
  screen.endLine();
  LineAt(screen, 27, "Press <R> when ready");
  std::string key = WaitForAnyKey(platform);
  return key == "R" || key == "r";
}

}  // namespace sextavo
