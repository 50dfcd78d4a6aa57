#include "sights/SunMoonStarReduction.h"

#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sights/LearnedErrors.h"
#include "sights/RegisterOperations.h"
#include "sights/SightLogging.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"

namespace sextavo {

namespace {

// "1" (enter a known body) or "2" (computer entry); "2" counts only when
// there is an identification to run.
std::string BodySelection(Navigator& n, bool computerEntry) {
  Screen& screen = n.screen;
  screen.endLine();
  LineAt(screen, 20, "Selection of celestial Body:");
  LineAt(screen, 26, "(1) Enter known Body # ");
  LineAt(screen, 26, "(2) Computer Entry");
  LineAt(screen, 24, "Your Choice: ");
  return computerEntry ? WaitForKey(n.platform, {"1", "2"}) : WaitForKey(n.platform, {"1"});
}

void BodyEntry(Navigator& n) {
  Screen& screen = n.screen;
  SightRecord& sight = n.sights.current();
  for (;;) {
    screen.tab(16);
    int body = static_cast<int>(
        InputNumber(n.platform, "Body# (Sun=200, Stars 1-195, Moon=196): ", NumberKind::kWhole));
    std::string problem = BodyNumberProblem(n, body);
    if (problem.empty()) {
      sight.bodyNumber = static_cast<BodyNumber>(body);
      break;
    }
    if (body == 0) {
      LineAt(screen, 20, problem);
    } else {
      // A planet file's message can be longer than a row: whole words.
      const std::size_t text = problem.find_first_not_of(' ');
      WrappedLines(screen, problem.substr(0, text), problem.substr(text));
    }
  }
  if (sight.bodyNumber == kMoon || sight.bodyNumber == kSun) {
    screen.tab(20);
    n.work.limb = InputText(n.platform, "Which Limb?      (u/l): ");
  }
}

}  // namespace

std::string BodyNumberProblem(const Navigator& n, int body) {
  if (body == 0) return "No default value for this entry!";
  if (body < 0 || body > kSun || (body > kMoon && body < kSun)) {
    return "     There is no body with this number: stars are 1-190, planets 191-195.";
  }
  if ((body == kJupiter || body == kSaturn) && !n.almanac.results.outerPlanetsAvailable) {
    return "     " + ProblemLine(n.almanac.messages.planetFile);
  }
  return "";
}

bool BodyStep(Navigator& n, const ComputerEntry& computerEntry) {
  n.screen.endLine();
  if (BodySelection(n, static_cast<bool>(computerEntry)) == "2") {
    // The identification corrects the reading as for a star: the sight has
    // no body yet.
    n.sights.current().bodyNumber = 0;
    ComputerEntryOutcome outcome = computerEntry(n);
    if (outcome.next == ComputerEntryOutcome::Next::kMainMenu) return false;
    if (outcome.next == ComputerEntryOutcome::Next::kUseBody) {
      n.sights.current().bodyNumber = outcome.body;
    } else {
      BodyEntry(n);
    }
  } else {
    BodyEntry(n);
  }
  return true;
}

void RunSunMoonStarReduction(Navigator& n, const ComputerEntry& computerEntry) {
  SightHeader(n);
  DateTimeStep(n);
  n.screen.clear();
  // The reports of the date and time step would be gone before they were
  // read: they head the screen the log is typed on.
  AlmanacReports(n);
  LogStep(n);
  SextantStep(n);
  if (!BodyStep(n, computerEntry)) return;
  OfferPersonalCorrection(n);
  n.screen.clear();
  GhaAriesStep(n);
  AltitudeCorrectionsStep(n);
  ComputedAltitudeStep(n);
  n.screen.clear();
  n.screen.locate(4, 32);
  n.screen.write(n.almanac.results.bodies.name[n.work.currentBody]);
  n.screen.endLine();
  n.screen.endLine();
  if (!CheckSightReduced(n)) return;
  ResultLines(n);
  StoreQuestionAndTable(n, CurrentSightEntry(n, SightMethod::kBuiltInAlmanac));
}

}  // namespace sextavo
