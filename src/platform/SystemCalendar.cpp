/*
 * Answers today's date in UTC, adjusting tm's zero-based month and its years counted from 1900.
 */
#include <ctime>

#include "platform/Calendar.h"

namespace sextavo {

CalendarDate SystemCalendar::today() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return {static_cast<std::int16_t>(utc.tm_mon + 1), static_cast<std::int16_t>(utc.tm_mday),
          static_cast<std::int16_t>(utc.tm_year + 1900)};
}

}  // namespace sextavo
