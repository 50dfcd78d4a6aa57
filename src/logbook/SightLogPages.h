#pragma once

#include <span>

#include "platform/Screen.h"
#include "sightlog/LoggedSight.h"
#include "sightmath/PersonalError.h"

namespace sextavo {

// The pages of the sight log's screen, each drawn on a cleared screen: the
// list on rows 1 to 21, the own error on rows 1 to 24; the rows below are
// the keys'.

// Sights listed on one page of the list.
inline constexpr int kSightsPerPage = 16;

// How many pages the list of this many sights takes (one at least).
int SightListPages(std::size_t sights);

// Page `page` (from 0) of the list of the sights given newest first: the
// counts of the log, then one row a sight with its UTC date and time, body
// (the Sun's and Moon's limb as LL or UL), Ho, intercept with its direction
// letter, azimuth, the error where a known position is set, and how it was
// worked when not by the built-in almanac (run, noon, typed).
void DrawSightListPage(Screen& screen, std::span<const LoggedSight> newestFirst, int page,
                       int withKnownPosition);

// The navigator's own error: for each kind of sight, of all its altitudes
// and of each band, the count, the mean error and the standard deviation
// with their 95 % intervals, or plainly that there are too few to tell.
void DrawPersonalErrors(Screen& screen, const PersonalErrors& errors, int withKnownPosition);

}  // namespace sextavo
