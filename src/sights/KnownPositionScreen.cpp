/*
 * Shows a known position beside the errors of the sights that made the fix, and lets the navigator
 * type it again or remove it. RunKnownPosition holds the loop: Draw writes the whole screen from
 * the FixOnScreen, a key is read, and SetKnownPosition works the errors anew before the next
 * drawing. The FixOnScreen belongs to the calling screen and is changed in place, so that screen
 * sees the result on return.
 */
#include "sights/KnownPositionScreen.h"

#include <cmath>
#include <string>

#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightmath/Fix.h"
#include "sights/FixScreen.h"

namespace sextavo {

namespace {

// The rows depend on one another: the sights have rows 9 to 15, seven lines, before the
// explanation at 16 and 17, and a problem has 19 and 20 before the typing starts at 21.
constexpr int kTitleRow = 1;
constexpr int kTimeRow = 3;
constexpr int kLatitudeRow = 5;
constexpr int kLongitudeRow = 6;
constexpr int kHeadingRow = 8;
constexpr int kFirstSightRow = 9;
constexpr int kExplanationRow = 16;
constexpr int kProblemRow = 19;
constexpr int kEntryRow = 21;
constexpr int kKeysRow = 24;

// Needs fix.known to be set, as it is read without a test, and the lists of errors, logged flags
// and bodies to be as long as sightNumbers.
void Draw(Navigator& n, const FixOnScreen& fix) {
  Screen& screen = n.screen;
  screen.clear();
  TextAt(screen, kTitleRow, 22, "KNOWN POSITION AT THE TIME OF THE FIX");
  TextAt(screen, kTimeRow, 3,
         "Where the ship was at the time of sight #" + std::to_string(LastSightOfSeries(n.sights)) +
             " (from GPS or a charted mark):");
  screen.locate(kLatitudeRow, 20);
  WriteFixAngle(screen, "The Latitude is        +##", fix.known->latitudeDegrees);
  screen.locate(kLongitudeRow, 20);
  WriteFixAngle(screen, "The Longitude is      +###", fix.known->longitudeDegrees);
  TextAt(screen, kHeadingRow, 4, "SN   Body                 Error");
  for (std::size_t i = 0; i < fix.sightNumbers.size(); ++i) {
    const int row = kFirstSightRow + static_cast<int>(i);
    screen.locate(row, 5);
    WritePicture(screen, "#", {fix.sightNumbers[i]});
    if (!fix.logged[i]) {
      TextAt(screen, row, 10, "not in the sight log: no error");
      continue;
    }
    TextAt(screen, row, 10, fix.bodies[i]);
    if (!fix.errorsArcmin[i]) {
      TextAt(screen, row, 31, "no altitude to check");
      continue;
    }
    screen.locate(row, 30);
    WritePicture(screen, "+##.#'", {*fix.errorsArcmin[i]});
    // Rounded to tenths like the printed figure, so that word and number agree: 0.04 rounds to 0
    // and gets no word, while -0.06 becomes -1 and reads low.
    const double shown = std::round(*fix.errorsArcmin[i] * 10);
    if (shown != 0) screen.write(shown > 0 ? "  reads high" : "  reads low");
  }
  TextAt(screen, kExplanationRow, 3,
         "The error is Ho less the altitude worked at this position, carried back to");
  TextAt(screen, kExplanationRow + 1, 3,
         "the sight's own time by the DR run, from the sight's own almanac values.");
  if (!fix.problem.empty()) {
    screen.locate(kProblemRow, 1);
    WrappedLines(screen, "  ", fix.problem);
  }
  TextAt(screen, kKeysRow, 3,
         "Press <K> to type it again, <R> to remove it, any other key to go back.");
}

// The known position typed at the foot of the screen, as the DR is typed.
Position TypeKnownPosition(Navigator& n) {
  Screen& screen = n.screen;
  // Blanking from the entry row to the last row also takes away the line of keys, which do not
  // apply while a position is being typed.
  for (int row = kEntryRow; row <= Screen::kRows; ++row) {
    screen.locate(row, 1);
    screen.write(std::string(Screen::kColumns - 1, ' '));
  }
  screen.locate(kEntryRow, 1);
  screen.tab(20);
  const double latitude =
      InputDms(n.platform, "Known latitude     (+/-dd.mmss): ", kLargestLatitudeDegrees);
  screen.tab(20);
  const double longitude =
      InputDms(n.platform, "Known longitude    (+/-dd.mmss): ", kLargestLongitudeDegrees);
  return {latitude, longitude};
}

}  // namespace

void RunKnownPosition(Navigator& n, FixOnScreen& fix) {
  // Draw cannot serve here, since there is no position to show yet; the heading is written by hand
  // and the position is set before the loop begins.
  if (!fix.known) {
    n.screen.clear();
    TextAt(n.screen, kTitleRow, 22, "KNOWN POSITION AT THE TIME OF THE FIX");
    TextAt(n.screen, kTimeRow, 3,
           "Where the ship was at the time of sight #" +
               std::to_string(LastSightOfSeries(n.sights)) + " (from GPS or a charted mark):");
    SetKnownPosition(n, fix, TypeKnownPosition(n));
  }
  for (;;) {
    Draw(n, fix);
    const std::string key = WaitForAnyKey(n.platform);
    if (key == "k" || key == "K") {
      SetKnownPosition(n, fix, TypeKnownPosition(n));
    } else if (key == "r" || key == "R") {
      // After the removal the method must leave at once: another pass would have Draw read a
      // position that is gone.
      SetKnownPosition(n, fix, std::nullopt);
      return;
    } else {
      return;
    }
  }
}

}  // namespace sextavo
