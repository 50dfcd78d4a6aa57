#include <chrono>

#include "platform/Calendar.h"

namespace sextavo {

// The system clock counts UTC days (leap seconds aside): its day is the UTC date.
CalendarDate SystemCalendar::today() {
  return CalendarDate{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

}  // namespace sextavo
