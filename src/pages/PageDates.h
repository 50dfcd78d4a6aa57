#pragma once

#include <string>

#include "pages/PageDay.h"

namespace sextavo {

// The days the pages cover: 1 January 1800 to 31 December 2199, the years of
// the program's planet files.
inline constexpr PageDate kFirstPageDate{1800, 1, 1};
inline constexpr PageDate kLastPageDate{2199, 12, 31};
// The most days one run of the pages makes.
inline constexpr int kMostPageDays = 366;

// Whether the date is a day of the Gregorian calendar within the pages' span.
bool IsPageDate(const PageDate& date);

// The next day.
PageDate NextDate(const PageDate& date);

// Days from `from` to `to` (0 for the same day; negative when to is earlier).
int DaysBetween(const PageDate& from, const PageDate& to);

// The Julian date of 0h UT of the date.
double MidnightJulianDayOf(const PageDate& date);

// "2031 MARCH 1 (SATURDAY)", the heading of the day's pages.
std::string LongDateText(const PageDate& date);
// "03/01/2031", as the entry screens write dates.
std::string ShortDateText(const PageDate& date);
// "20310301", for file names.
std::string DigitsDateText(const PageDate& date);
// "2031-03-01", as the command line takes and reports dates.
std::string IsoDateText(const PageDate& date);

}  // namespace sextavo
