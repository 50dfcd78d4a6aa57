#pragma once

#include "starup/QueryContext.h"

namespace sextavo {

struct Almanac;

// Step 9 of a full query: when a day or more has passed since the last update,
// takes the catalogue rows' numbers and names into slots 1-190, brings the
// 190 stars to their apparent places of date, sets the update day in slot 198
// and writes the star cache file.
void UpdateStarsWhenDue(const QueryContext& context, Almanac& almanac);

}  // namespace sextavo
