#pragma once

#include <string>
#include <vector>

#include "startools/StarList.h"
#include "starup/AlmanacResults.h"

namespace sextavo {

// The bodies the planner offers for the sights: the catalogue stars and the
// planets of magnitude kFaintestCandidate or brighter, and the Moon, each
// standing from kLowestAltitudeDegrees to kHighestAltitudeDegrees at the sight time: high
// enough that refraction is small and steady, low enough that the
// sextant's arc can be swung about the vertical.
inline constexpr double kFaintestCandidate = 2.5;      // visual magnitude
inline constexpr double kLowestAltitudeDegrees = 15;   // degrees
inline constexpr double kHighestAltitudeDegrees = 70;  // degrees

// One body of the planner's list.
struct Candidate {
  BodyNumber body = 0;
  std::string name;  // as the almanac's body table names it
  // Visual magnitude V: the catalogue's for a star, the almanac's for a
  // planet; for the Moon the estimate of MoonMagnitude, which only orders
  // the sets (the Moon is shown by its illuminated part).
  double magnitude = 0;
  bool isMoon = false;
  int moonIlluminatedPercent = 0;  // whole percent, the Moon only
  double altitudeDegrees = 0;      // computed altitude Hc at the DR, degrees
  double azimuthDegrees = 0;       // true azimuth Zn, degrees, 0 to 360
};

// The Moon's visual magnitude from its phase angle i (degrees, 0 at the
// full Moon), by the formula of Allen's Astrophysical Quantities:
//   V = -12.73 + 0.026 |i| + 4e-9 i^4.
double MoonMagnitude(double phaseAngle);

// Given the star list at the sight time and the almanac's results of the
// same full query, returns the candidates in the order of their azimuths (a
// tie by body number). A planet without a place (Jupiter or Saturn in a
// year without their planet file) is not among them.
std::vector<Candidate> SelectCandidates(const StarList& list, const AlmanacResults& results);

// The name the planner shows in short: a star's proper name where its name
// has one after its designation ("ALP UMI  POLARIS" -> "POLARIS"), else
// its designation; a planet's or the Moon's name as it is.
std::string ShortName(const std::string& name);

}  // namespace sextavo
