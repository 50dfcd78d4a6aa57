/*
 * Evaluates a cubic in T in degrees and returns it in radians.
 */
#include "starup/Obliquity.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

double MeanObliquity(double T) {
  return Radians(23.439291 - 0.0130042 * T - 0.00000016 * T * T + 0.000000504 * std::pow(T, 3));
}

}  // namespace sextavo
