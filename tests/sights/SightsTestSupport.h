#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "ActivityTable.h"
#include "ScriptedConsole.h"
#include "sights/Navigator.h"
#include "sights/RegisterOperations.h"

namespace sextavo::testing {

// The scripted console with a navigator on its platform, for the steps of a
// sight series: the menu choice being worked (its entry of the program's
// table; 0 for none), the series in memory, and its register file in the
// console's scratch directory.
struct NavigatorConsole : ScriptedConsole {
  explicit NavigatorConsole(std::int16_t choice = 0) : navigator(platform) {
    if (choice != 0) {
      navigator.begin(FindActivity(ProgramActivities(), std::to_string(choice))->activity);
    }
  }
  // Runs steps until they return (true) or the key script is used up (false).
  bool runSteps(const std::function<void(Navigator&)>& steps) {
    return run([&](Platform&) { steps(navigator); });
  }
  std::filesystem::path registerFile() const {
    return platform.files.workingDirectory / kRegisterFileName;
  }

  Navigator navigator;
};

}  // namespace sextavo::testing
