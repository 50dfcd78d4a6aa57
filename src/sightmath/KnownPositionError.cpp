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
  const double meanLatitude = (reference.drLatitude + sight.drLatitude) / 2;
  const double longitudeDifference =
      std::remainder(sight.drLongitude - reference.drLongitude, 360.0);
  PlaneOffset back;
  back.northNm = (sight.drLatitude - reference.drLatitude) * kMinutesPerDegree;
  // West positive: a sight west of the reference lies to its west.
  back.eastNm = -longitudeDifference * kMinutesPerDegree * std::cos(Radians(meanLatitude));
  SightRecord known;
  known.drLatitude = knownAtFix.latitude;
  known.drLongitude = knownAtFix.longitude;
  return OffsetPosition(known, back);
}

double SightErrorArcmin(const SightAltitude& sight, const Position& known) {
  double altitude = 0;
  if (sight.ghaDeg) {
    altitude =
        ComputeAltitudeAzimuth(known.latitude, known.longitude, *sight.ghaDeg, sight.declinationDeg)
            .altitude;
  } else {
    altitude = 90 - std::fabs(known.latitude - sight.declinationDeg);
  }
  return (sight.observedAltitudeDeg - altitude) * kMinutesPerDegree;
}

}  // namespace sextavo
