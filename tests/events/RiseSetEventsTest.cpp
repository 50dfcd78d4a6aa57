#include <gtest/gtest.h>

#include "EventsTestSupport.h"
#include "core/Angles.h"
#include "eventmath/MoonPhase.h"

namespace sextavo {
namespace {

TEST(MoonPhaseWord, WaxingBelowOneEightyDegrees) {
  const struct {
    double elongation;  // degrees
    const char* word;
  } cases[] = {
      {179.9, "waxing"}, {180.0, "waning"}, {0, "waxing"},   {90, "waxing"},
      {270, "waning"},   {-10, "waning"},   {370, "waxing"}, {-190, "waxing"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoonPhaseWord(static_cast<float>(Radians(c.elongation))), c.word) << c.elongation;
  }
}

// The events ask the almanac for positions only: EventPass is 1 while they
// run (the queries leave the Sun's distance of the moment alone, which only
// such a query does) and 0 afterwards, and the Moon's illumination shown is
// that of the query at the given moment.
TEST(RiseSetEvents, PositionsOnlyQueriesLeaveTheMomentsIllumination) {
  testing::EventsNavigator n;
  n.at(3, 7, 2024, 10.5, 50, 4);
  const Almanac moment = n.navigator.almanac;
  const RiseSetEvents e = n.events();
  const Almanac& after = n.navigator.almanac;
  EXPECT_EQ(n.navigator.eventPass, 0);
  EXPECT_EQ(n.navigator.sunAndMoonOnly, 1);
  EXPECT_EQ(after.results.sunDistanceAu, moment.results.sunDistanceAu);
  EXPECT_EQ(after.results.moonIlluminatedPercent, moment.results.moonIlluminatedPercent);
  EXPECT_EQ(after.results.moonSunElongationRadians, moment.results.moonSunElongationRadians);
  EXPECT_EQ(after.results.moonHorizontalParallaxDegrees,
            moment.results.moonHorizontalParallaxDegrees);
  EXPECT_NE(after.results.bodies.shaDegrees[kMoon], moment.results.bodies.shaDegrees[kMoon])
      << "the events asked other instants";
  EXPECT_EQ(e.illuminatedPercent, moment.results.moonIlluminatedPercent);
  EXPECT_EQ(e.phaseWord, MoonPhaseWord(moment.results.moonSunElongationRadians));
}

// The flag tells whether any of the ten events is missing that day.
TEST(RiseSetEvents, NotExistFlagForAnyMissingEvent) {
  const struct {
    const char* what;
    std::int16_t month, day, year;
    double latitude, longitude;
    std::int16_t flag;
  } cases[] = {
      {"Tokyo in April, every event", 4, 10, 2025, 35.7, -139.7, 0},
      {"New York without a moonrise", 11, 23, 2024, 40.7, 74, 1},
      {"New York without a moonset", 11, 9, 2024, 40.7, 74, 1},
      {"Iceland with the Moon always up", 3, 7, 2025, 65, 20, 1},
      {"Iceland with the Moon never up", 3, 22, 2025, 65, 20, 1},
      {"English Channel at midsummer, no astronomical night", 6, 21, 2024, 50, 4, 1},
  };
  for (const auto& c : cases) {
    testing::EventsNavigator n;
    n.at(c.month, c.day, c.year, 12, c.latitude, c.longitude);
    EXPECT_EQ(n.events().notExistFlag, c.flag) << c.what;
  }
}

}  // namespace
}  // namespace sextavo
