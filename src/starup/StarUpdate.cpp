#include "starup/StarUpdate.h"

#include "starup/Almanac.h"

namespace sextavo {

void UpdateStarsWhenDue(AlmanacDataReader&, const QueryContext&, Almanac&) {}

}  // namespace sextavo
