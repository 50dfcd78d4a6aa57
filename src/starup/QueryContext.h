#pragma once

#include <array>

namespace sextavo {

using Matrix3 = std::array<std::array<double, 3>, 3>;

// The quantities one almanac query computes once and every body shares.
// Lives for one query only.
struct QueryContext {
  double julianDay = 0;           // JD, UT scale, as given to the query
  double deltaTSeconds = 0;       // TT - UT at that instant (DeltaT.h)
  double dynamicalJulianDay = 0;  // JD + delta T / 86400, the series' time (TT)
  double T = 0;                   // (JD(TT) - 2451545) / 36525, Julian centuries
  double U = 0;                   // T / 100, units of 10,000 Julian years

  // Fundamental arguments, radians in [0, 2 pi).
  double omega = 0;   // mean longitude of the Moon's ascending node
  double F = 0;       // Moon's argument of latitude
  double D = 0;       // mean elongation of the Moon from the Sun
  double lPrime = 0;  // mean anomaly of the Sun
  double l = 0;       // mean anomaly of the Moon

  double deltaPsiRadians = 0;                         // nutation in longitude, radians
  double deltaEpsilonRadians = 0;                     // nutation in obliquity, radians
  double sinMeanObliquity = 0, cosMeanObliquity = 0;  // mean obliquity of date
  double sinTrueObliquity = 0, cosTrueObliquity = 0;  // mean obliquity + nutation
  Matrix3 precession{};  // J2000.0 mean equator and equinox to those of date

  // Filled by the Sun for the rest of the query.
  double sunGeometricLongitudeRadians = 0;   // [0, 2 pi), mean equinox of date
  double sunDistanceAu = 0;                  // this query's R
  double sunLongitudeRateRadiansPerDay = 0;  // dL/dt of the geometric longitude
  double sunDistanceRateAuPerDay = 0;        // dR/dt
};

}  // namespace sextavo
