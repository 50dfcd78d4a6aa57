#include "sightmath/AltitudeCorrections.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

namespace {

// Horizontal parallax of the Sun at one astronomical unit (8.794"), degrees.
constexpr double kSolarParallax = 0.0024428;
// Moon's distance in Earth radii, for the augmentation of its semidiameter.
constexpr double kMoonDistanceEarthRadii = 60.27;

}  // namespace

// G. G. Bennett, "The calculation of astronomical refraction in marine
// navigation", Journal of Navigation 35 (1982) 255-259, in the form of the
// USNO Almanac for Computers, h in degrees and
// refraction in arcminutes: R0 = cot(h + 7.31 / (h + 4.4)), good to 0.07' from
// 0 to 90 degrees at 10 degrees Celsius and 1010 mb; R = R0 - 0.06 sin(14.7 R0
// + 13), good to 0.015' there; and for other conditions R0 (P - 80) / 930 /
// (1 + 8e-5 (R0 + 39) (T - 10)), good to about 0.2' from -20 to +40 degrees
// Celsius and 970 to 1050 mb, which this program uses below 15 degrees.
double Refraction(double h, std::int16_t airTemperature, std::int16_t airPressure) {
  double r0 = 1 / std::tan(Radians(h + 7.31 / (h + 4.4)));
  if (h < 15) {
    return r0 * (airPressure - 80) / 930 / (1 + 8e-5 * (r0 + 39) * (airTemperature - 10));
  }
  return r0 - 0.06 * std::sin(Radians(14.7 * r0 + 13));
}

double ObservedAltitude(const Observation& o, const Almanac& almanac) {
  double h = o.sextantAltitudeDegrees;
  double dip = 0.97 * std::sqrt(o.heightOfEyeFeet) / 60;
  double r = Refraction(h, o.airTemperatureCelsius, o.airPressureMillibars);
  double apparent = h - r / 60 - dip;
  if (o.body == kMoon) {
    double s = almanac.results.moonSemidiameterDegrees *
               (1 + std::sin(Radians(h)) / kMoonDistanceEarthRadii);
    double p = Degrees(ArcSin(std::sin(Radians(almanac.results.moonHorizontalParallaxDegrees)) *
                              std::cos(Radians(h))));
    return apparent + (o.upperLimb ? -s : s) + p;
  }
  if (o.body < kMoon || o.body == kExternalAlmanacBody) {
    if (o.body == kVenus || o.body == kMars) {
      float distance = almanac.results.planetDistanceAu[o.body - 190];
      if (distance > 0) apparent += kSolarParallax * std::cos(Radians(apparent)) / distance;
    }
    return apparent;
  }
  double s = Degrees(almanac.results.sunSemidiameterRadians);
  double p = almanac.results.sunDistanceAu > 0
                 ? kSolarParallax * std::cos(Radians(h)) / almanac.results.sunDistanceAu
                 : 0.0;
  return apparent + (o.upperLimb ? -s : s) + p;
}

}  // namespace sextavo
