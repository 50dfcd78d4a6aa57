#include "starup/SunPosition.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Constants.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/FurtherPlanetTerms.h"

namespace sextavo {
namespace {

// Aberration constant, radians at one astronomical unit (20.496 arcseconds).
constexpr double kAberrationAtOneUnit = 9.93674e-05;
// The Sun's semidiameter, radians at one astronomical unit (959.76 arcseconds).
constexpr double kSemidiameterAtOneUnit = 0.0046530480088566245;

// The Sun's geometric longitude (SunGeometricLongitude) from the sum of
// l_i sin(nu_i T + alpha_i) already formed.
double SunGeometricLongitudeFromSum(double T, double sum) {
  return NormalizeTwoPi(4.9353929 + 628.33196168 * T + 1e-7 * sum);
}

// Adds a block of rows to the sums of l_i sin(nu_i T + alpha_i) and of
// r_i cos(nu_i T + alpha_i), one sine and cosine per row.
// The sums of their derivatives in T, per century, come with them.
struct SunSums {
  double l = 0, r = 0;
  double lRate = 0, rRate = 0;
};
template <std::size_t N>
void AddSums(const std::array<SunTerm, N>& terms, double T, SunSums& sums) {
  for (const SunTerm& term : terms) {
    const double argument = term.nu * T + term.alpha;
    const double c = std::cos(argument), s = std::sin(argument);
    sums.r += term.r * c;
    sums.l += term.l * s;
    sums.rRate -= term.r * term.nu * s;
    sums.lRate += term.l * term.nu * c;
  }
}

}  // namespace

double SunGeometricLongitude(const SunSeries& series, double T) {
  double sum = 0;
  for (const SunTerm& term : series) sum += term.l * std::sin(term.nu * T + term.alpha);
  for (const SunTerm& term : kSunFurtherTerms) sum += term.l * std::sin(term.nu * T + term.alpha);
  return SunGeometricLongitudeFromSum(T, sum);
}

void ComputeSun(QueryScope scope, QueryContext& context, AlmanacResults& results) {
  const double T = context.T;
  const bool eventPass = scope == QueryScope::kEventPass;

  double aberration = 0;
  if (!eventPass) {
    // The radius vector R = 1.0001026 + 1e-7 sum r_i cos(nu_i T + alpha_i)
    // and the longitude from one sine and cosine per term.
    SunSums sums;
    AddSums(kSunSeries, T, sums);
    AddSums(kSunFurtherTerms, T, sums);
    const double R = 1.0001026 + 1e-7 * sums.r;
    context.sunDistanceAu = R;
    results.sunDistanceAu = static_cast<float>(R);
    aberration = kAberrationAtOneUnit / R;
    results.sunSemidiameterRadians = static_cast<float>(kSemidiameterAtOneUnit / R);
    context.sunGeometricLongitudeRadians = SunGeometricLongitudeFromSum(T, sums.l);
    context.sunLongitudeRateRadiansPerDay =
        (628.33196168 + 1e-7 * sums.lRate) / kDaysPerJulianCentury;
    context.sunDistanceRateAuPerDay = 1e-7 * sums.rRate / kDaysPerJulianCentury;
  } else {
    context.sunGeometricLongitudeRadians = SunGeometricLongitude(kSunSeries, T);
  }
  const double apparentLongitude =
      NormalizeTwoPi(context.sunGeometricLongitudeRadians + context.deltaPsiRadians - aberration);
  const double meanLongitudeDegrees = Normalize360(280.4660762 + 36000.769824 * T);

  const EquatorialPlace place = EclipticToEquatorial(
      apparentLongitude, 0.0, context.sinTrueObliquity, context.cosTrueObliquity);
  results.bodies.shaDegrees[kSun] = ShaFromRightAscension(place.rightAscensionRadians);
  results.bodies.declinationDegrees[kSun] = Degrees(place.declinationRadians);
  results.bodies.catalogueNumber[kSun] = 2010;
  results.bodies.name[kSun] = "SUN";

  // Mean minus apparent right ascension, brought into [-180, 180) so that an
  // instant just after the March equinox gives a few minutes, not a day.
  double difference = meanLongitudeDegrees - Degrees(place.rightAscensionRadians);
  if (difference >= 180.0) difference -= 360.0;
  if (difference < -180.0) difference += 360.0;
  results.equationOfTimeMinutes = static_cast<float>(4.0 * difference);
}

}  // namespace sextavo
