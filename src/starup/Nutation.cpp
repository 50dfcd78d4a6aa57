/*
 * Works in two steps: the fundamental arguments give two small nutation angles, and those angles
 * then turn a mean-of-date vector into a true-of-date one. Neither step keeps state, and both take
 * angles in radians.
 */
#include "starup/Nutation.h"

#include <cmath>

#include "core/Constants.h"

namespace sextavo {

NutationAngles ComputeNutation(const FundamentalArguments& a) {
  const double omega = a.omega;
  const double solar = 2 * a.F - 2 * a.D + 2 * omega;  // 2F - 2D + 2 Omega
  const double lunar = 2 * a.F + 2 * omega;            // 2F + 2 Omega

  // Arcseconds; the terms are summed in this order.
  double psi = -17.2 * std::sin(omega);
  psi += 0.206 * std::sin(2 * omega);
  psi += -1.319 * std::sin(solar);
  psi += 0.14 * std::sin(a.lPrime);
  psi += -0.052 * std::sin(solar + a.lPrime);
  psi += 0.022 * std::sin(solar - a.lPrime);
  // This argument holds a single omega, so it equals solar - omega and cannot reuse solar.
  psi += 0.013 * std::sin(2 * a.F - 2 * a.D + omega);
  psi += -0.227 * std::sin(lunar);
  psi += 0.071 * std::sin(a.l);
  psi += -0.039 * std::sin(2 * a.F + omega);
  psi += -0.03 * std::sin(lunar + a.l);
  psi += -0.016 * std::sin(a.l - 2 * a.D);
  psi += 0.012 * std::sin(lunar - a.l);

  double epsilon = 9.2 * std::cos(omega);
  epsilon += -0.09 * std::cos(2 * omega);
  epsilon += 0.574 * std::cos(solar);
  epsilon += 0.022 * std::cos(solar + a.lPrime);
  epsilon += -0.01 * std::cos(solar - a.lPrime);
  epsilon += -0.01 * std::cos(2 * a.F - 2 * a.D + omega);
  epsilon += 0.098 * std::cos(lunar);
  epsilon += 0.02 * std::cos(2 * a.F + omega);
  epsilon += 0.013 * std::cos(lunar + a.l);
  epsilon += -0.005 * std::cos(lunar - a.l);

  // The order must follow the fields of NutationAngles, longitude first; swapped values would
  // still compile.
  return {psi * kRadiansPerArcsecond, epsilon * kRadiansPerArcsecond};
}

Vector3 NutateMeanOfDateVector(const Vector3& v, const NutationAngles& nutation,
                               double sinMeanObliquity, double cosMeanObliquity) {
  const double psiCos = nutation.deltaPsiRadians * cosMeanObliquity;
  const double psiSin = nutation.deltaPsiRadians * sinMeanObliquity;
  const double eps = nutation.deltaEpsilonRadians;
  // The terms added to v are perpendicular to it, so its length grows only in second order, by
  // less than 6e-9 of itself for the largest angles ComputeNutation can return. For example, {1,
  // 0, 0} becomes {1, psiCos, psiSin}.
  return {v[0] - psiCos * v[1] - psiSin * v[2], psiCos * v[0] + v[1] - eps * v[2],
          psiSin * v[0] + eps * v[1] + v[2]};
}

}  // namespace sextavo
