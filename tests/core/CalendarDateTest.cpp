// The one calendar date of the program: dates made from typed numbers, the
// days the calendar has and has not, and the counting of days over the ends
// of months, years and leap days.

#include <gtest/gtest.h>

#include "core/CalendarDate.h"

namespace sextavo {
namespace {

TEST(CalendarDate, NumbersTheCalendarDoesNotHaveGiveNoDate) {
  const struct {
    int year, month, day;
    bool ok;
  } cases[] = {
      {2024, 3, 7, true},    {2024, 2, 29, true},    {2000, 2, 29, true},  {1800, 1, 1, true},
      {2199, 12, 31, true},  {2025, 2, 29, false},   {1900, 2, 29, false}, {2100, 2, 29, false},
      {2025, 4, 31, false},  {2025, 2, 30, false},   {2025, 0, 5, false},  {2025, 13, 1, false},
      {2025, 257, 1, false}, {2025, -1, 1, false},   {2025, 6, 0, false},  {2025, 6, 32, false},
      {2025, 1, 257, false}, {2025, 1, -255, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const CalendarDate date = DateOfNumbers(c.year, c.month, c.day);
    EXPECT_EQ(date.ok(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(YearNumber(date), c.year);
    EXPECT_EQ(MonthNumber(date), c.month);
    EXPECT_EQ(DayNumber(date), c.day);
  }
  // A date that does not exist keeps the numbers it was given, to be named.
  EXPECT_EQ(DayNumber(DateOfNumbers(2023, 2, 30)), 30);
  EXPECT_EQ(MonthNumber(DateOfNumbers(2023, 2, 30)), 2);
}

TEST(CalendarDate, DaysAreCountedOverTheEndsOfMonthsYearsAndLeapDays) {
  const struct {
    CalendarDate from;
    int days;
    CalendarDate to;
  } cases[] = {
      {DateOfNumbers(2024, 2, 28), 1, DateOfNumbers(2024, 2, 29)},
      {DateOfNumbers(2024, 2, 29), 1, DateOfNumbers(2024, 3, 1)},
      {DateOfNumbers(2100, 2, 28), 1, DateOfNumbers(2100, 3, 1)},
      {DateOfNumbers(2026, 12, 31), 1, DateOfNumbers(2027, 1, 1)},
      {DateOfNumbers(2027, 1, 1), -1, DateOfNumbers(2026, 12, 31)},
      {DateOfNumbers(2031, 3, 1), -1, DateOfNumbers(2031, 2, 28)},
      {DateOfNumbers(2198, 12, 31), 365, DateOfNumbers(2199, 12, 31)},
      {DateOfNumbers(2024, 1, 1), 366, DateOfNumbers(2025, 1, 1)},
      {DateOfNumbers(1800, 1, 1), 146097, DateOfNumbers(2200, 1, 1)},  // 400 Gregorian years
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaysAfter(c.from, c.days), c.to) << c.days;
    EXPECT_EQ(DaysFrom(c.from, c.to), c.days);
    EXPECT_EQ(DaysFrom(c.to, c.from), -c.days);
  }
}

}  // namespace
}  // namespace sextavo
