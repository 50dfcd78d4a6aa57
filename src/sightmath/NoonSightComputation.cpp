/*
 * Converts between the time of the Sun's transit and longitude at 15 degrees an hour, finds
 * latitude from the altitude at transit, and restates either result as an intercept from the DR
 * position.
 */
#include "sightmath/NoonSightComputation.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

double ApproximateNoonHours(double drLongitude) { return drLongitude / 15 + 12; }

double ExpectedTransitHours(double drLongitude, double equationOfTimeMinutes) {
  return drLongitude / 15 + (12 - equationOfTimeMinutes / 60);
}

bool SunBearsSouth(int approximateAzimuth) {
  return approximateAzimuth >= 90 && approximateAzimuth <= 270;
}

double LatitudeAtTransit(double observedAltitude, double declination, int approximateAzimuth) {
  double zenithDistance = 90 - observedAltitude;
  return SunBearsSouth(approximateAzimuth) ? declination + zenithDistance
                                           : declination - zenithDistance;
}

double TransitFromEqualAltitudes(double t1, double t2) {
  if (t2 < t1) t2 += 24;
  return t1 + (t2 - t1) / 2;
}

double LongitudeFromTransit(double transitHours, double equationOfTimeMinutes) {
  return LongitudeWithin180((equationOfTimeMinutes / 60 - 12 + transitHours) * 15);
}

NoonLineOfPosition LatitudeLine(double latitudeFix, double drLatitude) {
  return {(latitudeFix - drLatitude) * 60, 180};
}

NoonLineOfPosition LongitudeLine(double longitudeFix, double drLongitude, double drLatitude) {
  // Reducing first keeps the short way round at the 180th meridian: DR 179 E (-179) and fix 179 W
  // differ by 358, which becomes -2, a fix two degrees east.
  double difference = LongitudeWithin180(longitudeFix - drLongitude);
  return {std::cos(Radians(drLatitude)) * difference * 60, 90};
}

}  // namespace sextavo
