#include "Program.h"

#include <optional>
#include <vector>

#include "pages/PagesJob.h"
#include "platform/AtomicFile.h"
#include "plotting/SheetPictureFile.h"
#include "shell/MainMenu.h"
#include "sightlog/SightLogExport.h"
#include "sights/Navigator.h"
#include "sights/RegisterOperations.h"
#include "sights/SightTable.h"
#include "starup/StarCacheFile.h"

namespace sextavo {

namespace {

// Makes the register ready for the activity: one of the series asks whether
// a new series begins and takes the series for this run (held in `series`
// until the activity is over); the others start from an empty register in
// memory and leave the file alone. False when the activity cannot start
// (another run works the series, or its lock cannot be taken; a full
// register: its table is shown instead).
bool PrepareRegister(Navigator& n, FileLock& series) {
  if (n.activity->registerStart == RegisterStart::kEmptyInMemory) {
    ClearRegister(n);
    return true;
  }
  const bool newSeries = AskNewSeries(n.platform);
  // Another run in this folder that works the series would store over this
  // run's sights, or this run over its: one run at a time.
  series = TakeSeries(n);
  if (series.state() != FileLock::State::kHeld) return false;
  if (newSeries) {
    StartNewSeries(n);
    return true;
  }
  if (LoadRegister(n)) return true;
  // A full register stays in reach: its table, fix and plotting sheet.
  RunFullRegisterTable(n);
  return false;
}

}  // namespace

void RunProgram(Platform& platform) { RunMainMenu(platform, ProgramActivities()); }

void RunMainMenu(Platform& platform, std::span<const ActivityEntry> activities) {
  std::vector<MenuEntry> menu;
  for (const ActivityEntry& entry : activities) menu.push_back(entry.menu);
  // What a kill or a crash of an earlier run (or of another run in the same
  // folder) left half-written; a file another run is writing now stays.
  RemoveAbandonedTemporaryFiles(
      platform.files.workingDirectory,
      {kRegisterFileName, kStarCacheFileName, kPictureNames, kPagesTextNames, kPagesCsvNames,
       kSightLogCsvNames, kFixesGpxNames});
  Navigator navigator(platform);
  navigator.almanacPrepared = 0;
  for (;;) {
    std::optional<std::size_t> chosen = MainMenuChoice(platform, menu);
    if (!chosen) return;
    const ActivityEntry& entry = activities[*chosen];
    navigator.begin(entry.activity);
    FileLock series;
    if (PrepareRegister(navigator, series) && !entry.run(navigator)) return;
  }
}

}  // namespace sextavo
