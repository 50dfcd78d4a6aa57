#include "starup/InnerPlanets.h"

#include <array>
#include <cmath>

#include "core/Angles.h"
#include "starup/FurtherPlanetTerms.h"

namespace sextavo {

namespace {

// Sum of a sin(nu U + phi) over the terms in their order, in the terms'
// units (1e-7 rad or au).
template <std::size_t N>
double SineSum(const std::array<PlanetTerm, N>& terms, double U) {
  // The caller must scale the sum by 1e-7. As nu is per 10,000 Julian years, one year is U =
  // 0.0001 and 25 years is U = 0.0025.
  double sum = 0;
  for (const PlanetTerm& term : terms) sum += term.a * std::sin(term.nu * U + term.phi);
  return sum;
}

// The same with cos(nu U + phi).
template <std::size_t N>
double CosineSum(const std::array<PlanetTerm, N>& terms, double U) {
  double sum = 0;
  for (const PlanetTerm& term : terms) sum += term.a * std::cos(term.nu * U + term.phi);
  return sum;
}

// Adds to a place the further terms of VSOP87D that its planet's series lacks.
template <std::size_t L, std::size_t B, std::size_t R>
void AddFurtherTerms(const FurtherPlanetTerms<L, B, R>& further, double U,
                     HeliocentricPlace& place) {
  place.longitudeRadians =
      NormalizeTwoPi(place.longitudeRadians + 1e-7 * SineSum(further.longitude, U));
  place.latitudeRadians += 1e-7 * SineSum(further.latitude, U);
  place.radiusAu += 1e-7 * CosineSum(further.radius, U);
}

// The mean orbit of a planet, J2000 (Standish, Keplerian elements for
// approximate positions of the major planets, 1800-2050): semi-major axis
// (au), eccentricity, inclination, longitude of perihelion and of the
// ascending node (degrees, the ecliptic and equinox of J2000).
struct MeanOrbit {
  double a, e, inclination, perihelion, node;
};
constexpr MeanOrbit kMercuryOrbit = {0.38709927, 0.20563593, 7.00497902, 77.45779628, 48.33076593};
constexpr MeanOrbit kVenusOrbit = {0.72333566, 0.00677672, 3.39467605, 131.60246718, 76.67984255};
constexpr MeanOrbit kMarsOrbit = {1.52371034, 0.09339410, 1.84969142, 336.05637041, 49.55953891};
// The Gaussian gravitational constant squared, au^3 per day^2, and the
// general precession in longitude, degrees per 10,000 Julian years.
constexpr double kSunGravity = 0.01720209895 * 0.01720209895;
constexpr double kPrecessionPerU = 139.697;

// Sets a place's rates of change from the two-body motion on the planet's
// mean orbit, at the place's own distance and longitude: r^2 dL/dt = h, the
// radial speed from the true anomaly (the longitude less that of perihelion,
// carried to the equinox of date), and dB/dt from the inclination. Good to
// about 1 %, which is all the light time and the aberration need of them.
void AddOrbitalRates(const MeanOrbit& orbit, double U, HeliocentricPlace& place) {
  const double p = orbit.a * (1 - orbit.e * orbit.e);
  const double h = std::sqrt(kSunGravity * p);
  const double trueAnomaly =
      place.longitudeRadians - Radians(orbit.perihelion + kPrecessionPerU * U);
  const double fromNode = place.longitudeRadians - Radians(orbit.node + kPrecessionPerU * U);
  const double angularRate = h / (place.radiusAu * place.radiusAu);
  place.longitudeRateRadiansPerDay = angularRate;
  place.radiusRateAuPerDay = std::sqrt(kSunGravity / p) * orbit.e * std::sin(trueAnomaly);
  place.latitudeRateRadiansPerDay = std::sin(Radians(orbit.inclination)) * std::cos(fromNode) *
                                    angularRate / std::cos(place.latitudeRadians);
}

}  // namespace

HeliocentricPlace MercuryHeliocentric(const MercurySeries& series, double U) {
  // C[1] .. C[14] as the theory numbers them.
  const auto C = [&](int i) { return series.constants[static_cast<std::size_t>(i - 1)]; };
  const double U2 = U * U, U3 = U2 * U, U4 = U3 * U, U5 = U4 * U;
  HeliocentricPlace place;
  place.longitudeRadians = NormalizeTwoPi(
      C(1) + C(2) * U + 1e-7 * SineSum(series.longitude, U) +
      1e-6 * (C(3) + C(4) * U - C(5) * U2 + C(6) * U3 + C(7) * U4 - C(8) * U5) *
          std::sin(C(9) + C(10) * U - C(11) * U2 - C(12) * U3 + C(13) * U4 + C(14) * U5));
  place.latitudeRadians = 1e-7 * SineSum(series.latitude, U);
  place.radiusAu = 0.395202 + 1e-7 * CosineSum(series.radius, U);
  AddOrbitalRates(kMercuryOrbit, U, place);
  return place;
}

HeliocentricPlace VenusHeliocentric(const VenusSeries& series, double U) {
  const auto V = [&](int i) { return series.constants[static_cast<std::size_t>(i - 1)]; };
  const double U2 = U * U, U3 = U2 * U, U4 = U3 * U, U5 = U4 * U, U6 = U5 * U;
  HeliocentricPlace place;
  place.longitudeRadians = NormalizeTwoPi(
      V(1) + V(2) * U + 1e-7 * SineSum(series.longitude, U) +
      1e-6 * (V(3) - V(4) * U + V(5) * U2 + V(6) * U3 + V(7) * U4 - V(8) * U5 + V(9) * U6) *
          std::sin(V(10) + V(11) * U + V(12) * U2 + V(13) * U3 + V(14) * U4 - V(15) * U5 -
                   V(16) * U6) +
      1e-6 * (V(17) + V(18) * U - V(19) * U2 + V(20) * U3 + V(21) * U4 - V(22) * U5 + V(23) * U6) *
          std::sin(V(24) + V(25) * U + V(26) * U2 + V(27) * U3 - V(28) * U4 + V(29) * U5));
  place.latitudeRadians =
      1e-7 * SineSum(series.latitude, U) +
      1e-7 * (V(30) - V(31) * U + V(32) * U2 + V(33) * U3 + V(34) * U4) *
          std::sin(V(35) + V(36) * U + V(37) * U2 + V(38) * U3 + V(39) * U4) +
      1e-7 * (V(40) + V(41) * U - V(42) * U2) * std::sin(V(43) + V(44) * U + V(45) * U2);
  place.radiusAu = V(46) + 1e-7 * CosineSum(series.radius, U) +
                   1e-7 * (V(47) - V(48) * U + V(49) * U2 + V(50) * U3 + V(51) * U4 - V(52) * U5) *
                       std::cos(V(53) + V(54) * U + V(55) * U2 + V(56) * U3 + V(57) * U4 -
                                V(58) * U5 - V(59) * U6) +
                   1e-7 * (V(60) - V(61) * U + V(62) * U2) *
                       std::cos(V(63) + V(64) * U + V(65) * U2 + V(66) * U3);
  AddFurtherTerms(kVenusFurtherTerms, U, place);
  AddOrbitalRates(kVenusOrbit, U, place);
  return place;
}

HeliocentricPlace MarsHeliocentric(const MarsSeries& series, double U) {
  const auto M = [&](int i) { return series.constants[static_cast<std::size_t>(i - 1)]; };
  const double U2 = U * U, U3 = U2 * U, U4 = U3 * U, U5 = U4 * U, U6 = U5 * U, U7 = U6 * U;
  HeliocentricPlace place;
  place.longitudeRadians =
      NormalizeTwoPi(M(1) + M(2) * U + 1e-7 * SineSum(series.longitude, U) +
                     1e-6 * (M(3) + M(4) * U - M(5) * U2 - M(6) * U3 - M(7) * U4 - M(8) * U5) *
                         std::sin(M(9) + M(10) * U + M(11) * U2 - M(12) * U3 + M(13) * U4 -
                                  M(14) * U5 - M(15) * U6));
  place.latitudeRadians =
      1e-7 * SineSum(series.latitude, U) +
      1e-7 *
          (M(16) - M(17) * U + M(18) * U2 - M(19) * U3 - M(20) * U4 + M(21) * U5 + M(22) * U6 -
           M(23) * U7) *
          std::sin(M(24) + M(25) * U + M(26) * U2 - M(27) * U3 + M(28) * U4 + M(29) * U5 -
                   M(30) * U6 - M(31) * U7) +
      1e-7 * (M(32) + M(33) * U + M(34) * U2 - M(35) * U3 - M(36) * U4 + M(37) * U5 + M(38) * U6) *
          std::sin(M(39) + M(40) * U + M(41) * U2 - M(42) * U3 + M(43) * U4 + M(44) * U5) +
      1e-7 * (M(45) + M(46) * U + M(47) * U2 + M(48) * U3) *
          std::sin(M(49) + M(50) * U + M(51) * U2 - M(52) * U3 + M(53) * U4);
  place.radiusAu =
      M(54) + 1e-7 * CosineSum(series.radius, U) +
      1e-6 * (M(55) + M(56) * U - M(57) * U2 - M(58) * U3 + M(59) * U4 - M(60) * U5 - M(61) * U6) *
          std::cos(M(62) + M(63) * U + M(64) * U2 - M(65) * U3 + M(66) * U4 + M(67) * U5 -
                   M(68) * U6) +
      1e-6 * (M(69) + M(70) * U - M(71) * U2 - M(72) * U3 + M(73) * U4 - M(74) * U5 + M(75) * U6) *
          std::cos(M(76) + M(77) * U + M(78) * U2 - M(79) * U3 + M(80) * U4 + M(81) * U5 +
                   M(82) * U6);
  AddFurtherTerms(kMarsFurtherTerms, U, place);
  AddOrbitalRates(kMarsOrbit, U, place);
  return place;
}

}  // namespace sextavo
