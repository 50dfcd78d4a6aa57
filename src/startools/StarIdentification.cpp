#include "startools/StarIdentification.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightmath/StarIdentificationSearch.h"
#include "sights/ApproximateAzimuth.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"
#include "sights/SunMoonStarReduction.h"

namespace sextavo {

namespace {

// The observation worked as for a star: the Greenwich hour angle of Aries,
// the observed altitude with dip and refraction only, and the bodies whose
// declination and SHA fit it, seen from the sight's DR position.
std::vector<StarMatch> SearchMatches(Navigator& n) {
  const std::int16_t azimuth = ApproximateAzimuthEntry(n);
  GhaAriesStep(n);
  AltitudeCorrectionsStep(n);
  const SightRecord& sight = n.sights.current();
  const ImpliedPlace implied =
      ImpliedPlaceOfObservation(n.work.observedAltitudeDegrees, azimuth, sight.drLatitudeDegrees,
                                sight.drLongitudeDegrees, n.work.ghaAriesDegrees);
  return MatchingBodies(n.almanac, implied, sight.drLatitudeDegrees, sight.drLongitudeDegrees,
                        n.work.ghaAriesDegrees);
}

// The choice of the options after the list, "1" or "2", asked at column 16.
std::string OptionChoice(Navigator& n) {
  LineAt(n.screen, 16, "Your Choice: ");
  return WaitForKey(n.platform, {"1", "2"});
}

// What the list of matches is for: the identification alone (its option 2
// does another), or the body of a sight in progress (option 2 uses a match,
// or the manual selection when none matched).
enum class MatchesFor { kIdentification, kSight };

// The list of matches and the options; returns "1" or "2" as typed. Rows that
// do not fit scroll the screen up: nothing is cut.
std::string MatchScreen(Navigator& n, const std::vector<StarMatch>& matches, MatchesFor use) {
  Screen& screen = n.screen;
  screen.clear();
  EndLines(screen, 2);
  LineAt(screen, 17, "The following Stars match the observation:");
  screen.endLine();
  WriteAt(screen, 12, "BN");
  WriteAt(screen, 17, "Star ID");
  WriteAt(screen, 27, "Constell./Comm. Name");
  WriteAt(screen, 50, "Altitude");
  LineAt(screen, 63, "Azim.");
  screen.endLine();
  const BodyTable& table = n.almanac.results.bodies;
  for (const StarMatch& m : matches) {
    WriteAt(screen, 11, PlainWhole(m.body));
    WriteAt(screen, 18, PlainWhole(table.catalogueNumber[m.body]));
    WriteAt(screen, 28, table.name[m.body]);
    screen.tab(51);
    WritePicture(screen, "##.##", {m.place.altitudeDegrees});
    PictureLine(screen, 62, "###.##", {m.place.azimuthDegrees});
  }
  if (matches.empty()) LineAt(screen, 28, "Sorry, no Stars found.");
  screen.endLine();
  LineAt(screen, 30, "*** End of List ***");
  screen.endLine();
  LineAt(screen, 16, "Your Options:");
  LineAt(screen, 30, "(1) Return to Menu");
  if (use == MatchesFor::kIdentification) {
    LineAt(screen, 30, "(2) Do another");
  } else {
    LineAt(screen, 30, matches.empty() ? "(2) Try manual Selection." : "(2) Use as sight");
  }
  return OptionChoice(n);
}

// The body number typed at the select prompt: one of the list's, or a plain
// line saying why not and the prompt again. An empty entry or 0 (after its
// message) goes back to the choice of the options: "1" gives nothing (the
// main menu), "2" the prompt again.
std::optional<BodyNumber> SelectFromList(Navigator& n, const std::vector<StarMatch>& matches) {
  n.screen.endLine();
  for (;;) {
    int body = static_cast<int>(
        InputNumber(n.platform, "     Select a BN from the above list: ", NumberKind::kWhole));
    std::string problem = BodyNumberProblem(n, body);
    bool listed = std::any_of(matches.begin(), matches.end(),
                              [body](const StarMatch& m) { return m.body == body; });
    if (problem.empty() && listed) return static_cast<BodyNumber>(body);
    if (problem.empty())
      problem = "     Body " + std::to_string(body) + " is not in the list above.";
    if (!problem.starts_with(" ")) problem = "     " + problem;
    LineAt(n.screen, 1, problem);
    if (body == 0) {
      if (OptionChoice(n) == "1") return std::nullopt;
      n.screen.endLine();
    }
  }
}

}  // namespace

void RunStarIdentification(Navigator& n) {
  for (;;) {
    SightHeader(n);
    DateTimeStep(n);
    DrEntryStep(n);
    SextantStep(n);
    // No body: the reading is corrected as for a star.
    n.work.currentBody = 0;
    const std::vector<StarMatch> matches = SearchMatches(n);
    if (MatchScreen(n, matches, MatchesFor::kIdentification) == "1") return;
  }
}

ComputerEntryOutcome IdentifyBodyForSight(Navigator& n) {
  const std::vector<StarMatch> matches = SearchMatches(n);
  if (MatchScreen(n, matches, MatchesFor::kSight) == "1") {
    return {ComputerEntryOutcome::Next::kMainMenu, 0};
  }
  if (matches.empty()) return {ComputerEntryOutcome::Next::kManualEntry, 0};
  const std::optional<BodyNumber> body = SelectFromList(n, matches);
  if (!body) return {ComputerEntryOutcome::Next::kMainMenu, 0};
  return {ComputerEntryOutcome::Next::kUseBody, *body};
}

}  // namespace sextavo
