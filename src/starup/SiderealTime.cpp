/*
 * Builds the apparent sidereal angle from a mean-time polynomial at midnight, the hours run since,
 * and a nutation correction taken from a freshly prepared context.
 */
#include "starup/SiderealTime.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Constants.h"
#include "starup/QueryContextSetup.h"

namespace sextavo {

double EquationOfTheEquinoxes(const QueryContext& context) {
  return Degrees(context.deltaPsiRadians * context.cosTrueObliquity);
}

double GreenwichHourAngleOfAries(double midnightJulianDay, double utHours) {
  const double T = (midnightJulianDay - kJ2000) / kDaysPerJulianCentury;
  // Seconds of mean sidereal time at 0h UT.
  const double seconds = 24110.54841 + 8640184.812866 * T + 0.093104 * T * T - 6.2e-6 * T * T * T;
  double hours = seconds / 3600 + 1.00273790934 * utHours;
  // Drops whole days from the magnitude, keeping the sign: -30 h becomes -6 h, an angle
  // Normalize360 then wraps.
  hours = (std::fabs(hours) - std::floor(std::fabs(hours) / 24) * 24) * Sign(hours);
  const QueryContext context = PrepareQueryContext(midnightJulianDay + utHours / 24);
  return Normalize360(hours * 15 + EquationOfTheEquinoxes(context));
}

}  // namespace sextavo
