#include "core/Angles.h"

#include <cmath>

#include "core/NumberText.h"

namespace sextavo {

namespace {

double Reduce(double x, double period) {
  double a = std::fabs(x);
  double r = (a - std::floor(a / period) * period) * Sign(x);
  if (r < 0) r += period;
  return r;
}

}  // namespace

double Normalize360(double x) { return Reduce(x, 360.0); }

double NormalizeTwoPi(double x) { return Reduce(x, kTwoPi); }

double ReduceTo180(double x) {
  if (std::fabs(x) > 180) return (std::fabs(x) - 360) * Sign(x);
  return x;
}

double LongitudeWithin180(double x) { return ReduceTo180(std::fmod(x, 360)); }

double ArcSin(double x) {
  double r = std::sqrt(std::fabs(1 - x * x));
  if (r == 0) return kHalfPi * Sign(x);
  return std::atan(x / r);
}

double ArcCos(double x) {
  double r = std::sqrt(std::fabs(1 - x * x));
  if (r == 0) return x > 0 ? 0.0 : kPi;
  return kHalfPi - std::atan(x / r);
}

double FullCircleArcTan(double y, double x) {
  double v = kHalfPi;
  if (x != 0) v = std::atan(std::fabs(y / x));
  if (x < 0) v = kPi - v;
  if (y < 0) v = -v;
  if (v < 0) v += kTwoPi;
  return v;
}

DegreesMinutes SplitDegrees(double x) {
  double whole = std::floor(std::fabs(x));
  double minutes = (std::fabs(x) - whole) * 60;
  // Below a twentieth of a minute the angle shows as 0 Deg 0.0 min: it is on
  // the equator (or meridian) for the reader, so rounding noise such as
  // cos(90 deg) = -4e-16 gets no minus sign.
  bool zero = std::fabs(x) * 60 < 0.05;
  return {zero ? 0.0 : std::copysign(whole, x), minutes};
}

DegreesMinutes SplitDegreesForDisplay(double x, int minuteDecimals) {
  DegreesMinutes split = SplitDegrees(x);
  if (RoundedMagnitudeText(split.minutes, minuteDecimals).starts_with("60")) {
    split.degrees = std::copysign(std::fabs(split.degrees) + 1, split.degrees);
    split.minutes = 0;
  }
  return split;
}

}  // namespace sextavo
