#pragma once

#include <array>

namespace sextavo {

// One row of the 50-term solar series: longitude amplitude l (1e-7 rad),
// radius amplitude r (1e-7 au), phase alpha (rad), frequency nu (rad per
// Julian century). The row adds l sin(nu T + alpha) and r cos(nu T + alpha).
struct SunTerm {
  double l = 0;
  double r = 0;
  double alpha = 0;
  double nu = 0;
};

using Matrix3 = std::array<std::array<double, 3>, 3>;

// The quantities one almanac query computes once and every body shares.
// Lives for one query only.
struct QueryContext {
  double julianDay = 0;  // JD, UT scale, as given to the query
  double T = 0;          // (JD - 0.0007 - 2451545) / 36525, Julian centuries
  double U = 0;          // T / 100, units of 10,000 Julian years

  // Fundamental arguments, radians in [0, 2 pi).
  double omega = 0;   // mean longitude of the Moon's ascending node
  double F = 0;       // Moon's argument of latitude
  double D = 0;       // mean elongation of the Moon from the Sun
  double lPrime = 0;  // mean anomaly of the Sun
  double l = 0;       // mean anomaly of the Moon

  double deltaPsi = 0;      // nutation in longitude, radians
  double deltaEpsilon = 0;  // nutation in obliquity, radians
  double sinMeanObliquity = 0, cosMeanObliquity = 0;  // mean obliquity of date
  double sinTrueObliquity = 0, cosTrueObliquity = 0;  // mean obliquity + nutation
  Matrix3 precession{};  // J2000.0 mean equator and equinox to those of date

  // Filled by the Sun for the rest of the query.
  std::array<SunTerm, 50> sunSeries{};
  double sunGeometricLongitude = 0;  // radians [0, 2 pi), mean equinox of date
  double sunDistance = 0;            // this query's R, astronomical units
};

}  // namespace sextavo
