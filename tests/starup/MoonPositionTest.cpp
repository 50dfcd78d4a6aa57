/*
 * Checks the Moon's phase, parallax, semidiameter, hour angle and declination as one query leaves
 * them in the almanac's results. Another query writes those results anew, so each test reads them
 * straight after its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AlmanacTestSupport.h"

namespace sextavo {
namespace {

// Instants of the Moon's phases, 2024 January (UT).
TEST(Moon, IlluminatedPercentAtThePhases) {
  const struct {
    const char* phase;
    double julianDay;
    float lowest, highest;  // whole percent
  } cases[] = {
      {"new Moon 2024-01-11 11:57", 2460320.997916667, 0, 0},
      {"first quarter 2024-01-18 03:53", 2460327.6618055557, 48, 52},
      {"full Moon 2024-01-25 17:54", 2460335.245833333, 99, 100},
  };
  for (const auto& c : cases) {
    testing::AlmanacInScratchDirectory a;
    a.query(c.julianDay, 2024, 0, 1);
    EXPECT_GE(a.almanac.results.moonIlluminatedPercent, c.lowest) << c.phase;
    EXPECT_LE(a.almanac.results.moonIlluminatedPercent, c.highest) << c.phase;
    EXPECT_EQ(a.almanac.results.moonIlluminatedPercent,
              std::floor(a.almanac.results.moonIlluminatedPercent))
        << "a whole percent, " << c.phase;
  }
}

// Hour by hour through a month near the major lunar standstill of 2025, when
// the Moon's declination reaches its largest.
TEST(Moon, ParallaxSemidiameterAndDeclinationStayInTheirRanges) {
  testing::AlmanacInScratchDirectory a;
  double largestDeclination = 0;
  // Thirty days exceed the Moon's circuit of about 27.3 days, so the northern and the southern
  // extreme of declination are both sampled.
  for (double jd = 2460676.5; jd < 2460676.5 + 30; jd += 1.0 / 24) {
    a.query(jd, 2025, 0, 1);
    const Almanac& m = a.almanac;
    // This allows 0.8707 to 1.0307 degrees, about 52.2' to 61.8'.
    EXPECT_NEAR(m.results.moonHorizontalParallaxDegrees, 0.950724, 0.08) << jd;
    EXPECT_FLOAT_EQ(m.results.moonSemidiameterDegrees,
                    0.272476f * m.results.moonHorizontalParallaxDegrees)
        << jd;
    // The range is open at 0 and closed at 360, so a direction of zero has to come out as 360.
    EXPECT_GT(m.results.bodies.shaDegrees[kMoon], 0) << jd;
    EXPECT_LE(m.results.bodies.shaDegrees[kMoon], 360) << jd;
    largestDeclination =
        std::max(largestDeclination, std::fabs(m.results.bodies.declinationDegrees[kMoon]));
  }
  // The upper bound catches an excess; the lower one shows that the standstill's extreme was
  // reached.
  EXPECT_LE(largestDeclination, 29.0);
  EXPECT_GT(largestDeclination, 28.0);
}

}  // namespace
}  // namespace sextavo
