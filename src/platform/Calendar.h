#pragma once

#include "core/CalendarDate.h"

namespace sextavo {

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
