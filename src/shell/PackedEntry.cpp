#include "shell/PackedEntry.h"

#include <cmath>
#include <cstdint>

#include "core/Angles.h"
#include "core/Rounding.h"

namespace sextavo {

namespace {

// The entry with its digits past the fourth decimal rounded off, through the
// 32-bit packed intermediate.
double PackedValue(double v) {
  auto n = static_cast<std::int32_t>(RoundHalfEven(v * 10000));
  return n / 10000.0;
}

}  // namespace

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

std::int16_t FourDigitYear(std::int16_t year) {
  return year < 1000 ? static_cast<std::int16_t>(year + 1900) : year;
}

}  // namespace sextavo
