#pragma once

#include "platform/Platform.h"

namespace sextavo {

// The screen after a failed printout, on the plain text screen: what to check
// for the failure code, then "Press <R> when ready". True when "R" or "r" was
// pressed (the list starts again), false for any other key (the program ends).
bool PrinterRecoveryScreen(Platform& platform, int code);

}  // namespace sextavo
