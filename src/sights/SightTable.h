#pragma once

#include <optional>
#include <string>

#include "plotting/SheetOverlay.h"
#include "sights/Navigator.h"

namespace sextavo {

// Direction letter of a slot in the table: "a" away (intercept above 0), "t"
// toward (below 0), a blank for an intercept of exactly 0.
std::string DirectionLetter(float intercept);

// Clears the screen and draws the table of current sights: body number,
// intercept, direction letter and azimuth of slots 1 to 6 of the register in
// memory, stored or not, then the lines of keys (the last on row 21). The
// cursor ends at row 22, column 1.
void DrawSightTable(Navigator& navigator);

// The fix the plotting sheet of the table writes: of two sights their
// crossing ("Fix"), of more the best fix from all of them ("Best fix"), as
// the best fix screen finds it (the lines laid off from the DR of the last
// sight, each of the sigma the sight log has learned for it). None for
// a single sight, lines that give no fix, or a fix the best fix screen
// refuses (an intercept or the crossing beyond the lines' reach).
std::optional<SheetFix> SeriesFix(const Navigator& navigator);

// The table and its keys until "x"/"X" or the fix's way to the main menu:
// "c"/"C" the fix, "a"/"A" the best fix from all sights, "p"/"P" the
// plotting sheet with the series' fix written on it, then the table again.
// A notice (what became of the sight in the log) is written under the
// first table, from row 23.
void RunSightTable(Navigator& navigator, const std::string& notice = "");

// The table of the series of a full register, after its message: the last
// sight (slot 6) is taken as the current one, so that the fix lays the lines
// off from its DR and the sheet shows all six; "x"/"X" goes to the main menu.
void RunFullRegisterTable(Navigator& navigator);

}  // namespace sextavo
