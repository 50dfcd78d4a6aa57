#pragma once

#include <string>
#include <vector>

#include "sightmath/BestFix.h"

namespace sextavo {

// The notes of the best-fix screen under its table of sights: what the
// lines tell of themselves, in words.

// The fix shown beside the fix of all sights.
enum class SecondFix {
  kNone,
  kWithoutSuspect,          // the fix of the other sights when one is suspect
  kAllowingForCommonError,  // the fix allowing for a common error of all lines
};

// Which second fix the screen shows: with a suspect, the fix without it
// unless the navigator asked for the one allowing for a common error;
// otherwise the one allowing for a common error where the lines give it.
SecondFix SecondFixShown(const BestFix& best, bool commonErrorAsked);

// Whether the navigator can switch between the two ("C"): a suspect is
// named and the lines give a common error.
bool CanSwitchSecondFix(const BestFix& best);

// A number through picture as the screen writes it with its decimal point
// in one column: the picture's text, or, for a value too large for it (lines
// thousands of miles apart), the largest it holds with ">" in front (one
// column before the field).
std::string NumberField(std::string_view picture, double value);

// The notes on pages of at most `rows` rows (2 or more), each row of at most
// kNoteWidth characters written from column 3: the common error's test (four
// sights or more), the two-line, cocked-hat or suspect note, the lines that
// cannot tell a common error, and every sight that is not checked by the
// others. All on one page where they fit, after leaving out the note that
// no sight is suspect if that makes them fit (the table marks no sight
// then); otherwise pages of rows - 1 rows, each paragraph kept on one page
// where it fits on a page, the last row of every page telling how to turn
// them.
inline constexpr std::size_t kNoteWidth = 77;
std::vector<std::vector<std::string>> BestFixNotePages(const BestFix& best, SecondFix second,
                                                       int rows);

}  // namespace sextavo
