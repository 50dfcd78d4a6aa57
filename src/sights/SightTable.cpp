/*
 * Draws the register's sight slots as a table and runs the key loop under it, from which the
 * navigator computes a fix, a best fix or opens the plotting sheet. The question whether to store
 * a new sight leads into the same loop, passing along the line the log answered. The functions
 * share the register inside the navigator: the table reads its slots, while its sight numbers
 * decide whether a fix is sought for the sheet.
 */
#include "sights/SightTable.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "plotting/PlottingSheet.h"
#include "shell/Console.h"
#include "sights/BestFixScreen.h"
#include "sights/FixScreen.h"
#include "sights/LearnedErrors.h"
#include "sights/RegisterOperations.h"
#include "sights/SightLogging.h"

namespace sextavo {

namespace {

// Column of slot k's field in the rows of intercepts and azimuths; the
// direction letter sits under the decimal point of the intercept.
int InterceptColumn(int slot) { return 14 + 8 * slot; }
// One column right of the intercept because its picture is one digit shorter: for slot 1 they
// start at 23 and 22, so both decimal points fall in column 26.
int AzimuthColumn(int slot) { return 15 + 8 * slot; }
int DirectionColumn(int slot) { return 18 + 8 * slot; }

}  // namespace

std::optional<SheetFix> SeriesFix(const Navigator& navigator) {
  const SightRegister& sights = navigator.sights;
  if (sights.previousSightNumber == 0) return std::nullopt;
  const BestFix best = ComputeBestFix(sights, LearnedLineSigmas(navigator).sigmaNm);
  // A position goes on the sheet only when at least two sights carry it, their lines cross at a
  // usable angle and the reach is kHolds; otherwise the sheet is drawn without one.
  if (best.sightNumbers.size() < 2 || best.all.fit.nearParallel || best.reach != FixReach::kHolds) {
    return std::nullopt;
  }
  return SheetFix{best.sightNumbers.size() == 2 ? "Fix" : "Best fix", best.all.position};
}

std::string DirectionLetter(float intercept) {
  // Intercepts are computed minus observed, so a positive one lies away from the body. Zero, as in
  // an empty slot, gets a blank.
  if (intercept > 0) return "a";
  if (intercept < 0) return "t";
  return " ";
}

void DrawSightTable(Navigator& navigator) {
  Screen& screen = navigator.screen;
  const auto& s = navigator.sights.slots;
  screen.clear();
  screen.locate(4, 26);
  screen.write("TABLE OF CURRENT SIGHTS");
  screen.locate(7, 14);
  // This row and the SN heading are written out for six slots, while the loops below run to
  // kLastSight, so a change of that constant must be carried into both.
  WritePicture(screen, "Body Nr   ###     ###     ###     ###     ###     ###",
               {s[1].bodyNumber, s[2].bodyNumber, s[3].bodyNumber, s[4].bodyNumber, s[5].bodyNumber,
                s[6].bodyNumber});
  EndLines(screen, 2);
  LineAt(screen, 16, "SN        1       2       3       4       5       6");
  screen.endLine();
  WriteAt(screen, 15, "Int   ");
  for (int k = 1; k <= SightRegister::kLastSight; ++k) {
    screen.tab(InterceptColumn(k));
    // The sign is dropped here because the Dir row shows it as a letter.
    WritePicture(screen, "####.#", {std::fabs(s[k].interceptNm)});
  }
  EndLines(screen, 2);
  WriteAt(screen, 15, "Dir       ");
  for (int k = 1; k <= SightRegister::kLastSight; ++k) {
    WriteAt(screen, DirectionColumn(k), DirectionLetter(s[k].interceptNm));
  }
  EndLines(screen, 2);
  WriteAt(screen, 16, "Az    ");
  for (int k = 1; k <= SightRegister::kLastSight; ++k) {
    screen.tab(AzimuthColumn(k));
    WritePicture(screen, "###.#", {s[k].azimuthDegrees});
  }
  EndLines(screen, 3);
  LineAt(screen, 10, "Press <P> for the plotting sheet, <C> to calculate a position, ");
  LineAt(screen, 12, " or <X> to exit.");
  screen.locate(21, 1);
  LineAt(screen, 10, "Press <A> for the best fix from all sights.");
}

void RunSightTable(Navigator& navigator, const std::string& notice) {
  for (bool first = true;; first = false) {
    DrawSightTable(navigator);
    // Each pass clears the screen, so the notice is written after the table and appears only until
    // the first key is handled.
    if (first && !notice.empty()) {
      navigator.screen.locate(23, 1);
      WrappedLines(navigator.screen, "     ", notice);
    }
    std::string key = WaitForKey(navigator.platform, {"c", "C", "p", "P", "a", "A", "x", "X"});
    if (key == "x" || key == "X") return;
    if (key == "c" || key == "C") {
      // Any outcome but kMainMenu falls through to the next pass, which redraws the table.
      if (RunFix(navigator) == FixOutcome::kMainMenu) return;
    } else if (key == "a" || key == "A") {
      if (RunBestFix(navigator) == FixOutcome::kMainMenu) return;
    } else {
      navigator.screen.clear();
      const std::optional<SheetFix> fix = SeriesFix(navigator);
      ShowPlottingSheet(navigator.platform, navigator.sights.slots, navigator.sights.sightNumber,
                        nullptr, fix ? &*fix : nullptr);
    }
  }
}

void RunFullRegisterTable(Navigator& navigator) {
  // Both numbers are set as if the last sight had just been taken, since SeriesFix gives up when
  // the previous number is 0.
  navigator.sights.sightNumber = SightRegister::kLastSight;
  navigator.sights.previousSightNumber = SightRegister::kLastSight - 1;
  RunSightTable(navigator);
}

void StoreQuestionAndTable(Navigator& navigator, const LoggedSight& entry,
                           const std::function<void()>& view) {
  std::string notice;
  for (;;) {
    LineAt(navigator.screen, 20, "Do you want to store these data? (y/n)");
    // V is accepted only when a view was passed, so an empty function is never called. After
    // viewing, the question is asked again.
    const std::string key = view ? WaitForKey(navigator.platform, {"y", "n", "v", "V"})
                                 : WaitForKey(navigator.platform, {"y", "n"});
    if (key == "v" || key == "V") {
      view();
      continue;
    }
    // The log takes only what the register holds.
    if (key == "y" && StoreRegister(navigator)) notice = LogStoredSight(navigator, entry);
    break;
  }
  RunSightTable(navigator, notice);
}

}  // namespace sextavo
