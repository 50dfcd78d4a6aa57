#pragma once

#include <cmath>

#include "core/Constants.h"

namespace sextavo {

inline double Radians(double degrees) { return degrees * kDegreesToRadians; }
inline double Degrees(double radians) { return radians / kDegreesToRadians; }

// -1, 0 or 1.
inline double Sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// x reduced into [0, 360) degrees: 370 -> 10, -10 -> 350, -360 -> 0.
double Normalize360(double x);

// x reduced into [0, 2 pi) radians, the same way as Normalize360.
double NormalizeTwoPi(double x);

// A longitude or longitude difference with |x| > 180 becomes (|x| - 360) sign(x);
// one step only, +/-180 stays.
double ReduceTo180(double x);

// A longitude or longitude difference of any size reduced into -180 to +180
// degrees (-666 -> 54, 540 -> 180).
double LongitudeWithin180(double x);

// Inverse sine, radians in [-pi/2, pi/2]; a value a little beyond +/-1 from
// rounding gives a result at the end of the range instead of failing.
double ArcSin(double x);

// Inverse cosine, radians in [0, pi], with the same tolerance as ArcSin.
double ArcCos(double x);

// Angle of the point (x, y) from the x axis toward the y axis, radians in
// [0, 2 pi); (0, 0) gives pi/2. Given the eastward component as y and the
// northward one as x, the result is a true bearing.
double FullCircleArcTan(double y, double x);

// An angle split for display: whole degrees with the sign of the angle (so a
// value strictly between -1 and 0 keeps its hemisphere as -0.0, unless it is
// too small to show as 0.1 minute) and minutes, never negative.
// -12.5 -> (-12, 30.0); 359.999 -> (359, 59.94); -0.5 -> (-0, 30.0).
struct DegreesMinutes {
  double degrees;
  double minutes;
};
DegreesMinutes SplitDegrees(double x);

// An angle (or a time in hours) split for a display that shows its minutes
// with `minuteDecimals` decimals, rounded a half away from zero as the
// pictures round: minutes that would show as 60 carry into the degrees, so
// that no display ever reads "60.0 min". With 1 decimal 40.999 -> (40,
// 59.94) stays, 40.9995 -> (41, 0); -69.9995 -> (-70, 0); -0.9996 -> (-1, 0).
// The degrees keep the sign rule of SplitDegrees.
DegreesMinutes SplitDegreesForDisplay(double x, int minuteDecimals);

}  // namespace sextavo
