#include "Program.h"

#include "events/SunAzimuth.h"
#include "sailings/Sailings.h"
#include "shell/MainMenu.h"
#include "sights/ExternalAlmanacReduction.h"
#include "sights/Navigator.h"
#include "sights/NoonSights.h"
#include "sights/RegisterOperations.h"
#include "sights/SightSeries.h"
#include "sights/SightTable.h"
#include "sights/SunMoonStarReduction.h"
#include "startools/StarIdentification.h"
#include "startools/StarLocations.h"

namespace sextavo {

namespace {

// Prepares the register for the activity: the sight activities ask whether a
// new series begins; the others start from an empty register in memory and
// leave the file alone. False when the activity cannot start (full register:
// its table is shown instead).
bool PrepareRegister(Navigator& n) {
  if (n.activityChoice < activity::kExternalAlmanac || n.activityChoice > activity::kNoonSights) {
    ClearRegister(n);
    return true;
  }
  if (AskNewSeries(n.platform)) {
    StartNewSeries(n);
    return true;
  }
  if (LoadRegister(n)) return true;
  // A full register stays in reach: its table, fix and plotting sheet.
  RunFullRegisterTable(n);
  return false;
}

// Runs the chosen activity; false when the navigator ended the program in it.
bool RunActivity(Navigator& n) {
  switch (n.activityChoice) {
    case 1:
    case 2:
    case 3:
      RunSailing(n.platform, n.activityChoice);
      break;
    case activity::kExternalAlmanac:
      RunExternalAlmanacReduction(n);
      break;
    case activity::kSunMoonStar:
      RunSunMoonStarReduction(n, IdentifyBodyForSight);
      break;
    case activity::kNoonSights:
      RunNoonSights(n);
      break;
    case activity::kStarIdentification:
      RunStarIdentification(n);
      break;
    case activity::kStarList:
      return RunStarLocations(n);
    case activity::kSunEvents:
      RunSunAzimuth(n);
      break;
  }
  return true;
}

}  // namespace

void RunProgram(Platform& platform) {
  Navigator navigator(platform);
  navigator.almanacPrepared = 0;
  for (;;) {
    navigator.eventPass = 0;
    navigator.sunAndMoonOnly = 0;
    std::int16_t choice = MainMenuChoice(platform);
    if (choice == 0) return;
    navigator.activityChoice = choice;
    if (PrepareRegister(navigator) && !RunActivity(navigator)) return;
  }
}

}  // namespace sextavo
