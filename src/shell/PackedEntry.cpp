#include "shell/PackedEntry.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Angles.h"
#include "core/Rounding.h"

namespace sextavo {

namespace {

// The entry in units of its fourth decimal, digits past it rounded off.
double RoundedUnits(double v) { return RoundHalfEven(v * 10000); }

// The same as the 32-bit packed intermediate.
std::int32_t PackedUnits(double v) { return static_cast<std::int32_t>(RoundedUnits(v)); }

// The entry with its digits past the fourth decimal rounded off.
double PackedValue(double v) { return PackedUnits(v) / 10000.0; }

// The four decimals of a packed entry as a whole number, 0 to 9999
// (12.3045 -> 3045, -0.3 -> 3000).
int PackedDecimals(double v) {
  std::int32_t n = PackedUnits(v);
  return static_cast<int>((n < 0 ? -static_cast<std::int64_t>(n) : n) % 10000);
}

}  // namespace

bool FitsPackedEntry(double v) {
  const double units = RoundedUnits(v);
  return std::fabs(units) <= std::numeric_limits<std::int32_t>::max();
}

double DmsToDegrees(double v) {
  double a = PackedValue(v);
  double d = std::floor(std::fabs(a));
  double m = std::floor((std::fabs(a) - d) * 10000 + 0.5) / 100;
  double s = (m - std::floor(m)) * 100;
  return (d + std::floor(m) / 60 + s / 3600) * Sign(a);
}

double DegMinToDegrees(double v) {
  double a = PackedValue(v);
  double d = std::floor(std::fabs(a));
  return (d + (std::fabs(a) - d) / 0.6) * Sign(a);
}

bool HasSexagesimalDigits(double v) {
  int decimals = PackedDecimals(v);
  return decimals / 100 < 60 && decimals % 100 < 60;
}

bool HasDecimalMinutesBelowSixty(double v) { return PackedDecimals(v) < 6000; }

bool IsPackedTimeOfDay(double v) {
  return PackedUnits(v) >= 0 && PackedValue(v) < 24 && HasSexagesimalDigits(v);
}

std::int16_t FourDigitYear(std::int16_t year) {
  if (year >= 0 && year <= 49) return static_cast<std::int16_t>(year + 2000);
  return year < 1000 ? static_cast<std::int16_t>(year + 1900) : year;
}

}  // namespace sextavo
