#include "starup/MoonPosition.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Constants.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/MoonSeries.h"
#include "starup/MoonTheory.h"

namespace sextavo {
namespace {

// The Moon's mean motion (0.549" a second) times the light time at its mean
// distance (1.282 s), arcseconds.
constexpr double kLightTimeLagArcseconds = 0.70;

// The Moon's mean elements of date after the long-period corrections, in
// degrees: M, Mp, D, F as in MoonElements and Omega the longitude of the
// ascending node.
struct MoonMeanElements {
  double M = 0;
  double Mp = 0;
  double D = 0;
  double F = 0;
  double omega = 0;
};

// Given the context's fundamental arguments (radians) and T1, Julian
// centuries of dynamical time from 1900 January 0.5, returns the arguments in
// degrees after the four long-period corrections (the planetary terms in A
// and G, and the two node terms), applied in order.
MoonMeanElements CorrectedMeanElements(const QueryContext& context, double T1) {
  MoonMeanElements m;
  m.M = Degrees(context.lPrime);
  m.Mp = Degrees(context.l);
  m.D = Degrees(context.D);
  m.F = Degrees(context.F);
  m.omega = Degrees(context.omega);

  // Long-period terms, applied in this order.
  const double A = Normalize360(51.2 + 20.2 * T1);
  double s = std::sin(Radians(A));
  m.M -= 0.001778 * s;
  m.Mp += 0.000817 * s;
  m.D += 0.002011 * s;

  const double G = Normalize360(346.56 + 132.87 * T1 - 0.0091731 * T1 * T1);
  s = 0.003964 * std::sin(Radians(G));
  m.Mp += s;
  m.D += s;
  m.F += s;

  s = std::sin(Radians(m.omega));
  m.Mp += 0.002541 * s;
  m.D += 0.001964 * s;
  m.F -= 0.024691 * s;

  const double W = Normalize360(m.omega + 275.05 - 2.3 * T1);
  m.F -= 0.004328 * std::sin(Radians(W));
  return m;
}

}  // namespace

void ComputeMoon(const QueryContext& context, double centuriesFromJ2000, QueryScope scope,
                 AlmanacResults& results) {
  // The place: everything runs on dynamical time, where each second of
  // delta T moves the Moon 0.55" along its orbit.
  const MoonEclipticPlace geometric = MoonGeometricPlace(centuriesFromJ2000);
  // The light time, 1.28 s on the way from the Moon, leaves it where it was
  // then: 0.70" back along its orbit. The nutation in longitude (up to 17")
  // carries the place to the true equinox of date, as for the Sun.
  const double longitude = geometric.longitudeRadians;
  const double latitude = geometric.latitudeRadians;
  const EquatorialPlace place = EclipticToEquatorial(
      longitude - kLightTimeLagArcseconds * kRadiansPerArcsecond + context.deltaPsiRadians,
      latitude, context.sinTrueObliquity, context.cosTrueObliquity);
  results.bodies.shaDegrees[kMoon] = ShaFromRightAscension(place.rightAscensionRadians);
  results.bodies.declinationDegrees[kMoon] = Degrees(place.declinationRadians);
  if (scope == QueryScope::kEventPass) return;

  // The phase and the parallax from the low-precision theory's corrected mean
  // elements.
  const double T1 = centuriesFromJ2000 + 1;
  const MoonMeanElements mean = CorrectedMeanElements(context, T1);
  MoonElements elements;
  elements.M = Radians(mean.M);
  elements.Mp = Radians(mean.Mp);
  elements.D = Radians(mean.D);
  elements.F = Radians(mean.F);
  elements.E = 1 - 0.002495 * T1 - 0.00000752 * T1 * T1;

  results.moonSunElongationRadians =
      static_cast<float>(longitude - context.sunGeometricLongitudeRadians);
  const double elongation = ArcCos(std::cos(static_cast<double>(results.moonSunElongationRadians)) *
                                   std::cos(std::fabs(latitude)));
  // Phase angle (Sun-Moon-Earth), degrees; the small term allows for the Sun
  // being at a finite distance, about 389 times the Moon's.
  const double phaseAngle = 180 - Degrees(elongation) -
                            0.1468 * std::sin(elongation) * (1 - 0.0549 * std::sin(elements.Mp)) /
                                (1 - 0.0167 * std::sin(elements.M));
  results.moonIlluminatedPercent =
      static_cast<float>(std::floor(100 * (1 + std::cos(Radians(phaseAngle))) / 2));

  const double parallax = MoonHorizontalParallaxSeries(elements);
  results.moonHorizontalParallaxDegrees = static_cast<float>(parallax);
  results.moonSemidiameterDegrees = static_cast<float>(0.272476 * parallax);
  results.bodies.catalogueNumber[kMoon] = 2006;
  results.bodies.name[kMoon] = "MOON";
}

}  // namespace sextavo
