/*
 * Moves a date one day at a time, carrying into month and year; at most one of the two loops runs,
 * and 0 days returns the date unchanged.
 */
#include "planner/DateShift.h"

#include "shell/PackedEntry.h"

namespace sextavo {

PlanDate DateAfterDays(PlanDate date, int days) {
  for (; days > 0; --days) {
    if (++date.day > DaysInMonth(date.month, date.year)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
  for (; days < 0; ++days) {
    if (--date.day < 1) {
      if (--date.month < 1) {
        date.month = 12;
        --date.year;
      }
      // The month has already stepped back, so 1 March 2024 becomes 29 February.
      date.day = static_cast<std::int16_t>(DaysInMonth(date.month, date.year));
    }
  }
  return date;
}

}  // namespace sextavo
