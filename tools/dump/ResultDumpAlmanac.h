#pragma once

// The result dump's one seam with the almanac's interface: a run of queries
// that keeps the almanac's state between them, as the program does, and
// writes every value of the result after each. This is the file to change
// when the almanac's interface changes; the values written stay the same.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "starup/Almanac.h"
#include "starup/SiderealTime.h"

namespace sextavo::dump {

// A value written exactly: its bits as a hexadecimal floating-point text.
inline std::string Hex(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

class AlmanacRun {
 public:
  AlmanacRun(const std::filesystem::path& working, const std::filesystem::path& data) {
    almanac_.files.workingDirectory = working;
    almanac_.files.dataDirectory = data;
  }

  double lastJulianDay() const { return last_; }

  // kind: 0 full query, 1 the Sun and Moon only, 2 the event pass.
  void query(double jd, int kind, std::ostream& out) {
    last_ = jd;
    std::int16_t eventPass = kind == 2 ? 1 : 0;
    std::int16_t sunAndMoonOnly = kind == 1 ? 1 : 0;
    double julianDay = jd;
    double z = jd - 0.5;
    double whole = static_cast<double>(static_cast<long long>(z));
    double midnight = whole + 0.5;
    // The calendar year of the instant (for the planet file), from the
    // Julian day number by the usual Gregorian reckoning.
    long long a = static_cast<long long>(whole) + 1 + 32044;
    long long b = (4 * a + 3) / 146097;
    long long c = a - 146097 * b / 4;
    long long d = (4 * c + 3) / 1461;
    long long e = c - 1461 * d / 4;
    long long m = (5 * e + 2) / 153;
    auto year = static_cast<std::int16_t>(100 * b + d - 4800 + m / 10);
    AlmanacQuery(julianDay, year, eventPass, sunAndMoonOnly, prepared_, almanac_);
    const AlmanacResults& r = almanac_.results;
    const BodyTable& t = r.bodies;
    for (int slot = 0; slot < kBodySlots; ++slot) {
      out << slot << " " << Hex(t.shaDegrees[slot]) << " " << Hex(t.declinationDegrees[slot]) << " "
          << t.catalogueNumber[slot] << " " << t.name[slot] << "\n";
    }
    for (float distance : r.planetDistanceAu) out << Hex(distance) << " ";
    out << "\nplanets r";
    for (double v : r.planetHeliocentricDistanceAu) out << " " << Hex(v);
    out << " phase";
    for (double v : r.planetPhaseAngleDegrees) out << " " << Hex(v);
    out << " magnitude";
    for (double v : r.planetMagnitude) out << " " << Hex(v);
    out << "\n"
        << Hex(r.sunSemidiameterRadians) << " " << Hex(r.equationOfTimeMinutes) << " "
        << Hex(r.sunDistanceAu) << " " << Hex(r.moonSemidiameterDegrees) << " "
        << Hex(r.moonHorizontalParallaxDegrees) << " " << Hex(r.moonIlluminatedPercent) << " "
        << Hex(r.moonSunElongationRadians) << " " << Hex(r.centuriesFromJ2000) << "\n";
    out << "outer " << r.outerPlanetsAvailable << " [" << ProblemLine(almanac_.messages.planetFile)
        << "] [" << ProblemLine(almanac_.messages.starCache) << "]\n";
    out << "gha aries " << Hex(GreenwichHourAngleOfAries(midnight, (jd - midnight) * 24)) << "\n";
    out << "delta t " << Hex(r.deltaTSeconds) << "\n";
  }

 private:
  Almanac almanac_;
  std::int16_t prepared_ = 0;
  double last_ = 2451545.0;
};

}  // namespace sextavo::dump
