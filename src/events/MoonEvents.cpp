#include "events/MoonEvents.h"

#include <cmath>

#include "core/Angles.h"
#include "starup/SiderealTime.h"

namespace sextavo {

MoonEventHour ComputeMoonEventHour(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                                   double longitude, bool rising) {
  const double sinPhi = std::sin(Radians(latitude));
  const double cosPhi = std::cos(Radians(latitude));
  // Days after 0h UT of the date: the start at local noon, and the pass's instant.
  const double t0 = (longitude / 15 + 12) / 24;
  double t = t0;
  double gha0 = 0;  // the Moon's Greenwich hour angle at t0, degrees
  double lha0 = 0;  // its local hour angle there, not reduced
  double rate = kMoonFirstRate;
  double step = 0;  // days from t0 to the instant of this pass
  MoonEventHour result;
  for (int pass = 0; pass < kMoonPasses; ++pass) {
    result.passes = pass + 1;
    const BodyPlace moon = moonAt(midnightJulianDay + t);
    const double gha =
        Normalize360(moon.sha + GreenwichHourAngleOfAries(midnightJulianDay, 24 * t));
    if (pass == 0) {
      gha0 = gha;
      lha0 = gha0 - longitude;
    } else {
      // The mean rate since noon; an hour angle that passed 360 adds a turn.
      rate = (gha - gha0) / step;
      if (rate < 0) rate += 360 / std::fabs(step);
    }
    const double delta = Radians(moon.declination);
    const double cosH = (kMoonAltitudeSine - std::sin(delta) * sinPhi) / (std::cos(delta) * cosPhi);
    const bool crosses = std::fabs(cosH) <= 1;  // this pass's hour angle exists
    double h = Degrees(ArcCos(cosH));
    if (rising) h = 360 - h;
    double dt = (h - lha0) / rate;
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(dt) > 0.5) dt -= Sign(dt) * 360 / rate;
    }
    const double next = t0 + dt;
    // A divisor of 0 (a pass back at noon, a pole) gives no instant to try.
    if (!std::isfinite(next)) return result;
    const bool converged = std::fabs(next - t) < kMoonConvergenceDays;
    t = next;
    step = dt;
    if (converged) {
      if (!crosses) return result;
      result.utHours = 24 * t;
      result.exists = true;
      return result;
    }
  }
  return result;
}

MoonEventTime MoonLocalTime(const MoonEventHour& event, double longitude) {
  const double local = event.utHours - longitude / 15;
  if (!event.exists || event.utHours == 0 || local < 0 || local > 24) return {0, false};
  return {local, true};
}

}  // namespace sextavo
