// The true places the searches ask are the almanac's own: those of a query
// for the Sun and the Moon in full, bit for bit, with the GHA of Aries of
// the instant.

#include <gtest/gtest.h>

#include <cmath>

#include "core/Angles.h"
#include "eventmath/AlmanacTruePlaces.h"
#include "starup/SiderealTime.h"

namespace sextavo {
namespace {

TEST(AlmanacTruePlaces, AreThoseOfASunAndMoonQuery) {
  Almanac queried;
  // One of each, asked again and again as the searches ask them.
  const TruePlaceAt sunAt = SunTruePlaces(), moonAt = MoonTruePlaces();
  for (double jd :
       {2378496.5, 2451545.0, 2460391.0123, 2461000.9999, 2524593.25, 2405123.77, 2488000.1}) {
    const TruePlace sun = sunAt(jd);
    const TruePlace moon = moonAt(jd);
    QueryAlmanac(jd, 2000, QueryScope::kSunAndMoon, queried);
    const AlmanacResults& r = queried.results;
    const double midnight = std::floor(jd - 0.5) + 0.5;
    const double aries = GreenwichHourAngleOfAries(midnight, (jd - midnight) * 24);
    EXPECT_EQ(GhaAriesAt(jd), aries);
    EXPECT_EQ(sun.ghaDegrees, Normalize360(r.bodies.shaDegrees[kSun] + aries)) << jd;
    EXPECT_EQ(sun.declinationDegrees, r.bodies.declinationDegrees[kSun]) << jd;
    EXPECT_EQ(sun.semidiameterDegrees, Degrees(r.sunSemidiameterRadians)) << jd;
    EXPECT_EQ(sun.horizontalParallaxDegrees, 0);
    EXPECT_EQ(moon.ghaDegrees, Normalize360(r.bodies.shaDegrees[kMoon] + aries)) << jd;
    EXPECT_EQ(moon.declinationDegrees, r.bodies.declinationDegrees[kMoon]) << jd;
    EXPECT_EQ(moon.horizontalParallaxDegrees, r.moonHorizontalParallaxDegrees) << jd;
    EXPECT_EQ(moon.semidiameterDegrees, r.moonSemidiameterDegrees) << jd;
  }
}

}  // namespace
}  // namespace sextavo
