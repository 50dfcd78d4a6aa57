#include "sightmath/CompassCheck.h"

#include <cmath>

#include "core/Angles.h"
#include "sightmath/AltitudeCorrections.h"

namespace sextavo {

namespace {

// The height of eye the visible horizon is taken at, feet: the sextant
// step's default.
constexpr double kHeightOfEyeFeet = 8;
// Dip of the horizon, arcminutes per square root of a foot.
constexpr double kDipPerRootFoot = 0.97;
// How far from the visible horizon the Sun's amplitude is given, degrees.
constexpr double kNearHorizonDegrees = 1;

// An angle brought into (-180, 180] degrees.
double Signed180(double degrees) {
  const double a = Normalize360(degrees);
  return a > 180 ? a - 360 : a;
}

}  // namespace

double VisibleHorizonAltitudeDegrees() {
  const double refractionArcmin = Refraction(0, 10, 1010);
  const double dipArcmin = kDipPerRootFoot * std::sqrt(kHeightOfEyeFeet);
  return -(refractionArcmin + dipArcmin) / 60;
}

bool NearTheVisibleHorizon(double altitudeDegrees) {
  return std::fabs(altitudeDegrees - VisibleHorizonAltitudeDegrees()) <= kNearHorizonDegrees;
}

std::optional<Amplitude> SunAmplitude(double latitudeDegrees, double declinationDegrees,
                                      bool rising) {
  const double phi = Radians(latitudeDegrees);
  const double h = Radians(VisibleHorizonAltitudeDegrees());
  const double delta = Radians(declinationDegrees);
  // The azimuth angle from the north, by the cosine formula of the side
  // pole-Sun: sin dec = sin lat sin h + cos lat cos h cos A.
  const double cosA =
      (std::sin(delta) - std::sin(phi) * std::sin(h)) / (std::cos(phi) * std::cos(h));
  if (!std::isfinite(cosA) || std::fabs(cosA) > 1) return std::nullopt;
  const double fromNorth = Degrees(std::acos(cosA));
  Amplitude a;
  a.rising = rising;
  a.bearingDegrees = rising ? fromNorth : Normalize360(360 - fromNorth);
  a.amplitudeDegrees = 90 - fromNorth;
  return a;
}

double CompassErrorDegrees(double trueBearingDegrees, double compassBearingDegrees) {
  return Signed180(trueBearingDegrees - compassBearingDegrees);
}

double DeviationDegrees(double compassErrorDegrees, double variationEastDegrees) {
  return Signed180(compassErrorDegrees - variationEastDegrees);
}

}  // namespace sextavo
