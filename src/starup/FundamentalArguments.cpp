#include "starup/FundamentalArguments.h"

#include "core/Angles.h"

namespace sextavo {
namespace {

// Given a polynomial a0 + a1 T + a2 T^2 in arcseconds, returns its value
// reduced into [0, 360) degrees, in radians.
double ArgumentFromArcseconds(double a0, double a1, double a2, double T) {
  return Radians(Normalize360((a0 + a1 * T + a2 * T * T) / 3600.0));
}

}  // namespace

FundamentalArguments ComputeFundamentalArguments(double T) {
  FundamentalArguments arguments;
  arguments.omega = ArgumentFromArcseconds(450160.28, -6962890.539, 7.455, T);
  arguments.F = ArgumentFromArcseconds(335778.877, 1739527263.137, -13.257, T);
  arguments.D = ArgumentFromArcseconds(1072261.307, 1602961601.328, -6.891, T);
  arguments.lPrime = ArgumentFromArcseconds(1287099.804, 129596581.224, -0.577, T);
  arguments.l = ArgumentFromArcseconds(485866.733, 1717915922.633, 31.31, T);
  return arguments;
}

}  // namespace sextavo
