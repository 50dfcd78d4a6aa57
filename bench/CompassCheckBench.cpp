#include <benchmark/benchmark.h>

#include <array>

#include "core/Angles.h"
#include "sightmath/CompassCheck.h"
#include "sightmath/ComputedAltitude.h"
#include "sightmath/JulianDay.h"
#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

// Five moments of the compass check's reference (tools/make_compass_reference.py):
// the Channel sunrise, the Moon over Biscay, Venus off Malta, Saturn in the
// North Pacific and Sirius over the Tasman Sea: UT date and hours, DR
// (north and west positive), body.
struct Check {
  int year, month, day;
  double utHours, latitude, longitude;
  BodyNumber body;
};
constexpr std::array<Check, 5> kChecks = {{
    {2026, 6, 21, 4.189444, 50, 4, kSun},
    {2026, 9, 10, 2.0, 45, 5, kMoon},
    {2026, 5, 14, 19.0, 36, -15, kVenus},
    {2027, 8, 20, 11.0, 30, 150, kSaturn},
    {2028, 2, 12, 10.333333, -40, -160, 59},
}};

// The work of one compass check once its entries are typed: the full
// almanac query at the moment (every body placed, the stars brought up to
// date, their cache not written), the body's true azimuth from the DR, the
// Sun's amplitude, the compass error and the deviation. The same checks as
// tools/time_compass_ephem.py times with python3-ephem; the time is per
// check.
void CompassCheckWork(benchmark::State& state) {
  Almanac almanac;
  almanac.files.workingDirectory = "/nonexistent-sextavo-folder";
  almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  std::int16_t prepared = 0;
  for (auto _ : state) {
    for (const Check& c : kChecks) {
      const double midnight = MidnightJulianDay(DateOfNumbers(c.year, c.month, c.day));
      double julianDay = midnight + c.utHours / 24;
      auto year = static_cast<std::int16_t>(c.year);
      std::int16_t eventPass = 0;
      std::int16_t sunAndMoonOnly = 0;
      AlmanacQuery(julianDay, year, eventPass, sunAndMoonOnly, prepared, almanac);
      const BodyTable& bodies = almanac.results.bodies;
      const AltitudeAzimuth place = ComputeAltitudeAzimuth(
          c.latitude, c.longitude,
          Normalize360(bodies.shaDegrees[c.body] + GreenwichHourAngleOfAries(midnight, c.utHours)),
          bodies.declinationDegrees[c.body]);
      const auto amplitude = SunAmplitude(c.latitude, bodies.declinationDegrees[kSun], true);
      const double error = CompassErrorDegrees(place.azimuthDegrees, 53.0);
      benchmark::DoNotOptimize(amplitude);
      benchmark::DoNotOptimize(DeviationDegrees(error, -2.0));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kChecks.size()));
}

BENCHMARK(CompassCheckWork)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sextavo
