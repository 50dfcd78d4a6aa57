#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/SightRecord.h"
#include "platform/Platform.h"
#include "plotting/SheetOverlay.h"
#include "sightmath/BestFix.h"
#include "sights/FixScreen.h"
#include "sights/LearnedErrors.h"
#include "sights/Navigator.h"

namespace sextavo {

// What the plotting sheet is shown with: ShowPlottingSheet, or a stand-in
// that records what it was handed.
using SheetShower = std::function<void(Platform&, std::span<const SightRecord>, std::int16_t,
                                       const SheetOverlay*, const SheetFix*)>;

// What the best fix adds to the plotting sheet: its position as nautical
// miles east and north of the sheet's reference (the DR of the last sight)
// and, from three sights on, its 95 % ellipse; with a suspect, the same of
// the fix without it; where the lines give it, the fix allowing for a
// common error of all lines (with its ellipse from four sights on).
SheetOverlay OverlayOf(const BestFix& best);

// The line of the best-fix screen that says which sigma its lines take:
// 1' of sights at sea, or the navigator's own of each kind of sight with
// the sights it was learned from ("Sigma: your Sun lower-limb 0.3' (12
// sights), else 1'; or the spread if wider."), at most kNoteWidth long.
std::string SigmaModelLine(const SeriesLineSigmas& sigmas);

// The best-fix screen of the table: the best fix from all sights (each line
// of its own sigma where the sight log has learned its kind's) with the
// table of their residuals, the sigma of a line and the 95 % ellipse of the
// error model (told in one line), the cocked hat of three or the suspect of
// four or more; beside it the fix without the suspect or, from three sights
// on, the fix allowing for a common error of all lines with c ("c" or "C"
// switches between the two where both are given), and the test of c from
// four sights on; in the table, what each line can hide from the others,
// and under it the sights that the others do not check. Notes that do not
// fit are paged with PgDn and PgUp. "p" or "P" shows the plotting sheet
// with the best fix marked and written on it and comes back here, "k" or
// "K" the known position at the fix (KnownPositionScreen.h), "y" goes to
// the table and "n" to the main menu. A series with no earlier sight gets
// the sorry line of the
// two-line fix and goes to the main menu.
FixOutcome RunBestFix(Navigator& navigator, const SheetShower& showSheet);
FixOutcome RunBestFix(Navigator& navigator);

}  // namespace sextavo
