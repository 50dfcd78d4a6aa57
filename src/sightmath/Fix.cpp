/*
 * Crosses lines of position on a plane centred on the DR of the series' last sight and turns the
 * crossing into latitude and longitude. ComputeFix runs the chain: two stored sights become lines,
 * their intercepts are checked, the crossing is solved, and its distance and latitude are checked
 * before it is placed. A failed check returns early with its reason set and the position
 * untouched.
 */
#include "sightmath/Fix.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"

namespace sextavo {

namespace {

constexpr double kMilesPerDegree = 60;

}  // namespace

// sigmaNm is not given here, so the line keeps the default kLineSigmaAtSeaNm.
PositionLine LineOfSight(const SightRecord& sight) {
  return {-static_cast<double>(sight.interceptNm), sight.azimuthDegrees};
}

int LastSightOfSeries(const SightRegister& sights) {
  return std::clamp<int>(sights.sightNumber, 1, SightRegister::kLastSight);
}

std::optional<PlaneOffset> CrossLines(const PositionLine& first, const PositionLine& second) {
  const double a1 = first.towardNm;
  const double a2 = second.towardNm;
  const double z1 = first.azimuthDeg;
  const double z2 = second.azimuthDeg;
  const double sinCrossing = std::sin(Radians(z2 - z1));
  if (std::fabs(sinCrossing) < kParallelLinesSine) return std::nullopt;
  // Cramer's rule on the two line equations. With a1 = 3 at azimuth 0 and a2 = 4 at azimuth 90 the
  // sine is 1, and the crossing lies 3 north and 4 east.
  return PlaneOffset{(a1 * std::sin(Radians(z2)) - a2 * std::sin(Radians(z1))) / sinCrossing,
                     (a2 * std::cos(Radians(z1)) - a1 * std::cos(Radians(z2))) / sinCrossing};
}

Position OffsetPosition(const SightRecord& reference, const PlaneOffset& offset) {
  Position p;
  p.latitudeDegrees = reference.drLatitudeDegrees + offset.northNm / kMilesPerDegree;
  // At a pole every longitude is the same place: the DR longitude stands.
  const double cosLatitude = std::cos(Radians(p.latitudeDegrees));
  double eastward = 0;  // degrees
  if (std::fabs(cosLatitude) > kParallelLinesSine) {
    // At latitude 60 a degree of longitude is 30 nm, so 30 nm east is 1 degree, subtracted below
    // because west is positive.
    eastward = offset.eastNm / (kMilesPerDegree * cosLatitude);
  }
  p.longitudeDegrees = LongitudeWithin180(reference.drLongitudeDegrees - eastward);
  return p;
}

bool InterceptWithinReach(const SightRecord& sight) {
  return std::fabs(sight.interceptNm) <= kLinesReachNm;
}

FixReach ReachOf(const SightRecord& reference, const PlaneOffset& offset) {
  // Negated so that a NaN distance is also beyond reach.
  if (!(std::hypot(offset.northNm, offset.eastNm) <= kLinesReachNm)) {
    return FixReach::kCrossingBeyondReach;
  }
  const double latitude = reference.drLatitudeDegrees + offset.northNm / kMilesPerDegree;
  return std::fabs(latitude) <= 90 ? FixReach::kHolds : FixReach::kBeyondAPole;
}

double CrossingAngle(double z1, double z2) {
  // Lines have no direction, so azimuths 180 apart are the same line: 350 and 5 differ by 345,
  // reduced to 165, and cross at 15.
  double d = std::fabs(z1 - z2);
  while (d >= 180) d -= 180;
  return std::min(d, 180 - d);
}

bool IsAcuteCrossing(double z1, double z2) { return CrossingAngle(z1, z2) < kAcuteCrossingDegrees; }

Fix ComputeFix(const SightRegister& sights, int first, int second) {
  const PositionLine line1 = LineOfSight(sights.slots[std::min(first, second)]);
  const PositionLine line2 = LineOfSight(sights.slots[std::max(first, second)]);
  Fix fix;
  fix.acute = IsAcuteCrossing(line1.azimuthDeg, line2.azimuthDeg);
  // The smaller slot is tested first, so it is the one named when both intercepts are too long.
  for (int s : {std::min(first, second), std::max(first, second)}) {
    if (!InterceptWithinReach(sights.slots[s])) {
      fix.reach = FixReach::kInterceptBeyondReach;
      fix.sightBeyondReach = s;
      return fix;
    }
  }
  const std::optional<PlaneOffset> crossing = CrossLines(line1, line2);
  if (!crossing) {
    fix.parallel = true;
    return fix;
  }
  const SightRecord& reference = sights.slots[LastSightOfSeries(sights)];
  fix.reach = ReachOf(reference, *crossing);
  if (fix.reach != FixReach::kHolds) return fix;
  const Position p = OffsetPosition(reference, *crossing);
  fix.latitudeDegrees = p.latitudeDegrees;
  fix.longitudeDegrees = p.longitudeDegrees;
  return fix;
}

}  // namespace sextavo
