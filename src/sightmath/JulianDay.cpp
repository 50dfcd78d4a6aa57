/*
 * Computes the Julian day in closed form from month, day and year; the CalendarDate form passes
 * its parts on as 16-bit numbers.
 */
#include "sightmath/JulianDay.h"

#include <cmath>

namespace sextavo {

double MidnightJulianDay(std::int16_t month, std::int16_t day, std::int16_t year) {
  double y = year;
  double m = month;
  // January and February count as months 13 and 14 of the year before, which puts the leap day
  // last.
  if (month <= 2) {
    y = year - 1;
    m = month + 12;
  }
  double a = std::floor(y / 100);
  double b = 2 - a + std::floor(a / 4);
  // 30.6001 is a single-precision constant; it only keeps the product off
  // whole numbers.
  float monthDays = static_cast<float>(m + 1) * 30.6001f;
  return std::floor(y * 365.25) + std::floor(monthDays) + day + b + 1720994.5;
}

double MidnightJulianDay(const CalendarDate& date) {
  return MidnightJulianDay(static_cast<std::int16_t>(MonthNumber(date)),
                           static_cast<std::int16_t>(DayNumber(date)),
                           static_cast<std::int16_t>(YearNumber(date)));
}

}  // namespace sextavo
