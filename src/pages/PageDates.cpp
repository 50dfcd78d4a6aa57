/*
 * Tests dates against the span of the pages and writes them in their four text forms; the names
 * come from tables indexed by month and weekday numbers.
 */
#include "pages/PageDates.h"

#include <cstdio>

namespace sextavo {

namespace {

// Counted from 0, so MonthName takes one off the month: March, 3, is kMonths[2].
constexpr const char* kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                   "MAY",       "JUNE",     "JULY",     "AUGUST",
                                   "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
// By the weekday's C encoding: 0 is Sunday.
constexpr const char* kWeekdays[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                     "THURSDAY", "FRIDAY", "SATURDAY"};

// "SATURDAY" and so on.
const char* WeekdayName(const CalendarDate& date) {
  // The date must be one of the calendar, or the index has no meaning.
  return kWeekdays[std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding()];
}

// "MARCH" and so on.
const char* MonthName(const CalendarDate& date) { return kMonths[MonthNumber(date) - 1]; }

}  // namespace

bool IsPageDate(const CalendarDate& date) {
  // ok() is needed besides the range: comparing looks only at year, month and day, so 30 February
  // 2031 would lie within the span.
  return date.ok() && date >= kFirstPageDate && date <= kLastPageDate;
}

std::string LongDateText(const CalendarDate& date) {
  return std::to_string(YearNumber(date)) + " " + MonthName(date) + " " +
         std::to_string(DayNumber(date)) + " (" + WeekdayName(date) + ")";
}

std::string ShortDateText(const CalendarDate& date) {
  char text[16];
  // Ten characters and the ending null for a four-digit year.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", MonthNumber(date), DayNumber(date),
                YearNumber(date));
  return text;
}

std::string DigitsDateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", YearNumber(date), MonthNumber(date),
                DayNumber(date));
  return text;
}

std::string IsoDateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", YearNumber(date), MonthNumber(date),
                DayNumber(date));
  return text;
}

}  // namespace sextavo
