/*
 * Turns one UT Julian date into the quantities a query shares. The order matters: delta T gives
 * the dynamical instant, that gives T, T feeds the arguments, obliquity and precession, and the
 * nutation is worked from the arguments.
 */
#include "starup/QueryContextSetup.h"

#include <cmath>

#include "core/Constants.h"
#include "starup/DeltaT.h"
#include "starup/FundamentalArguments.h"
#include "starup/Nutation.h"
#include "starup/Obliquity.h"
#include "starup/PrecessionMatrix.h"

namespace sextavo {

double CenturiesOfDynamicalTime(double dynamicalJulianDay) {
  // Negative for instants before kJ2000.
  return (dynamicalJulianDay - kJ2000) / kDaysPerJulianCentury;
}

QueryContext PrepareQueryContext(double julianDay) {
  QueryContext context;
  context.julianDay = julianDay;
  context.deltaTSeconds = DeltaTSeconds(julianDay);
  // Seconds become a fraction of a day: 86.4 s would add 0.001.
  context.dynamicalJulianDay = julianDay + context.deltaTSeconds / 86400;
  context.T = CenturiesOfDynamicalTime(context.dynamicalJulianDay);
  context.U = context.T / 100;

  const FundamentalArguments arguments = ComputeFundamentalArguments(context.T);
  context.omega = arguments.omega;
  context.F = arguments.F;
  context.D = arguments.D;
  context.lPrime = arguments.lPrime;
  context.l = arguments.l;

  const NutationAngles nutation = ComputeNutation(arguments);
  context.deltaPsiRadians = nutation.deltaPsiRadians;
  context.deltaEpsilonRadians = nutation.deltaEpsilonRadians;

  const double meanObliquity = MeanObliquity(context.T);
  // Both angles are in radians, so the nutation adds directly; its longitude part stays separate
  // in the context.
  const double trueObliquity = meanObliquity + nutation.deltaEpsilonRadians;
  context.sinMeanObliquity = std::sin(meanObliquity);
  context.cosMeanObliquity = std::cos(meanObliquity);
  context.sinTrueObliquity = std::sin(trueObliquity);
  context.cosTrueObliquity = std::cos(trueObliquity);

  context.precession = PrecessionMatrix(context.T);
  return context;
}

}  // namespace sextavo
