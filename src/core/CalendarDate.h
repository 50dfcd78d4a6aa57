#pragma once

#include <chrono>

namespace sextavo {

// A day of the Gregorian calendar, as the navigator types it, the computer's
// clock gives it and the almanac pages head it: std::chrono's year, month and
// day. Every date is taken as Gregorian, before 1582 too. It may hold a date
// the calendar does not have, as it was typed or given (month 13, 30
// February): ok() tells. Days are counted on std::chrono::sys_days
// (DaysAfter, DaysFrom), weekdays by std::chrono::weekday.
using CalendarDate = std::chrono::year_month_day;

// The date of a year, a month and a day as numbers (typed, or read from a
// file or the command line). A month outside 1 to 12 or a day outside 1 to
// 31 becomes 0, which no date has: std::chrono would keep only its low byte
// (month 257 would pass for January).
constexpr CalendarDate DateOfNumbers(int year, int month, int day) {
  const unsigned m = month >= 1 && month <= 12 ? static_cast<unsigned>(month) : 0;
  const unsigned d = day >= 1 && day <= 31 ? static_cast<unsigned>(day) : 0;
  return {std::chrono::year{year}, std::chrono::month{m}, std::chrono::day{d}};
}

// The numbers of a date, as the screens, texts and files write them.
constexpr int YearNumber(const CalendarDate& date) { return static_cast<int>(date.year()); }
constexpr int MonthNumber(const CalendarDate& date) {
  return static_cast<int>(static_cast<unsigned>(date.month()));
}
constexpr int DayNumber(const CalendarDate& date) {
  return static_cast<int>(static_cast<unsigned>(date.day()));
}

// The date `days` days after date (before it for a negative number); date
// must be ok().
constexpr CalendarDate DaysAfter(const CalendarDate& date, int days) {
  return CalendarDate{std::chrono::sys_days{date} + std::chrono::days{days}};
}

// Days from `from` to `to`: 0 for the same day, negative when `to` is
// earlier; both must be ok().
constexpr int DaysFrom(const CalendarDate& from, const CalendarDate& to) {
  return static_cast<int>((std::chrono::sys_days{to} - std::chrono::sys_days{from}).count());
}

}  // namespace sextavo
