/*
 * Finds TT - UT by interpolating a yearly table, held constant before its first year and extended
 * by a parabola after its last, then adds it to a UT date.
 */
#include "starup/DeltaT.h"

#include <cmath>

#include "starup/DeltaTTable.h"

namespace sextavo {
namespace {

constexpr double kJulianDayOf2000January1 = 2451544.5;
constexpr double kDaysPerGregorianYear = 365.2425;
// The parabola's curvature, seconds per year squared: 32 s per century squared.
constexpr double kForecastSecondsPerYearSquared = 32.0 / (100.0 * 100.0);

}  // namespace

double DeltaTSeconds(double julianDayUt) {
  const double year = 2000 + (julianDayUt - kJulianDayOf2000January1) / kDaysPerGregorianYear;
  if (year <= kDeltaTFirstYear) return kObservedDeltaT.front();
  if (year >= kDeltaTLastYear) {
    const double years = year - kDeltaTLastYear;
    // The added term is zero at the table's last year, so no step arises; ten years later it is
    // 0.0032 * 100 = 0.32 s.
    return kObservedDeltaT.back() + kForecastSecondsPerYearSquared * years * years;
  }
  const double index = year - kDeltaTFirstYear;
  // The early returns keep index strictly inside the table's span, so before + 1 is at most the
  // last year's entry.
  const int before = static_cast<int>(std::floor(index));
  const double fraction = index - before;
  return kObservedDeltaT[before] +
         fraction * (kObservedDeltaT[before + 1] - kObservedDeltaT[before]);
}

double DynamicalTimeJulianDay(double julianDayUt) {
  return julianDayUt + DeltaTSeconds(julianDayUt) / 86400;
}

}  // namespace sextavo
