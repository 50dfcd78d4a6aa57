#include "plotting/PlottingSheet.h"

namespace sextavo {

// The sheet is not drawn yet: the table of current sights comes back at once.
void ShowPlottingSheet(Navigator& /*navigator*/) {}

}  // namespace sextavo
