/*
 * Measures a sight's error against a known position. KnownPositionAtSight carries the position
 * known at the fix back along the DR run to the sight; SightErrorArcmin takes the altitude
 * computed for a position from the observed one.
 */
#include "sightmath/KnownPositionError.h"

#include <cmath>

#include "core/Angles.h"
#include "sightmath/ComputedAltitude.h"
#include "sightmath/Fix.h"

namespace sextavo {

namespace {

constexpr double kMinutesPerDegree = 60;

}  // namespace

Position KnownPositionAtSight(const Position& knownAtFix, const SightRecord& reference,
                              const SightRecord& sight) {
  // The run from the sight to the reference, nautical miles, carried back.
  const double meanLatitude = (reference.drLatitudeDegrees + sight.drLatitudeDegrees) / 2;
  // The remainder takes the short way across the 180 degree meridian: -179 less 179 is -358, which
  // becomes 2.
  const double longitudeDifference =
      std::remainder(sight.drLongitudeDegrees - reference.drLongitudeDegrees, 360.0);
  PlaneOffset back;
  back.northNm = (sight.drLatitudeDegrees - reference.drLatitudeDegrees) * kMinutesPerDegree;
  // West positive: a sight west of the reference lies to its west.
  back.eastNm = -longitudeDifference * kMinutesPerDegree * std::cos(Radians(meanLatitude));
  // OffsetPosition reads only the DR fields of its reference, so a blank record can carry the
  // known position.
  SightRecord known;
  known.drLatitudeDegrees = knownAtFix.latitudeDegrees;
  known.drLongitudeDegrees = knownAtFix.longitudeDegrees;
  return OffsetPosition(known, back);
}

double SightErrorArcmin(const SightAltitude& sight, const Position& known) {
  double altitude = 0;
  if (sight.ghaDeg) {
    altitude = ComputeAltitudeAzimuth(known.latitudeDegrees, known.longitudeDegrees, *sight.ghaDeg,
                                      sight.declinationDeg)
                   .altitudeDegrees;
  } else {
    // Without a GHA the body is taken as on the meridian: latitude 40, declination 10 gives 60.
    altitude = 90 - std::fabs(known.latitudeDegrees - sight.declinationDeg);
  }
  return (sight.observedAltitudeDeg - altitude) * kMinutesPerDegree;
}

}  // namespace sextavo
