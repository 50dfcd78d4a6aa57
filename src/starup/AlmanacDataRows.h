#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sextavo {

// The kinds of row of the built-in data table (AlmanacDataTable.h holds the
// tables themselves, with their lengths).

// One row of the 50-term solar series: longitude amplitude l (1e-7 rad),
// radius amplitude r (1e-7 au), phase alpha (rad), frequency nu (rad per
// Julian century). The row adds l sin(nu T + alpha) and r cos(nu T + alpha).
struct SunTerm {
  double l = 0;
  double r = 0;
  double alpha = 0;
  double nu = 0;
};

// One Fourier term of a planet series: amplitude a (1e-7 rad for longitude and
// latitude, 1e-7 au for the radius vector), phase phi (rad), frequency nu (rad
// per 10,000 Julian years).
struct PlanetTerm {
  double a = 0;
  double phi = 0;
  double nu = 0;
};

// The series of one inner planet: the term rows of its heliocentric longitude,
// latitude and radius vector, and the constants of its theory (C1.., V1.. or
// M1.. at index 0..).
template <std::size_t LongitudeTerms, std::size_t LatitudeTerms, std::size_t RadiusTerms,
          std::size_t Constants>
struct PlanetSeries {
  std::array<PlanetTerm, LongitudeTerms> longitude{};
  std::array<PlanetTerm, LatitudeTerms> latitude{};
  std::array<PlanetTerm, RadiusTerms> radius{};
  std::array<double, Constants> constants{};
};

// The place and motion of one catalogue star: J2000.0 mean place (FK5).
struct CatalogueStar {
  double rightAscensionDegrees = 0;             // degrees, mean equator and equinox J2000.0
  double declinationDegrees = 0;                // degrees
  double properMotionRaDegreesPerCentury = 0;   // degrees of right ascension per Julian century
  double properMotionDecDegreesPerCentury = 0;  // degrees per Julian century
  double parallaxArcsec = 0;                    // arcseconds
};

// One row of the star catalogue: the number the star has in its source
// catalogue (shown, never computed with), its name text (a 7-character
// designation, then two blanks and the proper name when it has one), and its
// place.
struct StarCatalogueRow {
  std::int16_t number = 0;
  std::string_view name;
  CatalogueStar star;
};

}  // namespace sextavo
