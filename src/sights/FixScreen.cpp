/*
 * Takes two sights of the series from the choice of their numbers to a position on the screen.
 * RunFix asks until SightPairProblem accepts the pair, then has ComputeFix cross the two lines. A
 * pair without a usable crossing gets one line of text and the question about the table. A good
 * crossing goes through ShowFix, which brings in the sight log, and then into a loop that redraws
 * the result after a visit to the known-position screen.
 */
#include "sights/FixScreen.h"

#include <algorithm>
#include <string>

#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightmath/Fix.h"
#include "sights/KnownPositionScreen.h"

namespace sextavo {

namespace {

// Why a typed pair cannot be crossed, or "" when it can.
std::string SightPairProblem(const SightRegister& sights, int first, int second) {
  const int last = sights.sightNumber;
  for (int s : {first, second}) {
    if (s < 1 || s > last) {
      return "Sight numbers run from 1 to " + std::to_string(last) + " in this series.";
    }
  }
  if (first == second) return "Choose two different sights.";
  for (int s : {first, second}) {
    // A log reading of 0 marks an empty slot, so a number within the series can still have no
    // sight behind it.
    if (sights.slots[s].logReadingNm == 0)
      return "Sight #" + std::to_string(s) + " holds no sight.";
  }
  return "";
}

}  // namespace

void WriteFixAngle(Screen& screen, std::string_view degreesPicture, double angle) {
  WriteSplitAngle(screen, degreesPicture, " Deg    ##.# min", angle);
}

void SayNoOtherSights(Navigator& navigator) {
  navigator.screen.endLine();
  LineAt(navigator.screen, 10, "Sorry, no other sights available");
  ReadLine(navigator.platform, "         Press return for the main menu:   ");
}

// The switch has no default, so kHolds falls out to the empty text at the end. The cast drops a
// fraction of a mile from the reach as it is written.
std::string FixReachProblem(FixReach reach, int sight) {
  const std::string reachNm = std::to_string(static_cast<int>(kLinesReachNm)) + " nm";
  switch (reach) {
    case FixReach::kInterceptBeyondReach:
      return "Sight #" + std::to_string(sight) + "'s line lies over " + reachNm +
             " from the DR: no fix.";
    case FixReach::kCrossingBeyondReach:
      return "The lines meet over " + reachNm + " from the DR: no fix.";
    case FixReach::kBeyondAPole:
      return "The lines meet beyond a pole: no place on the Earth.";
    case FixReach::kHolds:
      break;
  }
  return "";
}

FixOutcome AskReturnToTable(Navigator& navigator) {
  navigator.screen.endLine();
  WriteAt(navigator.screen, 20, "Return to the table?       (y/n): ");
  return WaitForKey(navigator.platform, {"y", "n"}) == "y" ? FixOutcome::kTable
                                                           : FixOutcome::kMainMenu;
}

FixOutcome RunFix(Navigator& navigator) {
  Screen& screen = navigator.screen;
  const SightRegister& sights = navigator.sights;
  if (sights.previousSightNumber == 0) {
    SayNoOtherSights(navigator);
    return FixOutcome::kMainMenu;
  }
  screen.endLine();
  int first = 0;
  int second = 0;
  for (;;) {
    auto typed = InputNumbers(navigator.platform, "         Select two sightnumbers  (#1,#2): ",
                              {NumberKind::kWhole, NumberKind::kWhole});
    // The order of typing does not matter: 5,2 becomes first 2 and second 5, and a problem with
    // both numbers is reported for the smaller.
    first = static_cast<int>(std::min(typed[0], typed[1]));
    second = static_cast<int>(std::max(typed[0], typed[1]));
    std::string problem = SightPairProblem(sights, first, second);
    if (problem.empty()) break;
    LineAt(screen, 10, problem);
  }

  Fix fix = ComputeFix(sights, first, second);
  screen.clear();
  // This comes before ShowFix, so a crossing that gives no position never reaches the log.
  // Parallel lines are asked about first because their text is not one of the reach problems.
  if (fix.parallel || fix.reach != FixReach::kHolds) {
    screen.locate(5, 20);
    screen.write(fix.parallel ? "The two lines of position are parallel: they give no fix."
                              : FixReachProblem(fix.reach, fix.sightBeyondReach));
    screen.endLine();
    return AskReturnToTable(navigator);
  }
  // Done once, ahead of the loop: a redraw then works from `shown` and does not go through the log
  // again.
  FixOnScreen shown = ShowFix(navigator, FixMethod::kTwoSights, {first, second},
                              {fix.latitudeDegrees, fix.longitudeDegrees});
  for (;;) {
    screen.clear();
    if (fix.acute) {
      screen.endLine();
      LineAt(screen, 10, "The angle between the LOPs is very acute (<20 degrees).");
      LineAt(screen, 25, "Use this fix with caution!");
    }
    screen.locate(5, 20);
    WriteFixAngle(screen, "The Latitude is        +##", fix.latitudeDegrees);
    screen.endLine();
    screen.tab(20);
    WriteFixAngle(screen, "The Longitude is      +###", fix.longitudeDegrees);
    screen.locate(10, 20);
    screen.write(shown.known ? "Press <K> for the known position and the sights' errors."
                             : "Press <K> to type the known position at the time of the fix.");
    // The question is written after the hint although it stands above it, which leaves the cursor
    // at the question while the key is awaited.
    screen.locate(7, 1);
    screen.endLine();
    WriteAt(screen, 20, "Return to the table?       (y/n): ");
    const std::string key = WaitForKey(navigator.platform, {"y", "n", "k", "K"});
    if (key == "y") return FixOutcome::kTable;
    if (key == "n") return FixOutcome::kMainMenu;
    // Only K is left here. The call changes `shown` in place, so the next pass words the hint by
    // whether a known position is now set.
    RunKnownPosition(navigator, shown);
  }
}

}  // namespace sextavo
