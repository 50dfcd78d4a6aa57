/*
 * Turns longitudes into zone descriptions and minutes from midnight into clock readings, whose day
 * offset the mark functions put into words.
 */
#include "core/ShipsTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sextavo {

int NauticalZoneDescription(double longitudeWestDegrees) {
  // Working on the magnitude makes east mirror west: 7.5 gives ceil(0) = 0 and 7.6 gives 1 on
  // either side.
  const double away = std::fabs(longitudeWestDegrees);
  // Zone n reaches from 15 n - 7.5 (not included) to 15 n + 7.5 degrees.
  const int zone = static_cast<int>(std::ceil((away - 7.5) / 15));
  const int bounded =
      zone < 0 ? 0 : (zone > kLargestZoneDescription ? kLargestZoneDescription : zone);
  return longitudeWestDegrees < 0 ? -bounded : bounded;
}

namespace {

// "+3", "-10": a whole number with its sign.
std::string SignedWhole(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%+d", value);
  return text;
}

}  // namespace

std::string ZoneDescriptionText(int zoneDescription) {
  if (zoneDescription == 0) return "0";
  return SignedWhole(zoneDescription);
}

ClockReading ClockAt(double minutesFromMidnight) {
  // Rounding before the split makes 1439.6 read 00:00 of the next day, not 23:60.
  const long minutes = std::lround(minutesFromMidnight);
  long days = minutes / 1440;
  long ofDay = minutes % 1440;
  // A remainder keeps the dividend's sign: -1 minute leaves -1 on day 0, which becomes 1439
  // (23:59) on day -1.
  if (ofDay < 0) {
    ofDay += 1440;
    --days;
  }
  return {static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60), static_cast<int>(days)};
}

std::string ClockReadingText(const ClockReading& reading) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", reading.hours, reading.minutes);
  return text;
}

std::string DayMarkText(int days) {
  if (days == 0) return "";
  return SignedWhole(days) + (std::abs(days) == 1 ? " day" : " days");
}

std::string ShortDayMarkText(int days) { return days == 0 ? "" : SignedWhole(days); }

}  // namespace sextavo
