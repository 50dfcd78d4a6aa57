#pragma once

#include "platform/Calendar.h"

namespace sextavo {

// A calendar that always answers the same date.
class FixedCalendar : public Calendar {
 public:
  explicit FixedCalendar(CalendarDate date) : date_(date) {}
  CalendarDate today() override { return date_; }

 private:
  CalendarDate date_;
};

}  // namespace sextavo
