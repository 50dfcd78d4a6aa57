#pragma once

#include "sights/ComputerEntry.h"
#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activity 7: the heading "STARIDENTIFICATION", date and time, DR
// and sextant reading, the approximate azimuth, then the bodies that match;
// "(2) Do another" runs it again from the heading, "(1)" returns to the menu.
void RunStarIdentification(Navigator& navigator);

// "(2) Computer Entry" of a sight in progress (activity 5): its time, DR and
// sextant reading are known; asks the approximate azimuth, lists the matches
// and hands back the body chosen at "     Select a BN from the above list: ",
// the manual entry when nothing matched, or the menu.
ComputerEntryOutcome IdentifyBodyForSight(Navigator& navigator);

}  // namespace sextavo
