#include "plotting/PlottingSheet.h"

namespace sextavo {

// The sheet is not drawn yet: the table of current sights comes back at once.
void ShowPlottingSheet(Platform& /*platform*/, std::span<const SightRecord> /*slots*/,
                       std::int16_t /*sightNumber*/, const SheetOverlay* /*overlay*/) {}

}  // namespace sextavo
