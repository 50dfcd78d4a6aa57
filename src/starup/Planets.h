#pragma once

#include <cstdint>

#include "starup/AlmanacDataTable.h"
#include "starup/QueryContext.h"

namespace sextavo {

struct Almanac;

// Step 8 of a full query: reads the Mercury, Venus and Mars blocks from the
// reader (which stands right after the Sun block), reads the planet file of
// year, and fills slots 191-195 and the planet distances.
void ComputePlanets(AlmanacDataReader& reader, const QueryContext& context, std::int16_t year,
                    Almanac& almanac);

}  // namespace sextavo
