#include "eventmath/SunEvents.h"

#include <cmath>

#include "core/Angles.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// Local time of the Sun query of each half, hours: twelve hours before 6 h
// and 18 h.
constexpr double kMorningQueryHours = 6;
constexpr double kEveningQueryHours = 18;

}  // namespace

SunEventHour ComputeSunEventHour(double latitude, double declination, double sha,
                                 double ghaAriesMidnight, float altitudeSine, bool rising) {
  const double phi = Radians(latitude);
  const double delta = Radians(declination);
  // Cosine of the local hour angle at which the centre stands at the
  // event's altitude. At a pole (or with the Sun at a pole) the divisor
  // vanishes: no hour angle, no event.
  const double cosH =
      (altitudeSine - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
  if (!std::isfinite(cosH) || std::fabs(cosH) > 1) return {0, false};
  double h = Degrees(ArcCos(cosH));
  if (rising) h = 360 - h;
  // Hours after 0h UT at which the Greenwich hour angle SHA + Aries, advancing
  // 15 degrees an hour, reaches h.
  double t = (360 - sha - ghaAriesMidnight + h) / 15;
  if (t >= 24) t -= 24;
  if (t < 0) t += 24;
  return {static_cast<float>(t), true};
}

SunEventHours ComputeSunEventHours(const PlaceAt& sunAt, double midnightJulianDay, double latitude,
                                   double longitude) {
  const double ghaAriesMidnight = GreenwichHourAngleOfAries(midnightJulianDay, 0);
  SunEventHours hours;
  for (int half = 0; half < 2; ++half) {
    const bool rising = half == 0;
    const double localHours = rising ? kMorningQueryHours : kEveningQueryHours;
    const BodyPlace sun = sunAt(midnightJulianDay - 0.5 + (longitude / 15 + localHours) / 24);
    for (int e = 0; e < kSunEvents; ++e) {
      hours[half][e] = ComputeSunEventHour(latitude, sun.declinationDegrees, sun.shaDegrees,
                                           ghaAriesMidnight, kSunEventAltitudeSines[e], rising);
    }
  }
  return hours;
}

}  // namespace sextavo
