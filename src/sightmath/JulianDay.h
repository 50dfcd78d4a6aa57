#pragma once

#include <cstdint>

#include "core/CalendarDate.h"

namespace sextavo {

// Julian day at 0h UT of a Gregorian calendar date (it ends in .5):
// 2000-01-01 -> 2451544.5. Every date is taken as Gregorian.
double MidnightJulianDay(std::int16_t month, std::int16_t day, std::int16_t year);

// The same of a date (ok(), its year within -32768 to 32767).
double MidnightJulianDay(const CalendarDate& date);

}  // namespace sextavo
