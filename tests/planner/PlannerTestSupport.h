#pragma once

#include <string>

#include "ScriptedConsole.h"
#include "planner/TwilightPlan.h"

namespace sextavo::testing {

// An almanac that reads the program's planet files and writes its star
// cache in a scratch folder of its own.
struct PlannerAlmanac {
  ScratchDirectory directory;
  Almanac almanac;
  PlannerAlmanac() {
    almanac.files.workingDirectory = directory.path();
    almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  }
};

// The plan for a twilight of a local date at a DR (degrees, north and west
// positive).
inline TwilightPlan PlanFor(std::int16_t month, std::int16_t day, std::int16_t year,
                            double latitude, double longitude, Twilight twilight) {
  PlannerAlmanac a;
  return PlanTwilight({DateOfNumbers(year, month, day), latitude, longitude, twilight}, a.almanac);
}

// Tonight in the western Channel: the evening of 25 December 2026 at
// 50 30 N 4 W.
inline TwilightPlan ChannelEvening() { return PlanFor(12, 25, 2026, 50.5, 4, Twilight::kEvening); }

// The scripted console with the planner started from the main menu: the
// computer's date (25 December 2026) taken, the DR typed, the DR's zone
// taken and the twilight typed ("m" or "e"). A test queues the keys typed
// at the planner after these.
struct PlannerConsole : ScriptedConsole {
  explicit PlannerConsole(const char* latitude = "50.30", const char* longitude = "4",
                          const char* twilight = "e")
      : ScriptedConsole(DateOfNumbers(2026, 12, 25)) {
    keyboard.key("t").key("y").line(latitude).line(longitude).line("").key(twilight);
  }
};

}  // namespace sextavo::testing
