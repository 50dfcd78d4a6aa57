/*
 * Calendar steps, checks and texts for the dates of the pages. Differences of days and weekdays go
 * through the Julian date of midnight, while NextDate carries day, month and year by hand. The
 * text functions only format the fields they are given and check nothing, so a date should have
 * passed IsPageDate first.
 */
#include "pages/PageDates.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "shell/PackedEntry.h"
#include "sightmath/JulianDay.h"

namespace sextavo {

namespace {

constexpr const char* kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                   "MAY",       "JUNE",     "JULY",     "AUGUST",
                                   "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
constexpr const char* kWeekdays[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                     "THURSDAY", "FRIDAY", "SATURDAY"};

// Equal dates give false both ways, which lets IsPageDate accept the first and last page dates
// themselves.
bool Before(const PageDate& a, const PageDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

// "SATURDAY" and so on.
const char* WeekdayName(const PageDate& date) {
  // The Julian day number (noon) of the date, plus one, is 0 on a Sunday.
  const long number = std::lround(MidnightJulianDayOf(date) + 0.5);
  // For 1 March 2031 number is 2462927; 2462928 leaves 6 when divided by 7, SATURDAY.
  return kWeekdays[(number + 1) % 7];
}

// "MARCH" and so on.
const char* MonthName(int month) { return kMonths[(month - 1) % 12]; }

}  // namespace

bool IsPageDate(const PageDate& date) {
  // The month is tested first, so DaysInMonth is not called with a month outside 1 to 12.
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.month, date.year) && !Before(date, kFirstPageDate) &&
         !Before(kLastPageDate, date);
}

PageDate NextDate(const PageDate& date) {
  PageDate next = date;
  // The span is not checked here: 31 December 2199 gives 1 January 2200, which IsPageDate refuses.
  if (++next.day > DaysInMonth(next.month, next.year)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  }
  return next;
}

double MidnightJulianDayOf(const PageDate& date) {
  return MidnightJulianDay(static_cast<std::int16_t>(date.month),
                           static_cast<std::int16_t>(date.day),
                           static_cast<std::int16_t>(date.year));
}

int DaysBetween(const PageDate& from, const PageDate& to) {
  // Rounding comes before the cast, which would otherwise cut 1.9999 to 1. From 28 February to 1
  // March 2032 is 2.
  return static_cast<int>(std::lround(MidnightJulianDayOf(to) - MidnightJulianDayOf(from)));
}

std::string LongDateText(const PageDate& date) {
  return std::to_string(date.year) + " " + MonthName(date.month) + " " + std::to_string(date.day) +
         " (" + WeekdayName(date) + ")";
}

std::string ShortDateText(const PageDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
  return text;
}

std::string DigitsDateText(const PageDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

std::string IsoDateText(const PageDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace sextavo
