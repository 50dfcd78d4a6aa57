#pragma once

#include <cstdint>
#include <span>

#include "core/SightRecord.h"
#include "platform/Platform.h"
#include "plotting/SheetOverlay.h"

namespace sextavo {

// The title of the sheet's window, where the display has windows.
inline constexpr const char* kSheetWindowTitle = "Sextavo plotting sheet";

// The plotting sheet of the lines of position of a series: `slots` are the
// register's slots (slot 0 unused, sights from slot 1), `sightNumber` the
// current sight n, whose DR position is the sheet's reference; the lines of
// sights 1 to n are drawn, and the overlay when one is given (the best fix).
// Returns when the navigator leaves the sheet.
void ShowPlottingSheet(Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay = nullptr);

}  // namespace sextavo
