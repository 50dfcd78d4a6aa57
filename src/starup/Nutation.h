#pragma once

#include <array>

#include "starup/FundamentalArguments.h"

namespace sextavo {

// Nutation in longitude and in obliquity, radians.
struct NutationAngles {
  double deltaPsiRadians = 0;
  double deltaEpsilonRadians = 0;
};

// Given the fundamental arguments (radians), returns the nutation from the
// largest terms of the IAU 1980 series (Seidelmann 1982): 13 sine terms in
// longitude and 10 cosine terms in obliquity, summed in arcseconds in a fixed
// order and converted to radians. Neither exceeds the sum of its coefficients
// (19.347 and 10.042 arcseconds).
NutationAngles ComputeNutation(const FundamentalArguments& arguments);

using Vector3 = std::array<double, 3>;

// Given a unit vector referred to the mean equator and equinox of date, the
// nutation (radians) and the sine and cosine of the mean obliquity, returns
// the vector referred to the true equator and equinox of date, to first order
// in the nutation angles (the small-angle form of the rotation N). Not renormalised.
Vector3 NutateMeanOfDateVector(const Vector3& meanOfDate, const NutationAngles& nutation,
                               double sinMeanObliquity, double cosMeanObliquity);

}  // namespace sextavo
