#pragma once

#include "sights/ComputerEntry.h"
#include "sights/Navigator.h"

namespace sextavo {

// The run of sights of the main menu: several readings of one body worked as
// one sight of the series. The steps of activity 5 under its own heading -
// the date, the log step (or the DR), then the readings, one row each ("Reading
// 1" to "Reading 10": a UTC time and a sextant reading; an empty time after
// the second ends the run, a reading more than 30 minutes from the first is
// refused), the conditions (temperature and pressure when the lowest reading
// is 15 degrees or below, the height of eye) and the body (computerEntry runs
// on the first reading) - then the readings worked, fitted and shown, the
// result at their mean time and the store question ("V" draws the run), and
// the table of current sights.
void RunRunOfSights(Navigator& navigator, const ComputerEntry& computerEntry = {});

}  // namespace sextavo
