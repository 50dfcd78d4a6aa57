/*
 * Evaluates three small angles as polynomials in T and combines their sines and cosines into one
 * rotation matrix.
 */
#include "starup/PrecessionMatrix.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

Matrix3 PrecessionMatrix(double T) {
  const double zeta = Radians(0.6406161 * T + 0.0000839 * T * T + 0.000005 * T * T * T);
  const double theta = Radians(0.556753 * T - 0.0001185 * T * T);
  const double z = Radians(0.6406161 * T + 0.0003041 * T * T);
  const double cZeta = std::cos(zeta), sZeta = std::sin(zeta);
  const double cTheta = std::cos(theta), sTheta = std::sin(theta);
  const double cZ = std::cos(z), sZ = std::sin(z);

  // The product Rz(-z) Ry(theta) Rz(-zeta) multiplied out, so zeta turns the vector first and z
  // last; swapping them breaks the result.
  Matrix3 p;
  p[0] = {cZeta * cTheta * cZ - sZeta * sZ, -sZeta * cTheta * cZ - cZeta * sZ, -sTheta * cZ};
  p[1] = {cZeta * cTheta * sZ + sZeta * cZ, -sZeta * cTheta * sZ + cZeta * cZ, -sTheta * sZ};
  p[2] = {cZeta * sTheta, -sZeta * sTheta, cTheta};
  return p;
}

}  // namespace sextavo
