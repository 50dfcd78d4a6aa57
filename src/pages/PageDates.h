#pragma once

#include <string>

#include "core/CalendarDate.h"

namespace sextavo {

// The days the pages cover: 1 January 1800 to 31 December 2199, the years of
// the program's planet files.
inline constexpr CalendarDate kFirstPageDate = DateOfNumbers(1800, 1, 1);
inline constexpr CalendarDate kLastPageDate = DateOfNumbers(2199, 12, 31);
// The most days one run of the pages makes.
inline constexpr int kMostPageDays = 366;

// Whether the date is a day of the calendar within the pages' span.
bool IsPageDate(const CalendarDate& date);

// "2031 MARCH 1 (SATURDAY)", the heading of the day's pages.
std::string LongDateText(const CalendarDate& date);
// "03/01/2031", as the entry screens write dates.
std::string ShortDateText(const CalendarDate& date);
// "20310301", for file names.
std::string DigitsDateText(const CalendarDate& date);
// "2031-03-01", as the command line takes and reports dates.
std::string IsoDateText(const CalendarDate& date);

}  // namespace sextavo
