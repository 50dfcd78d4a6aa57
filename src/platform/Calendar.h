#pragma once

#include <cstdint>

namespace sextavo {

// A calendar date: month 1-12, day 1-31, four-digit year.
struct CalendarDate {
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t year = 2000;
};

// The computer's date, offered as the default date of a sight.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual CalendarDate today() = 0;
};

// Today's date on the UTC scale, from the system clock.
class SystemCalendar : public Calendar {
 public:
  CalendarDate today() override;
};

}  // namespace sextavo
