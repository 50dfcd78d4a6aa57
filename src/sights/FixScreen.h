#pragma once

#include <string>
#include <string_view>

#include "platform/Screen.h"
#include "sightmath/Fix.h"
#include "sights/Navigator.h"

namespace sextavo {

// Where the navigator goes from the fix.
enum class FixOutcome { kTable, kMainMenu };

// The fix dialogue of the table: the two sight numbers, the result screen and
// "Return to the table?"; a series with no earlier sight gets the sorry line
// and goes to the main menu.
FixOutcome RunFix(Navigator& navigator);

// A latitude or longitude of a fix as the fix screens write it at the cursor:
// its whole degrees through degreesPicture (such as "+##"), then its minutes
// through " Deg    ##.# min".
void WriteFixAngle(Screen& screen, std::string_view degreesPicture, double angle);

// The way out of a fix with no earlier sight: "Sorry, no other sights
// available" at column 10 after an empty line, and a line typed for the
// main menu.
void SayNoOtherSights(Navigator& navigator);

// The one line a fix screen writes in place of a position the lines do not
// give (reach is not kHolds; sight names the line of kInterceptBeyondReach):
// "Sight #3's line lies over 100 nm from the DR: no fix.", "The lines meet
// over 100 nm from the DR: no fix.", "The lines meet beyond a pole: no place
// on the Earth.".
std::string FixReachProblem(FixReach reach, int sight);

// After an empty line, "Return to the table?       (y/n): " at column 20,
// answered by "y" (the table) or "n" (the main menu); every other key is
// ignored.
FixOutcome AskReturnToTable(Navigator& navigator);

}  // namespace sextavo
