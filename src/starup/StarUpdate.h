#pragma once

#include "starup/AlmanacDataTable.h"
#include "starup/QueryContext.h"

namespace sextavo {

struct Almanac;

// Step 9 of a full query: when a day or more has passed since the last update,
// reads the star rows (the reader stands right after the Mars block), brings
// the 190 stars to their apparent places of date, sets the update day in slot
// 198 and writes the star cache file.
void UpdateStarsWhenDue(AlmanacDataReader& reader, const QueryContext& context, Almanac& almanac);

}  // namespace sextavo
