#include <gtest/gtest.h>

#include "AlmanacTestSupport.h"

namespace sextavo {
namespace {

constexpr double kJulianDay = 2460391.0;  // 2024-03-21 12h UT
constexpr double kLaterJulianDay = 2460400.25;

void ExpectSameTables(const AlmanacResults& a, const AlmanacResults& b) {
  EXPECT_EQ(a.bodies.sha, b.bodies.sha);
  EXPECT_EQ(a.bodies.declination, b.bodies.declination);
  EXPECT_EQ(a.bodies.catalogueNumber, b.bodies.catalogueNumber);
  EXPECT_EQ(a.bodies.name, b.bodies.name);
  EXPECT_EQ(a.planetDistance, b.planetDistance);
  EXPECT_EQ(a.planetHeliocentricDistance, b.planetHeliocentricDistance);
  EXPECT_EQ(a.planetPhaseAngle, b.planetPhaseAngle);
  EXPECT_EQ(a.planetMagnitude, b.planetMagnitude);
}

void ExpectSameSunAndMoonScalars(const AlmanacResults& a, const AlmanacResults& b) {
  EXPECT_EQ(a.sunSemidiameter, b.sunSemidiameter);
  EXPECT_EQ(a.sunDistance, b.sunDistance);
  EXPECT_EQ(a.moonSemidiameter, b.moonSemidiameter);
  EXPECT_EQ(a.moonHorizontalParallax, b.moonHorizontalParallax);
  EXPECT_EQ(a.moonIlluminatedPercent, b.moonIlluminatedPercent);
  EXPECT_EQ(a.moonSunElongation, b.moonSunElongation);
}

TEST(AlmanacQuery, TwoFullQueriesForOneInstantGiveIdenticalTables) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  const Almanac first = a.almanac;
  a.query(kLaterJulianDay, 2024);  // something else in between
  a.query(kJulianDay, 2024);
  ExpectSameTables(first.results, a.almanac.results);
  ExpectSameSunAndMoonScalars(first.results, a.almanac.results);
  EXPECT_EQ(first.results.equationOfTime, a.almanac.results.equationOfTime);
}

TEST(AlmanacQuery, FirstQueryAsAnEventPassGivesPositionsOnly) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024, 1, 0);
  const Almanac& m = a.almanac;
  EXPECT_NE(m.results.bodies.sha[kSun], 0);
  EXPECT_NE(m.results.bodies.declination[kSun], 0);
  EXPECT_NE(m.results.bodies.sha[kMoon], 0);
  EXPECT_NE(m.results.bodies.declination[kMoon], 0);
  EXPECT_EQ(m.results.bodies.name[kSun], "SUN");
  EXPECT_EQ(m.results.sunDistance, 0);
  EXPECT_EQ(m.results.sunSemidiameter, 0);
  EXPECT_EQ(m.results.moonHorizontalParallax, 0);
  EXPECT_EQ(m.results.moonIlluminatedPercent, 0);
  EXPECT_EQ(m.results.bodies.name[kMoon], "");
  EXPECT_EQ(m.results.bodies.catalogueNumber[kMoon], 0);
  EXPECT_EQ(m.results.bodies.sha[kMercury], 0) << "no planets";
  EXPECT_EQ(m.results.bodies.sha[1], 0) << "no stars";
}

// An event pass at another instant moves only the Sun's and the Moon's SHA
// and declination.
TEST(AlmanacQuery, EventPassLeavesEverythingButTheTwoPositionsAlone) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  const Almanac full = a.almanac;
  a.query(kLaterJulianDay, 2024, 1, 0);
  const Almanac& event = a.almanac;

  ExpectSameSunAndMoonScalars(full.results, event.results);
  EXPECT_EQ(full.results.planetDistance, event.results.planetDistance);
  EXPECT_EQ(full.results.planetMagnitude, event.results.planetMagnitude);
  for (int slot = 0; slot < kBodySlots; ++slot) {
    EXPECT_EQ(full.results.bodies.catalogueNumber[slot], event.results.bodies.catalogueNumber[slot])
        << slot;
    EXPECT_EQ(full.results.bodies.name[slot], event.results.bodies.name[slot]) << slot;
    if (slot == kSun || slot == kMoon) {
      EXPECT_NE(full.results.bodies.sha[slot], event.results.bodies.sha[slot]) << slot;
      EXPECT_NE(full.results.bodies.declination[slot], event.results.bodies.declination[slot])
          << slot;
    } else {
      EXPECT_EQ(full.results.bodies.sha[slot], event.results.bodies.sha[slot]) << slot;
      EXPECT_EQ(full.results.bodies.declination[slot], event.results.bodies.declination[slot])
          << slot;
    }
  }
}

TEST(AlmanacQuery, SunAndMoonOnlyLeavesStarsPlanetsAndDistancesAlone) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  const Almanac full = a.almanac;
  a.query(kLaterJulianDay, 2024, 0, 1);
  const Almanac& sunAndMoon = a.almanac;

  EXPECT_EQ(full.results.planetDistance, sunAndMoon.results.planetDistance);
  EXPECT_EQ(full.results.planetPhaseAngle, sunAndMoon.results.planetPhaseAngle);
  EXPECT_EQ(full.results.planetMagnitude, sunAndMoon.results.planetMagnitude);
  for (int slot = 1; slot <= kSaturn; ++slot) {
    EXPECT_EQ(full.results.bodies.sha[slot], sunAndMoon.results.bodies.sha[slot]) << slot;
    EXPECT_EQ(full.results.bodies.declination[slot], sunAndMoon.results.bodies.declination[slot])
        << slot;
    EXPECT_EQ(full.results.bodies.name[slot], sunAndMoon.results.bodies.name[slot]) << slot;
  }
  EXPECT_EQ(full.results.bodies.sha[kStarUpdateSlot],
            sunAndMoon.results.bodies.sha[kStarUpdateSlot]);
  // The Sun and the Moon are computed in full for the new instant.
  EXPECT_NE(full.results.sunDistance, sunAndMoon.results.sunDistance);
  EXPECT_NE(full.results.moonHorizontalParallax, sunAndMoon.results.moonHorizontalParallax);
  EXPECT_NE(full.results.bodies.sha[kMoon], sunAndMoon.results.bodies.sha[kMoon]);
  EXPECT_EQ(sunAndMoon.results.bodies.name[kMoon], "MOON");
  EXPECT_EQ(sunAndMoon.results.bodies.catalogueNumber[kMoon], 2006);
}

TEST(AlmanacQuery, PreparesTheTablesOnlyWhenAskedAndNamesSlot197) {
  Almanac almanac;
  double jd = kJulianDay;
  std::int16_t year = 2024, eventPass = 0, sunAndMoonOnly = 1, prepared = 0;
  almanac.results.bodies.sha[kExternalAlmanacBody] = 123;  // left from before the run
  almanac.results.planetDistance[2] = 0.5f;
  almanac.results.planetMagnitude[2] = 1.5;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(almanac.results.planetMagnitude[2], 0);
  EXPECT_EQ(almanac.results.bodies.sha[kExternalAlmanacBody], 0);
  EXPECT_EQ(almanac.results.bodies.declination[kExternalAlmanacBody], 0);
  EXPECT_EQ(almanac.results.bodies.name[kExternalAlmanacBody], "Almanac Entry");
  EXPECT_EQ(almanac.results.planetDistance[2], 0);

  // Prepared: values another step stored in slot 197 stay.
  almanac.results.bodies.sha[kExternalAlmanacBody] = 45.5;
  almanac.results.bodies.name[kExternalAlmanacBody] = "";
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(almanac.results.bodies.sha[kExternalAlmanacBody], 45.5);
  EXPECT_EQ(almanac.results.bodies.name[kExternalAlmanacBody], "Almanac Entry");

  // Any value but 1 counts as unprepared; a flag of 2 counts as off.
  prepared = 2;
  eventPass = 2;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(almanac.results.bodies.sha[kExternalAlmanacBody], 0);
  EXPECT_NE(almanac.results.sunDistance, 0) << "event pass 2 is off: the distance is computed";
}

// The program's flags choose the scope: the event pass before the Sun and
// Moon only, and any value but 1 as off.
TEST(AlmanacQuery, FlagsAskWhatTheScopedQueryGives) {
  const struct {
    std::int16_t eventPass, sunAndMoonOnly;
    QueryScope scope;
  } cases[] = {{0, 0, QueryScope::kFull},       {2, -1, QueryScope::kFull},
               {0, 1, QueryScope::kSunAndMoon}, {2, 1, QueryScope::kSunAndMoon},
               {1, 0, QueryScope::kEventPass},  {1, 1, QueryScope::kEventPass}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.eventPass << " " << c.sunAndMoonOnly);
    testing::AlmanacInScratchDirectory flags, scoped;
    // A full query a year before, so that every scope leaves something of it.
    flags.query(kJulianDay - 365, 2023);
    scoped.query(kJulianDay - 365, 2023);
    flags.query(kJulianDay, 2024, c.eventPass, c.sunAndMoonOnly);
    QueryAlmanac(kJulianDay, 2024, c.scope, scoped.almanac);
    ExpectSameTables(flags.almanac.results, scoped.almanac.results);
    ExpectSameSunAndMoonScalars(flags.almanac.results, scoped.almanac.results);
    EXPECT_EQ(flags.almanac.results.equationOfTime, scoped.almanac.results.equationOfTime);
  }
}

// 2025 January 1, 0h UT: delta T 69.17 s by the forecast from its value of
// 2023 (the IERS observed 69.2 s then), so the centuries run on TT.
TEST(AlmanacQuery, StoresCenturiesOfDynamicalTimeAndDeltaT) {
  constexpr double kJanuary2025 = 2460676.5;
  constexpr double kDeltaTNear2025 = 69.2, kObservedSpread = 0.1;  // seconds
  testing::AlmanacInScratchDirectory a;
  a.query(kJanuary2025, 2025, 1, 0);
  EXPECT_NEAR(a.almanac.results.deltaTSeconds, kDeltaTNear2025, kObservedSpread);
  EXPECT_NEAR(a.almanac.results.centuriesFromJ2000,
              (kJanuary2025 + kDeltaTNear2025 / 86400 - 2451545.0) / 36525,
              kObservedSpread / 86400 / 36525);
}

}  // namespace
}  // namespace sextavo
