#pragma once

#include <cstdint>

namespace sextavo {

// A calendar date (Gregorian).
struct PlanDate {
  std::int16_t month = 1, day = 1, year = 2000;
};

// The date `days` days after date (before it for a negative number).
PlanDate DateAfterDays(PlanDate date, int days);

}  // namespace sextavo
