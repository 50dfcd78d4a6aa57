#pragma once

#include "starup/QueryContext.h"

namespace sextavo {

// Given T, Julian centuries from J2000.0, returns the rotation matrix P that
// takes a vector referred to the mean equator and equinox of J2000.0 to the
// mean equator and equinox of date, v' = P v, from the equatorial precession
// angles zeta, theta and z (IAU 1976, Lieske et al. 1977, in degrees, with
// the cubic terms of theta and z left out). At T = 0 it is the identity.
Matrix3 PrecessionMatrix(double T);

}  // namespace sextavo
