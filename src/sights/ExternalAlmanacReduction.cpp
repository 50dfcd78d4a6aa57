#include "sights/ExternalAlmanacReduction.h"

#include <string_view>

#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sights/RegisterOperations.h"
#include "sights/SightLogging.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"

namespace sextavo {

namespace {

// One typed almanac value: plain prompt (0 is taken as typed), packed degrees
// and decimal minutes.
double TypedDegreesMinutes(Navigator& n, std::string_view prompt) {
  n.screen.tab(20);
  return InputDegMin(n.platform, prompt);
}

}  // namespace

void ExternalAlmanacDataEntry(Navigator& n) {
  Screen& screen = n.screen;
  screen.clear();
  screen.endLine();
  LineAt(screen, 11, "If GHA Aries and SHA are not available separately then");
  LineAt(screen, 11, "enter 0 for GHA Aries and the GHA of the body for SHA.");
  LineAt(screen, 11, "Enter decimal minutes without the decimal point for mm");
  LineAt(screen, 20, "e.g. 123 deg 15.6 min =>123.156");
  screen.endLine();
  n.work.typedGhaAriesDegrees = TypedDegreesMinutes(n, "GHA Aries              (ddd.mm): ");
  n.work.typedShaDegrees = TypedDegreesMinutes(n, "SHA of the Body        (ddd.mm): ");
  n.work.typedDeclinationDegrees = TypedDegreesMinutes(n, "Declination          (+/-dd.mm): ");
}

void RunExternalAlmanacReduction(Navigator& n) {
  SightHeader(n);
  LogStep(n);
  SextantStep(n);
  ExternalAlmanacDataEntry(n);
  SightRecord& sight = n.sights.current();
  sight.bodyNumber = kExternalAlmanacBody;
  // A typed almanac sight has no time of its own; a value left in the slot by
  // an earlier, unstored sight under this number must not pass for one.
  sight.julianDay = 0;
  AltitudeCorrectionsStep(n);
  ComputedAltitudeStep(n);
  if (!CheckSightReduced(n)) return;
  ResultLines(n);
  StoreQuestionAndTable(n, CurrentSightEntry(n, SightMethod::kTypedAlmanac));
}

}  // namespace sextavo
