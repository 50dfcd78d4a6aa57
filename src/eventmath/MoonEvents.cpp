#include "eventmath/MoonEvents.h"

#include <cmath>
#include <optional>

#include "core/Angles.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// The search of ComputeMoonEventHour (aim empty: the fold) or of
// ComputeMoonEventHourOfTurn (aim: the turns held).
MoonEventHour SearchMoonEvent(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                              double longitude, bool rising, std::optional<int> aim) {
  const double sinPhi = std::sin(Radians(latitude));
  const double cosPhi = std::cos(Radians(latitude));
  // Days after 0h UT of the date: the start at local noon, and the pass's instant.
  const double t0 = (longitude / 15 + 12) / 24;
  double t = t0;
  double gha0 = 0;  // the Moon's Greenwich hour angle at t0, degrees
  double lha0 = 0;  // its local hour angle there, not reduced
  double rate = kMoonFirstRateDegreesPerDay;
  double step = 0;          // days from t0 to the instant of this pass
  double previousMove = 0;  // days the pass before moved the instant
  MoonEventHour result;
  for (int pass = 0; pass < kMoonPasses; ++pass) {
    result.passes = pass + 1;
    const BodyPlace moon = moonAt(midnightJulianDay + t);
    const double gha =
        Normalize360(moon.shaDegrees + GreenwichHourAngleOfAries(midnightJulianDay, 24 * t));
    if (pass == 0) {
      gha0 = gha;
      lha0 = gha0 - longitude;
    } else {
      // The mean rate since noon; an hour angle that passed 360 adds a turn.
      rate = (gha - gha0) / step;
      if (rate < 0) rate += 360 / std::fabs(step);
    }
    const double delta = Radians(moon.declinationDegrees);
    const double cosH = (kMoonAltitudeSine - std::sin(delta) * sinPhi) / (std::cos(delta) * cosPhi);
    const bool crosses = std::fabs(cosH) <= 1;  // this pass's hour angle exists
    double h = Degrees(ArcCos(cosH));
    if (rising) h = 360 - h;
    double dt = 0;
    if (aim) {
      result.turns = *aim;
      dt = (h - lha0 + 360.0 * *aim) / rate;
    } else {
      dt = (h - lha0) / rate;
      result.turns = 0;
      for (int k = 0; k < 2; ++k) {
        if (std::fabs(dt) > 0.5) {
          result.turns -= static_cast<int>(Sign(dt));
          dt -= Sign(dt) * 360 / rate;
        }
      }
    }
    const double next = t0 + dt;
    // A divisor of 0 (a pass back at noon, a pole) gives no instant to try.
    if (!std::isfinite(next)) return result;
    if (aim && std::fabs(dt) > kMoonReachDays) return result;
    const double move = std::fabs(next - t);
    t = next;
    step = dt;
    if (move < kMoonConvergenceDays) result.agreed = true;
    if (result.agreed) {
      // The moves shrink about geometrically, by q a pass; what is still to
      // go is about move * q / (1 - q). Moves that no longer shrink end it.
      const double q = previousMove > 0 ? move / previousMove : 0;
      if (q >= 1 || move * q / (1 - q) < kMoonRemainderDays || pass + 1 == kMoonPasses) {
        if (!crosses) return result;
        result.utHours = 24 * t;
        result.exists = true;
        return result;
      }
    }
    previousMove = move;
  }
  return result;
}

}  // namespace

MoonEventHour ComputeMoonEventHour(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                                   double longitude, bool rising) {
  return SearchMoonEvent(moonAt, midnightJulianDay, latitude, longitude, rising, std::nullopt);
}

MoonEventHour ComputeMoonEventHourOfTurn(const PlaceAt& moonAt, double midnightJulianDay,
                                         double latitude, double longitude, bool rising,
                                         int turns) {
  return SearchMoonEvent(moonAt, midnightJulianDay, latitude, longitude, rising, turns);
}

MoonEventTime MoonLocalTime(const MoonEventHour& event, double longitude) {
  const double local = event.utHours - longitude / 15;
  if (!event.exists || event.utHours == 0 || local < 0 || local > 24) return {0, false};
  return {local, true};
}

MoonEventTime MoonEventOfTheDay(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                                double longitude, bool rising) {
  const MoonEventHour nearestNoon =
      ComputeMoonEventHour(moonAt, midnightJulianDay, latitude, longitude, rising);
  const MoonEventTime found = MoonLocalTime(nearestNoon, longitude);
  if (found.exists) return found;
  // The crossings a turn before and after; when the search did not settle,
  // also its own turn, held, which a fold can no longer throw to and fro.
  const int turns = nearestNoon.turns;
  const int tries = nearestNoon.agreed ? 2 : 3;
  const int aims[3] = {turns - 1, turns + 1, turns};
  for (int k = 0; k < tries; ++k) {
    const MoonEventTime neighbour = MoonLocalTime(
        ComputeMoonEventHourOfTurn(moonAt, midnightJulianDay, latitude, longitude, rising, aims[k]),
        longitude);
    if (neighbour.exists) return neighbour;
  }
  return {0, false};
}

}  // namespace sextavo
