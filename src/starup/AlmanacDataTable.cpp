#include "starup/AlmanacDataTable.h"

namespace sextavo {

// Placeholder until the generated table lands.
std::span<const AlmanacDataValue> AlmanacDataTable() { return {}; }

}  // namespace sextavo
