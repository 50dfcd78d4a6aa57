#include "eventmath/MoonPhase.h"

#include <cmath>

#include "core/Angles.h"
#include "starup/Almanac.h"

namespace sextavo {

namespace {

// The mean synodic month, days: the first step toward the last new Moon.
constexpr double kSynodicMonthDays = 29.530589;
constexpr int kNewMoonSteps = 10;

// The angle brought into (-pi, pi].
double WithinPi(double radians) {
  double r = NormalizeTwoPi(radians);
  return r > kPi ? r - kTwoPi : r;
}

}  // namespace

std::string_view MoonPhaseWord(float elongationRadians) {
  return Normalize360(Degrees(elongationRadians)) < 180 ? "waxing" : "waning";
}

double LastNewMoon(double julianDay, double elongationRadians) {
  Almanac almanac;
  const double meanRate = kTwoPi / kSynodicMonthDays;  // radians a day
  double t = julianDay - NormalizeTwoPi(elongationRadians) / meanRate;
  double previousT = 0, previousG = 0;
  for (int pass = 0; pass < kNewMoonSteps; ++pass) {
    QueryAlmanac(t, 2000, QueryScope::kSunAndMoon, almanac);
    const double g = WithinPi(almanac.results.moonSunElongationRadians);
    double rate = meanRate;
    if (pass > 0 && t != previousT) rate = (g - previousG) / (t - previousT);
    if (!(rate > 0)) rate = meanRate;
    const double step = -g / rate;
    previousT = t;
    previousG = g;
    t += step;
    if (std::fabs(step) < kNewMoonToleranceDays) break;
  }
  return t;
}

}  // namespace sextavo
