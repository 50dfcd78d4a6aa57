#pragma once

#include "sights/Navigator.h"
#include "sights/SightRegister.h"

namespace sextavo {

// Below this |sin(Z2 - Z1)| the two lines of position are taken as parallel:
// their crossing would lie thousands of miles off and mean nothing.
inline constexpr double kParallelLinesSine = 1e-9;

// The crossing of two lines of position, both laid off from the DR position
// of the current sight (so an earlier line is carried forward with the run).
struct Fix {
  bool parallel = false;  // no crossing: latitude and longitude are not set
  bool acute = false;     // the lines cross at less than 20 degrees
  double latitude = 0;    // degrees, north positive
  double longitude = 0;   // degrees, west positive; not reduced into +/-180
};

// Fix from sights first and second of sights (slot numbers, in either order:
// the smaller is taken as the first line).
//   Given: the intercept (nautical miles, positive away) and azimuth (degrees
//   true) of both sights, and the DR latitude and longitude (degrees, north
//   and west positive) of slot sights.sightNumber.
//   Returns: the fix, the acute-crossing flag (|Z1 - Z2| reduced below 180 is
//   under 20 or over 160 degrees), or parallel when |sin(Z2 - Z1)| is below
//   kParallelLinesSine.
// Each line is northing cos Z + easting sin Z = a, with a the intercept
// toward the body in nautical miles; the two equations are solved for the
// northing, then the easting is turned into longitude at the fixed latitude
// (60 nautical miles to a degree of latitude).
Fix ComputeFix(const SightRegister& sights, int first, int second);

// Where the navigator goes from the fix.
enum class FixOutcome { kTable, kMainMenu };

// The fix dialogue of the table: the two sight numbers, the result screen and
// "Return to the table?"; a series with no earlier sight gets the sorry line
// and goes to the main menu.
FixOutcome RunFix(Navigator& navigator);

}  // namespace sextavo
