#pragma once

#include <array>
#include <cstdint>

#include "core/SightRecord.h"

namespace sextavo {

// The sights of the current series: slots 1 to 6 hold sights in the order
// they were taken, slot 7 is kept in memory and in the file but never holds a
// sight, slot 0 is never used. The first slot with log reading 0 ends the
// series.
struct SightRegister {
  static constexpr int kSlots = 8;
  static constexpr int kLastSight = 6;

  std::array<SightRecord, kSlots> slots{};
  std::int16_t sightNumber = 1;          // slot of the sight being worked; 7 or 8 = full
  std::int16_t previousSightNumber = 0;  // sightNumber - 1

  SightRecord& current() { return slots[sightNumber]; }
  const SightRecord& current() const { return slots[sightNumber]; }
  SightRecord& previous() { return slots[previousSightNumber]; }
};

}  // namespace sextavo
