// Makes a simulated sight log, for trying the log's screen and export on a
// log of many years and for the benchmark: sextavo_make_sight_log
// [--sights N] [--seed S] FILE adds N simulated sights (10,000 when not
// given) to the log FILE (made when missing). A development tool, not
// installed.

#include <charconv>
#include <iostream>
#include <string_view>

#include "SimulatedSightLog.h"

namespace {

bool ReadNumber(std::string_view text, auto& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  sextavo::SightLogSimulation simulation;
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--sights" && i + 1 < argc && ReadNumber(argv[i + 1], simulation.sights) &&
        simulation.sights > 0) {
      ++i;
    } else if (argument == "--seed" && i + 1 < argc && ReadNumber(argv[i + 1], simulation.seed)) {
      ++i;
    } else if (file == nullptr && !argument.starts_with("-")) {
      file = argv[i];
    } else {
      std::cerr << "usage: sextavo_make_sight_log [--sights N] [--seed S] FILE\n";
      return 2;
    }
  }
  if (file == nullptr) {
    std::cerr << "usage: sextavo_make_sight_log [--sights N] [--seed S] FILE\n";
    return 2;
  }
  const sextavo::FileResult<int> fixes = sextavo::WriteSimulatedSightLog(file, simulation);
  if (!fixes) {
    std::cerr << "sextavo_make_sight_log: " << fixes.text() << "\n";
    return 1;
  }
  std::cout << file << ": " << simulation.sights << " sights and " << fixes.value()
            << " fixes added\n";
  return 0;
}
