#pragma once

#include <cstdint>

#include "starup/QueryContext.h"

namespace sextavo {

struct Almanac;

// Step 8 of a full query: Mercury, Venus and Mars from their series, Jupiter
// and Saturn from the planet file of year; fills slots 191-195 and the planet
// distances.
void ComputePlanets(const QueryContext& context, std::int16_t year, Almanac& almanac);

}  // namespace sextavo
