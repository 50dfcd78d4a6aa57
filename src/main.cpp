// Sextavo: marine celestial navigation on an 80 x 25 text screen.

#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "Program.h"
#include "pages/PagesCommand.h"
#include "platform/BrailleCanvas.h"
#include "platform/CupsPrinter.h"
#include "platform/DisplayCanvas.h"
#include "platform/TerminalConsole.h"
#include "platform/WindowCanvas.h"
#include "plotting/PlottingSheet.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogCommand.h"

// Compiled in only with optimisation (__OPTIMIZE__, which GCC and Clang
// define from -O1 on): the package test finds it in the program a package
// holds.
#ifdef __OPTIMIZE__
[[gnu::used]] static constexpr char kOptimisedBuild[] = "sextavo: an optimised build";
#endif

int main(int argc, char** argv) {
  using namespace sextavo;
  FileLocations files = DefaultFileLocations();
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  CommandLineTask task;
  if (auto status = AnswerCommandLine(arguments, files, std::cout, std::cerr, task)) return *status;
  // The almanac pages at the command line: standard output only; the days
  // done on standard error while it is a terminal.
  if (task.pages) {
    return WritePagesCommand(task.pages->request, task.pages->csv, files, std::cout, std::cerr,
                             isatty(STDERR_FILENO) == 1);
  }
  // The sight log's CSV: standard output only.
  if (task.logCsv) {
    return WriteSightLogCsvCommand(files.workingDirectory / kSightLogFileName, std::cout,
                                   std::cerr);
  }

  Screen screen;
  std::string failure;
  auto terminal = TerminalConsole::Open(screen, failure);
  if (!terminal) {
    std::cerr << "sextavo: " << failure << "\n";
    return 1;
  }
  SystemCalendar calendar;
  Platform platform(screen, *terminal, calendar, files);
  // The plotting sheet: in a window where a display opens, else in Braille
  // on this terminal.
  WindowCanvas window(kSheetWindowTitle, terminal.get());
  BrailleCanvas braille(screen, *terminal, BrailleCanvas::TerminalShowsBraille());
  DisplayCanvas canvas(window, braille);
  platform.canvas = &canvas;
  // The line printer through the print service.
  CupsPrinter printer;
  platform.printer = &printer;
  RunProgram(platform);
  return 0;
}
