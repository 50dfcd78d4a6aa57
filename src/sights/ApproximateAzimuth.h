#pragma once

#include <cstdint>

#include "sights/Navigator.h"

namespace sextavo {

// One empty line, then at column 20 the prompt "Approximate Azimuth.......(ddd): "
// for a whole number of degrees true; 0 (or an empty line) is no answer and
// brings the empty line and the prompt again. Returns the azimuth as typed,
// not reduced into 0 to 360.
std::int16_t ApproximateAzimuthEntry(Navigator& navigator);

}  // namespace sextavo
