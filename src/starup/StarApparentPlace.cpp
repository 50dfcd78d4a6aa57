#include "starup/StarApparentPlace.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Constants.h"
#include "starup/SunPosition.h"

namespace sextavo {

namespace {

// The speed of light, astronomical units per day, to the digits the almanac
// has always used (173.1446 from the IAU 2012 au and c).
constexpr double kLightSpeedAuPerDay = 173.14;

// Earth's heliocentric position, au, mean equator and equinox of date, from
// the Sun's geometric longitude (rad) and distance R (au).
Vector3 EarthFromSun(double sunLongitude, double R, const QueryContext& context) {
  return {-R * std::cos(sunLongitude), -R * context.cosMeanObliquity * std::sin(sunLongitude),
          -R * context.sinMeanObliquity * std::sin(sunLongitude)};
}

}  // namespace

EarthState EarthStateFromSun(const QueryContext& context) {
  const double dayInCenturies = 1 / kDaysPerJulianCentury;
  const double before = SunGeometricLongitude(kSunSeries, context.T - dayInCenturies);
  const double after = SunGeometricLongitude(kSunSeries, context.T + dayInCenturies);
  const Vector3 e1 = EarthFromSun(before, context.sunDistance, context);
  const Vector3 e2 = EarthFromSun(after, context.sunDistance, context);
  EarthState earth;
  for (int i = 0; i < 3; ++i) {
    earth.velocity[i] = (e2[i] - e1[i]) / 2;
    earth.position[i] = (e1[i] + e2[i]) / 2;
  }
  return earth;
}

EquatorialPlace StarApparentPlace(const CatalogueStar& star, const EarthState& earth,
                                  const QueryContext& context) {
  const Vector3& B = earth.position;
  const Vector3& V = earth.velocity;
  // Mean place of date from the proper motion, radians.
  const double a0 = Radians(star.rightAscension + star.properMotionRa * context.T);
  const double d0 = Radians(star.declination + star.properMotionDec * context.T);
  const double p = star.parallax * kRadiansPerArcsecond;
  const double sinA0 = std::sin(a0), cosA0 = std::cos(a0);
  const double sinD0 = std::sin(d0), cosD0 = std::cos(d0);
  // Annual parallax: the star seen from the Earth rather than the Sun.
  const double a1 = a0 + p * (B[0] * sinA0 - B[1] * cosA0) / cosD0;
  const double d1 = d0 + p * (B[0] * cosA0 * sinD0 + B[1] * sinA0 * sinD0 - B[2] * cosD0);
  const double sinA1 = std::sin(a1), cosA1 = std::cos(a1);
  const double sinD1 = std::sin(d1), cosD1 = std::cos(d1);
  // Annual aberration.
  const double c = kLightSpeedAuPerDay;
  const double a2 = a1 + (-V[0] * sinA1 + V[1] * cosA1) / (c * cosD1);
  const double d2 = d1 + (-V[0] * cosA1 * sinD1 - V[1] * sinA1 * sinD1 + V[2] * cosD1) / c;
  const double cosD2 = std::cos(d2);
  const Vector3 u = {std::cos(a2) * cosD2, std::sin(a2) * cosD2, std::sin(d2)};
  const Matrix3& P = context.precession;
  Vector3 m{};  // mean equator and equinox of date
  for (int i = 0; i < 3; ++i) m[i] = P[i][0] * u[0] + P[i][1] * u[1] + P[i][2] * u[2];
  const Vector3 trueOfDate =
      NutateMeanOfDateVector(m, NutationAngles{context.deltaPsi, context.deltaEpsilon},
                             context.sinMeanObliquity, context.cosMeanObliquity);
  const double x = trueOfDate[0], y = trueOfDate[1], z = trueOfDate[2];
  EquatorialPlace place;
  place.rightAscension = FullCircleArcTan(y, x);
  place.declination = std::atan(z / std::sqrt(x * x + y * y));
  return place;
}

}  // namespace sextavo
