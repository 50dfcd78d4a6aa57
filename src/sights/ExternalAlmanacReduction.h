#pragma once

#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activity 4: a sight of any body whose GHA Aries, SHA and
// declination the navigator takes from a printed almanac. From the heading,
// the log and DR, the sextant reading and the typed almanac data to the
// result lines, the store question and the table of current sights. The
// sight goes into the current slot as body 197 with no Julian day; the
// built-in almanac is not asked.
void RunExternalAlmanacReduction(Navigator& navigator);

// The almanac-data screen: its notes and the three prompts in the packed
// degrees-and-decimal-minutes form ("ddd.mm", 123.156 is 123 deg 15.6 min),
// into work.typedGhaAriesDegrees, work.typedShaDegrees and work.typedDeclinationDegrees (degrees,
// declination north positive, none of them range-checked).
void ExternalAlmanacDataEntry(Navigator& navigator);

}  // namespace sextavo
