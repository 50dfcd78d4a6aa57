/*
 * Formats Julian days and clock hours as text, rounding to the whole second before splitting into
 * fields, so a rounded-up second carries into the minute, hour and date.
 */
#include "sightlog/UtcInstant.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace sextavo {

namespace {

// Julian day of 1970-01-01 0h UT, the epoch of the system clock.
constexpr double kUnixEpochJulianDay = 2440587.5;

// For example, 2440588.25 is 0.75 day past the epoch, or 64800 seconds: 1970-01-01 18:00:00.
std::chrono::sys_seconds InstantOf(double julianDay) {
  return std::chrono::sys_seconds(
      std::chrono::seconds(std::llround((julianDay - kUnixEpochJulianDay) * 86400)));
}

std::string Date(std::chrono::sys_seconds instant) {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(instant));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string Time(long secondsOfDay) {
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", secondsOfDay / 3600, secondsOfDay / 60 % 60,
                secondsOfDay % 60);
  return text;
}

// floor goes down before 1970 too: one second before the epoch gives 86399, not -1.
long SecondsOfDay(std::chrono::sys_seconds instant) {
  return static_cast<long>((instant - std::chrono::floor<std::chrono::days>(instant)).count());
}

}  // namespace

std::string UtcIsoText(double julianDay) {
  const std::chrono::sys_seconds instant = InstantOf(julianDay);
  return Date(instant) + "T" + Time(SecondsOfDay(instant)) + "Z";
}

std::string UtcDateText(double julianDay) { return Date(InstantOf(julianDay)); }

std::string UtcTimeText(double julianDay) { return Time(SecondsOfDay(InstantOf(julianDay))); }

std::string ClockTimeText(double utHours) {
  constexpr long kDay = 24 * 3600;
  // Rounded before the modulo, so 23.99999 h becomes 86400 and then 00:00:00.
  long seconds = std::lround(utHours * 3600) % kDay;
  // The remainder keeps its sign: -0.5 h gives -1800, then 84600, or 23:30:00.
  if (seconds < 0) seconds += kDay;
  return Time(seconds);
}

}  // namespace sextavo
