#include "starup/MoonTheory.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Constants.h"
#include "starup/MoonTheoryTable.h"

namespace sextavo {
namespace {

// The polynomial c[0] + c[1] T + ... of an array of coefficients.
template <std::size_t N>
double Polynomial(const std::array<double, N>& c, double T) {
  double value = 0;
  for (std::size_t k = N; k-- > 0;) value = value * T + c[k];
  return value;
}

// The sum of A sin(phase(T)) over a block of terms, arcseconds.
template <std::size_t N>
double SumOfTerms(const std::array<MoonTheoryTerm, N>& terms, double T) {
  double sum = 0;
  for (const MoonTheoryTerm& term : terms)
    sum += term.amplitude * std::sin(Polynomial(term.phase, T));
  return sum;
}

// The precession in longitude of ELP/MPP02, arcseconds: the general
// precession of Simon et al. (1994) with the correction of its rate,
// -0.29965" a century, that the theory's fit to DE405 found.
constexpr std::array<double, 5> kPrecessionInLongitude = {0, 5029.0966 - 0.29965, 1.112, 0.000077,
                                                          -0.00002353};

}  // namespace

MoonEclipticPlace MoonGeometricPlace(double T) {
  const double longitudeTerms = SumOfTerms(kMoonLongitudeTerms0, T) +
                                T * SumOfTerms(kMoonLongitudeTerms1, T) +
                                Polynomial(kPrecessionInLongitude, T);
  const double latitudeTerms =
      SumOfTerms(kMoonLatitudeTerms0, T) + T * SumOfTerms(kMoonLatitudeTerms1, T);
  MoonEclipticPlace place;
  place.longitudeRadians =
      NormalizeTwoPi(Polynomial(kMoonMeanLongitude, T) + longitudeTerms * kRadiansPerArcsecond);
  place.latitudeRadians = latitudeTerms * kRadiansPerArcsecond;
  return place;
}

}  // namespace sextavo
