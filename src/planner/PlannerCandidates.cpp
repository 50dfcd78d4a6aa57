/*
 * Picks the bodies fit for sights and describes each as a Candidate. SelectCandidates holds stars,
 * planets and then the Moon against the limits, joins their places from the star list with names
 * and magnitudes from the almanac results, and sorts them by azimuth. A BodySet names its members
 * by index into this list, so the order must not change once sets are made.
 */
#include "planner/PlannerCandidates.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "starup/AlmanacDataTable.h"

namespace sextavo {

namespace {

// A name of the star catalogue: the 7-character designation, two blanks,
// then the proper name when there is one.
constexpr std::size_t kDesignationLength = 7;
constexpr std::size_t kProperNameStart = 9;

// Both limits are inclusive; a body without a place fails whatever altitude its entry holds.
bool Standing(const StarListEntry& entry) {
  return entry.placed && entry.altitudeDegrees >= kLowestAltitudeDegrees &&
         entry.altitudeDegrees <= kHighestAltitudeDegrees;
}

Candidate CandidateOf(const StarList& list, const AlmanacResults& results, BodyNumber body,
                      double magnitude) {
  const StarListEntry& entry = list.entries[body];
  Candidate c;
  c.body = body;
  c.name = results.bodies.name[body];
  c.magnitude = magnitude;
  c.altitudeDegrees = entry.altitudeDegrees;
  c.azimuthDegrees = entry.azimuthDegrees;
  return c;
}

}  // namespace

// At a phase angle of 90 degrees: -12.73 + 2.34 + 0.26 = -10.13.
double MoonMagnitude(double phaseAngle) {
  const double i = std::fabs(phaseAngle);
  return -12.73 + 0.026 * i + 4e-9 * i * i * i * i;
}

std::vector<Candidate> SelectCandidates(const StarList& list, const AlmanacResults& results) {
  std::vector<Candidate> candidates;
  for (BodyNumber star = 1; star <= kCatalogueStars; ++star) {
    const double v = kStarMagnitudes[star - 1];
    if (v <= kFaintestCandidate && Standing(list.entries[star])) {
      candidates.push_back(CandidateOf(list, results, star, v));
    }
  }
  for (BodyNumber planet = kMercury; planet <= kSaturn; ++planet) {
    const double v = results.planetMagnitude[planet - 190];
    if (v <= kFaintestCandidate && Standing(list.entries[planet])) {
      candidates.push_back(CandidateOf(list, results, planet, v));
    }
  }
  // No magnitude test is needed: even at 180 degrees the formula gives about -3.85.
  if (Standing(list.entries[kMoon])) {
    // The phase angle from the illuminated fraction k = (1 + cos i) / 2.
    const double k = results.moonIlluminatedPercent / 100.0;
    // Half lit, k = 0.5, gives ArcCos(0), 90 degrees.
    const double phaseAngle = Degrees(ArcCos(2 * k - 1));
    Candidate moon = CandidateOf(list, results, kMoon, MoonMagnitude(phaseAngle));
    moon.isMoon = true;
    moon.moonIlluminatedPercent = static_cast<int>(std::lround(results.moonIlluminatedPercent));
    candidates.push_back(moon);
  }
  // A stable sort keeps bodies of equal azimuth in the order added above.
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.azimuthDegrees < b.azimuthDegrees; });
  return candidates;
}

std::string ShortName(const std::string& name) {
  if (name.size() > kProperNameStart && name.compare(kDesignationLength, 2, "  ") == 0) {
    return name.substr(kProperNameStart);
  }
  return name;
}

}  // namespace sextavo
