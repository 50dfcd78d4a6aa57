// Answers, one line for each line read, what the day's events method takes
// from the almanac, so that a transcription of the method in another language
// can be fed the program's own values and compared with it closely:
//
//   place YEAR JD     the Sun's and the Moon's SHA and declination, degrees,
//                     from positions-only queries at the Julian date JD (UT)
//                     of the calendar year YEAR, as the events screen asks
//   aries JD0 HOURS   the Greenwich hour angle of Aries, degrees, HOURS of UT
//                     after the 0h UT whose Julian date is JD0
//   deltat JD         delta T = TT - UT, seconds, that the almanac takes at
//                     the Julian date JD (UT), for the reference tables of
//                     the almanac's accuracy (tools/ephemeris)
//
// Numbers are written with 17 significant digits (they read back exactly).
// A line that is neither gets "error" and the next line is read.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "eventmath/RiseSetEvents.h"
#include "starup/DeltaT.h"
#include "starup/SiderealTime.h"

int main() {
  using namespace sextavo;
  Almanac almanac;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string what;
    in >> what;
    char answer[160];
    if (int year = 0; what == "place" && in >> year) {
      double jd = 0;
      if (!(in >> jd)) {
        std::cout << "error" << std::endl;
        continue;
      }
      const BodyPlaceAt placeAt = PositionsOnlyQueries(almanac, static_cast<std::int16_t>(year));
      const BodyPlace sun = placeAt(kSun, jd);
      const BodyPlace moon = placeAt(kMoon, jd);
      std::snprintf(answer, sizeof answer, "%.17g %.17g %.17g %.17g", sun.shaDegrees,
                    sun.declinationDegrees, moon.shaDegrees, moon.declinationDegrees);
    } else if (double jd0 = 0, hours = 0; what == "aries" && in >> jd0 >> hours) {
      std::snprintf(answer, sizeof answer, "%.17g", GreenwichHourAngleOfAries(jd0, hours));
    } else if (double jd = 0; what == "deltat" && in >> jd) {
      std::snprintf(answer, sizeof answer, "%.17g", DeltaTSeconds(jd));
    } else {
      std::snprintf(answer, sizeof answer, "error");
    }
    std::cout << answer << std::endl;
  }
  return 0;
}
