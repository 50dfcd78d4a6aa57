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
  const double day = 1 / kDaysPerJulianCentury;
  const Vector3 e1 = EarthFromSun(SunGeometricLongitude(kSunSeries, context.T - day),
                                  context.sunDistanceAu, context);
  const Vector3 e2 = EarthFromSun(SunGeometricLongitude(kSunSeries, context.T + day),
                                  context.sunDistanceAu, context);
  EarthState earth;
  for (int i = 0; i < 3; ++i) {
    earth.velocity[i] = (e2[i] - e1[i]) / 2;
    earth.position[i] = (e1[i] + e2[i]) / 2;
  }
  return earth;
}

CatalogueStarTrig CatalogueTrigOf(const CatalogueStar& star) {
  const double ra = Radians(star.rightAscensionDegrees), dec = Radians(star.declinationDegrees);
  return {std::sin(ra), std::cos(ra), std::sin(dec), std::cos(dec)};
}

Matrix3 PrecessionNutationMatrix(const QueryContext& context) {
  // Column j is the nutated column j of the precession matrix.
  const Matrix3& P = context.precession;
  const NutationAngles nutation{context.deltaPsiRadians, context.deltaEpsilonRadians};
  Matrix3 NP{};
  for (int j = 0; j < 3; ++j) {
    const Vector3 column = NutateMeanOfDateVector(
        {P[0][j], P[1][j], P[2][j]}, nutation, context.sinMeanObliquity, context.cosMeanObliquity);
    for (int i = 0; i < 3; ++i) NP[i][j] = column[i];
  }
  return NP;
}

namespace {

// A sine and a cosine moved on to the angle plus d (radians): for the small
// corrections of a star's place (below 0.05 rad) by the series of sin d and
// cos d, exact to the last digit of a double; larger ones by the functions.
inline void Turn(double& s, double& c, double d) {
  // Taylor coefficients 1/3!, 1/5!, ... and 1/2!, 1/4!, ...
  constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040, s9 = 1.0 / 362880;
  constexpr double c2 = -1.0 / 2, c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320;
  double sinD, cosD;
  const double d2 = d * d;
  if (std::fabs(d) < 0.002) {
    // Most corrections: the next terms are below 1e-19 of the first.
    sinD = d + d * d2 * (s3 + d2 * s5);
    cosD = 1 + d2 * (c2 + d2 * c4);
  } else if (std::fabs(d) < 0.05) {
    sinD = d + d * d2 * (s3 + d2 * (s5 + d2 * (s7 + d2 * s9)));
    cosD = 1 + d2 * (c2 + d2 * (c4 + d2 * (c6 + d2 * c8)));
  } else {
    sinD = std::sin(d);
    cosD = std::cos(d);
  }
  const double turnedSin = s * cosD + c * sinD;
  c = c * cosD - s * sinD;
  s = turnedSin;
}

}  // namespace

Vector3 StarApparentDirection(const CatalogueStar& star, const CatalogueStarTrig& trig,
                              const EarthState& earth, const Matrix3& M, double T) {
  const Vector3& B = earth.position;
  const Vector3& V = earth.velocity;
  // Mean place of date from the proper motion.
  double sinA = trig.sinRa, cosA = trig.cosRa, sinD = trig.sinDec, cosD = trig.cosDec;
  Turn(sinA, cosA, Radians(star.properMotionRaDegreesPerCentury * T));
  Turn(sinD, cosD, Radians(star.properMotionDecDegreesPerCentury * T));
  // Annual parallax: the star seen from the Earth rather than the Sun.
  const double p = star.parallaxArcsec * kRadiansPerArcsecond;
  const double inverseCosD = 1 / cosD;
  const double parallaxRa = p * (B[0] * sinA - B[1] * cosA) * inverseCosD;
  const double parallaxDec = p * (B[0] * cosA * sinD + B[1] * sinA * sinD - B[2] * cosD);
  // Annual aberration, from the place moved by the parallax. The parallax
  // is below 4e-6 rad, so its first order moves the sines and cosines the
  // aberration is worked from to within 1e-11 of their value, and the
  // aberration (below 0.01 rad) to within 1e-13 rad.
  const double sinA1 = sinA + parallaxRa * cosA, cosA1 = cosA - parallaxRa * sinA;
  const double sinD1 = sinD + parallaxDec * cosD, cosD1 = cosD - parallaxDec * sinD;
  constexpr double kInverseLightSpeed = 1 / kLightSpeedAuPerDay;
  const double aberrationRa = (-V[0] * sinA1 + V[1] * cosA1) * kInverseLightSpeed / cosD1;
  const double aberrationDec =
      (-V[0] * cosA1 * sinD1 - V[1] * sinA1 * sinD1 + V[2] * cosD1) * kInverseLightSpeed;
  // Both corrections at once onto the mean place of date.
  Turn(sinA, cosA, parallaxRa + aberrationRa);
  Turn(sinD, cosD, parallaxDec + aberrationDec);
  const Vector3 u = {cosA * cosD, sinA * cosD, sinD};
  Vector3 r{};  // true equator and equinox of date
  for (int i = 0; i < 3; ++i) r[i] = M[i][0] * u[0] + M[i][1] * u[1] + M[i][2] * u[2];
  return r;
}

}  // namespace sextavo
