#include "starup/PlanetMagnitude.h"

#include <cmath>
#include <initializer_list>

#include "core/Angles.h"

namespace sextavo {

namespace {

// Phase angles beyond which a planet's first formula no longer holds,
// degrees: the second takes over (Venus near inferior conjunction; Mars,
// Jupiter and Saturn never reach them from the Earth).
constexpr double kVenusPhaseLimit = 163.7;
constexpr double kMarsPhaseLimit = 50;
constexpr double kJupiterPhaseLimit = 12;

double Polynomial(double x, std::initializer_list<double> coefficients) {
  double sum = 0, power = 1;
  for (double c : coefficients) {
    sum += c * power;
    power *= x;
  }
  return sum;
}

}  // namespace

double PlanetMagnitude(BodyNumber planet, double r, double delta, double i, double ringTilt) {
  const double distance = 5 * std::log10(r * delta);
  switch (planet) {
    case kMercury:
      return distance + Polynomial(i, {-0.613, 6.3280e-02, -1.6336e-03, 3.3644e-05, -3.4265e-07,
                                       1.6893e-09, -3.0334e-12});
    case kVenus:
      if (i < kVenusPhaseLimit) {
        return distance + Polynomial(i, {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09});
      }
      return distance + Polynomial(i, {236.05828, -2.81914, 8.39034e-03});
    case kMars:
      if (i <= kMarsPhaseLimit) return distance + Polynomial(i, {-1.601, 2.267e-02, -1.302e-04});
      return distance + Polynomial(i, {-0.367, -0.02573, 3.445e-04});
    case kJupiter:
      if (i <= kJupiterPhaseLimit) {
        return distance + Polynomial(i, {-9.395, -3.7e-04, 6.16e-04});
      } else {
        const double x = i / 180;
        return distance - 9.428 -
               2.5 * std::log10(Polynomial(x, {1.0, -1.507, -0.363, -0.062, 2.809, -1.876}));
      }
    case kSaturn: {
      // The globe and the rings, for phase angles up to 6.5 degrees and tilts
      // up to 27: all that the Earth sees.
      const double s = std::sin(Radians(ringTilt));
      return distance - 8.914 - 1.825 * s + 0.026 * i - 0.378 * s * std::exp(-2.25 * i);
    }
    default:
      return 0;
  }
}

double SaturnRingTilt(double earthLatitude, double sunLatitude) {
  const double product = earthLatitude * sunLatitude;
  return product > 0 ? std::sqrt(product) : 0;
}

double SaturnRingLatitude(double longitude, double latitude, double T) {
  const double inclination = Radians(28.075216 - 0.012998 * T + 0.000004 * T * T);
  const double node = Radians(169.508470 + 1.394681 * T + 0.000412 * T * T);
  return Degrees(ArcSin(std::sin(inclination) * std::cos(latitude) * std::sin(longitude - node) -
                        std::cos(inclination) * std::sin(latitude)));
}

}  // namespace sextavo
