#pragma once

#include <span>
#include <string_view>

#include "shell/MainMenu.h"
#include "sights/Activity.h"
#include "sights/Navigator.h"

namespace sextavo {

// One activity of the main menu: the keys and the menu line that start it,
// what the screens below are told of it (Activity: its heading, how the
// register is made ready, what the steps ask and the almanac computes for
// it) and the function that runs it. A new activity is one entry here and
// its own files.
struct ActivityEntry {
  MenuEntry menu;
  Activity activity;
  // Runs it once the register is ready; false when the navigator ended the
  // program in it.
  bool (*run)(Navigator& navigator) = nullptr;
};

// Every activity of the program, in the order of the main menu.
std::span<const ActivityEntry> ProgramActivities();

// The entry of activities that key starts ("5", "t"), or nullptr.
const ActivityEntry* FindActivity(std::span<const ActivityEntry> activities, std::string_view key);

}  // namespace sextavo
