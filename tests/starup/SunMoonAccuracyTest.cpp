#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AlmanacTestSupport.h"
#include "shell/Angles.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

// Limits of the almanac's own theory against a modern ephemeris: the fixed
// 0.0007-day offset for dynamical time, the 50-term solar series, and a Moon
// on UT without nutation from a truncated series. Arcminutes; hour-angle
// differences are taken on the sky (times cos dec).
constexpr double kSunShaArcmin = 0.12;
constexpr double kSunDeclinationArcmin = 0.06;
constexpr double kMoonShaArcmin = 1.2;
// The Moon's declination runs up to 0.28' a minute when it crosses the
// equator near a major lunar standstill (2025, 2043); there the minute or two
// by which the Moon's time and its arguments trail dynamical time reach
// this bound.
constexpr double kMoonDeclinationArcmin = 0.45;
constexpr double kAriesArcmin = 0.01;
// The 50-term solar series is good to about 5e-6 au in the radius vector.
constexpr double kSunDistanceAu = 1e-5;
// The Moon's parallax series: a tenth of an arcminute, the printed almanac's
// step for HP.
constexpr double kMoonParallaxArcmin = 0.1;
// The illuminated fraction comes from an approximate phase angle and is then
// truncated to a whole percent.
constexpr double kMoonIlluminatedPercent = 2;

// One line of the reference file written by tools/make_sun_moon_reference.py.
struct ReferenceInstant {
  double midnightJulianDay = 0;
  double utHours = 0;
  double sunSha = 0, sunDeclination = 0;
  double moonSha = 0, moonDeclination = 0;
  double greenwichMeanSiderealTime = 0;  // degrees
  double sunDistance = 0;                // au
  double moonHorizontalParallax = 0;     // degrees
  double moonIlluminatedPercent = 0;     // not truncated
};

std::vector<ReferenceInstant> ReadReference() {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "fixtures" / "sun_moon_reference.csv";
  std::ifstream file(path);
  std::vector<ReferenceInstant> instants;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    for (char& c : line) c = c == ',' ? ' ' : c;
    std::istringstream fields(line);
    ReferenceInstant r;
    fields >> r.midnightJulianDay >> r.utHours >> r.sunSha >> r.sunDeclination >> r.moonSha >>
        r.moonDeclination >> r.greenwichMeanSiderealTime >> r.sunDistance >>
        r.moonHorizontalParallax >> r.moonIlluminatedPercent;
    if (fields) instants.push_back(r);
  }
  return instants;
}

// The largest difference of one quantity and the instant where it occurred.
struct Worst {
  double arcmin = 0;  // or the unit of the quantity
  double julianDay = 0;
  void take(double difference, double jd) {
    if (std::fabs(difference) > std::fabs(arcmin)) {
      arcmin = difference;
      julianDay = jd;
    }
  }
};

TEST(SunMoonAccuracy, AgreesWithModernEphemerisWithinTheTheorysLimits) {
  const std::vector<ReferenceInstant> reference = ReadReference();
  ASSERT_GE(reference.size(), 50u) << "reference file missing or short";

  Worst sunSha, sunDeclination, moonSha, moonDeclination, aries;
  Worst sunDistance, moonParallax, moonIlluminated;
  for (const ReferenceInstant& r : reference) {
    testing::AlmanacInScratchDirectory a;
    const double jd = r.midnightJulianDay + r.utHours / 24;
    a.query(jd, 2000, /*eventPass=*/0, /*sunAndMoonOnly=*/1);
    const BodyTable& b = a.almanac.bodies;

    const double dSunSha =
        testing::AngleDifferenceArcmin(b.sha[kSun], r.sunSha) * std::cos(Radians(r.sunDeclination));
    const double dSunDec = (b.declination[kSun] - r.sunDeclination) * 60;
    const double dMoonSha = testing::AngleDifferenceArcmin(b.sha[kMoon], r.moonSha) *
                            std::cos(Radians(r.moonDeclination));
    const double dMoonDec = (b.declination[kMoon] - r.moonDeclination) * 60;
    const double dAries = testing::AngleDifferenceArcmin(
        GreenwichHourAngleOfAries(r.midnightJulianDay, r.utHours), r.greenwichMeanSiderealTime);

    const double dSunDistance = a.almanac.sunDistance - r.sunDistance;
    const double dMoonParallax = (a.almanac.moonHorizontalParallax - r.moonHorizontalParallax) * 60;
    const double dIlluminated = a.almanac.moonIlluminatedPercent - r.moonIlluminatedPercent;

    EXPECT_LE(std::fabs(dSunDistance), kSunDistanceAu) << "Sun distance at JD " << jd;
    EXPECT_LE(std::fabs(dMoonParallax), kMoonParallaxArcmin) << "Moon parallax at JD " << jd;
    EXPECT_LE(std::fabs(dIlluminated), kMoonIlluminatedPercent) << "Moon illuminated at JD " << jd;
    EXPECT_LE(std::fabs(dSunSha), kSunShaArcmin) << "Sun SHA at JD " << jd;
    EXPECT_LE(std::fabs(dSunDec), kSunDeclinationArcmin) << "Sun declination at JD " << jd;
    EXPECT_LE(std::fabs(dMoonSha), kMoonShaArcmin) << "Moon SHA at JD " << jd;
    EXPECT_LE(std::fabs(dMoonDec), kMoonDeclinationArcmin) << "Moon declination at JD " << jd;
    EXPECT_LE(std::fabs(dAries), kAriesArcmin) << "GHA Aries at JD " << jd;

    sunSha.take(dSunSha, jd);
    sunDeclination.take(dSunDec, jd);
    moonSha.take(dMoonSha, jd);
    moonDeclination.take(dMoonDec, jd);
    aries.take(dAries, jd);
    sunDistance.take(dSunDistance, jd);
    moonParallax.take(dMoonParallax, jd);
    moonIlluminated.take(dIlluminated, jd);
  }

  std::printf("Largest differences from the reference, arcminutes unless said (%zu instants):\n",
              reference.size());
  const struct {
    const char* what;
    const Worst& worst;
  } lines[] = {{"Sun SHA x cos dec", sunSha},
               {"Sun declination", sunDeclination},
               {"Moon SHA x cos dec", moonSha},
               {"Moon declination", moonDeclination},
               {"GHA Aries", aries},
               {"Sun distance, au", sunDistance},
               {"Moon HP", moonParallax},
               {"Moon illum., %", moonIlluminated}};
  for (const auto& line : lines) {
    std::printf("  %-20s %+10.6f  at JD %.5f\n", line.what, line.worst.arcmin,
                line.worst.julianDay);
  }
}

}  // namespace
}  // namespace sextavo
