#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileResult.h"
#include "platform/FileLocations.h"
#include "starup/HeliocentricPlace.h"

namespace sextavo {

// The 43 numbers of a five-year planet file: J1, the epoch of the
// polynomials (Julian date), then Jupiter's and Saturn's heliocentric
// longitude (rad), latitude (rad) and radius vector (au), mean ecliptic and
// equinox of date, each as the coefficients of t^0 .. t^6 with
// t = (JD - J1) / 2000, JD in dynamical time (TT). The shipped files hold the five-year
// polynomials of Bretagnon and Simon, Planetary Programs and Tables from
// -4000 to +2800 (1986).
struct PlanetFileCoefficients {
  double epochJulianDay = 0;
  struct Planet {
    std::array<double, 7> longitude{};
    std::array<double, 7> latitude{};
    std::array<double, 7> radius{};
  };
  Planet jupiter;
  Planet saturn;
};

// The numbers of the planet file a query read last, by the file's name: the
// next query of the same five-year block takes them from here and looks at
// no file. Empty ("" name) before any read and after a failed one.
struct PlanetFileMemo {
  std::string name;
  PlanetFileCoefficients coefficients;
};

// Given the year of a query, returns the name of its planet file: "yr-" and
// the year rounded down to a multiple of five, then ".dat" (1999 ->
// "yr-1995.dat", 2000 -> "yr-2000.dat").
std::string PlanetFileName(std::int16_t year);

// Given the year of a query, returns the start of every line that says why
// Jupiter and Saturn have no place in it: "Jupiter and Saturn are not
// available for 2020: ".
std::string PlanetsNotAvailableText(std::int16_t year);

// Given the year of a query, looks for its planet file in
// files.workingDirectory, then in files.dataDirectory, and reads the 43
// numbers, separated by commas or line ends. Returns the coefficients; or
// kMissing, kUnreadable or kDamaged (fewer than 43 numbers, a value that is
// not a finite number, or a coefficient far too large) with one plain line
// saying why the file cannot be used ("Jupiter and Saturn are not available
// for 2020: no planet file yr-2020.dat"). Within the five-year block of the
// last good read the numbers come from memo and no file is looked up, so a
// file put in place or changed during a run counts from the next change of
// block; after a failure the next query looks again.
FileResult<PlanetFileCoefficients> ReadPlanetFile(const FileLocations& files, PlanetFileMemo& memo,
                                                  std::int16_t year);

// Given the text of a planet file, reads its 43 numbers, separated by commas
// or line ends. Returns the coefficients; or kDamaged with a few printable
// words saying what is wrong with the text, for ReadPlanetFile to put in its
// line ("holds 12 numbers, not 43", the start of a field that is not a
// finite number, or of a coefficient beyond 100, far larger than any of the
// series' files holds).
FileResult<PlanetFileCoefficients> ParsePlanetFileText(std::string_view text);

// Given one planet's polynomials and t (units of 2000 days from the file's
// epoch), returns L (rad, not reduced), B (rad) and r (au) of date.
HeliocentricPlace EvaluatePlanetPolynomials(const PlanetFileCoefficients::Planet& planet, double t);

}  // namespace sextavo
