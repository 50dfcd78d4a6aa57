#include <gtest/gtest.h>

#include "AlmanacTestSupport.h"

namespace sextavo {
namespace {

constexpr double kJulianDay = 2460391.0;  // 2024-03-21 12h UT
constexpr double kLaterJulianDay = 2460400.25;

void ExpectSameTables(const Almanac& a, const Almanac& b) {
  EXPECT_EQ(a.bodies.sha, b.bodies.sha);
  EXPECT_EQ(a.bodies.declination, b.bodies.declination);
  EXPECT_EQ(a.bodies.catalogueNumber, b.bodies.catalogueNumber);
  EXPECT_EQ(a.bodies.name, b.bodies.name);
  EXPECT_EQ(a.planetDistance, b.planetDistance);
}

void ExpectSameSunAndMoonScalars(const Almanac& a, const Almanac& b) {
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
  ExpectSameTables(first, a.almanac);
  ExpectSameSunAndMoonScalars(first, a.almanac);
  EXPECT_EQ(first.equationOfTime, a.almanac.equationOfTime);
}

TEST(AlmanacQuery, FirstQueryAsAnEventPassGivesPositionsOnly) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024, 1, 0);
  const Almanac& m = a.almanac;
  EXPECT_NE(m.bodies.sha[kSun], 0);
  EXPECT_NE(m.bodies.declination[kSun], 0);
  EXPECT_NE(m.bodies.sha[kMoon], 0);
  EXPECT_NE(m.bodies.declination[kMoon], 0);
  EXPECT_EQ(m.bodies.name[kSun], "SUN");
  EXPECT_EQ(m.sunDistance, 0);
  EXPECT_EQ(m.sunSemidiameter, 0);
  EXPECT_EQ(m.moonHorizontalParallax, 0);
  EXPECT_EQ(m.moonIlluminatedPercent, 0);
  EXPECT_EQ(m.bodies.name[kMoon], "");
  EXPECT_EQ(m.bodies.catalogueNumber[kMoon], 0);
  EXPECT_EQ(m.bodies.sha[kMercury], 0) << "no planets";
  EXPECT_EQ(m.bodies.sha[1], 0) << "no stars";
}

// An event pass at another instant moves only the Sun's and the Moon's SHA
// and declination.
TEST(AlmanacQuery, EventPassLeavesEverythingButTheTwoPositionsAlone) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  const Almanac full = a.almanac;
  a.query(kLaterJulianDay, 2024, 1, 0);
  const Almanac& event = a.almanac;

  ExpectSameSunAndMoonScalars(full, event);
  EXPECT_EQ(full.planetDistance, event.planetDistance);
  for (int slot = 0; slot < kBodySlots; ++slot) {
    EXPECT_EQ(full.bodies.catalogueNumber[slot], event.bodies.catalogueNumber[slot]) << slot;
    EXPECT_EQ(full.bodies.name[slot], event.bodies.name[slot]) << slot;
    if (slot == kSun || slot == kMoon) {
      EXPECT_NE(full.bodies.sha[slot], event.bodies.sha[slot]) << slot;
      EXPECT_NE(full.bodies.declination[slot], event.bodies.declination[slot]) << slot;
    } else {
      EXPECT_EQ(full.bodies.sha[slot], event.bodies.sha[slot]) << slot;
      EXPECT_EQ(full.bodies.declination[slot], event.bodies.declination[slot]) << slot;
    }
  }
}

TEST(AlmanacQuery, SunAndMoonOnlyLeavesStarsPlanetsAndDistancesAlone) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  const Almanac full = a.almanac;
  a.query(kLaterJulianDay, 2024, 0, 1);
  const Almanac& sunAndMoon = a.almanac;

  EXPECT_EQ(full.planetDistance, sunAndMoon.planetDistance);
  for (int slot = 1; slot <= kSaturn; ++slot) {
    EXPECT_EQ(full.bodies.sha[slot], sunAndMoon.bodies.sha[slot]) << slot;
    EXPECT_EQ(full.bodies.declination[slot], sunAndMoon.bodies.declination[slot]) << slot;
    EXPECT_EQ(full.bodies.name[slot], sunAndMoon.bodies.name[slot]) << slot;
  }
  EXPECT_EQ(full.bodies.sha[kStarUpdateSlot], sunAndMoon.bodies.sha[kStarUpdateSlot]);
  // The Sun and the Moon are computed in full for the new instant.
  EXPECT_NE(full.sunDistance, sunAndMoon.sunDistance);
  EXPECT_NE(full.moonHorizontalParallax, sunAndMoon.moonHorizontalParallax);
  EXPECT_NE(full.bodies.sha[kMoon], sunAndMoon.bodies.sha[kMoon]);
  EXPECT_EQ(sunAndMoon.bodies.name[kMoon], "MOON");
  EXPECT_EQ(sunAndMoon.bodies.catalogueNumber[kMoon], 2006);
}

TEST(AlmanacQuery, PreparesTheTablesOnlyWhenAskedAndNamesSlot197) {
  Almanac almanac;
  double jd = kJulianDay;
  std::int16_t year = 2024, eventPass = 0, sunAndMoonOnly = 1, prepared = 0;
  almanac.bodies.sha[kExternalAlmanacBody] = 123;  // left from before the run
  almanac.planetDistance[2] = 0.5f;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(almanac.bodies.sha[kExternalAlmanacBody], 0);
  EXPECT_EQ(almanac.bodies.declination[kExternalAlmanacBody], 0);
  EXPECT_EQ(almanac.bodies.name[kExternalAlmanacBody], "Almanac Entry");
  EXPECT_EQ(almanac.planetDistance[2], 0);

  // Prepared: values another step stored in slot 197 stay.
  almanac.bodies.sha[kExternalAlmanacBody] = 45.5;
  almanac.bodies.name[kExternalAlmanacBody] = "";
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(almanac.bodies.sha[kExternalAlmanacBody], 45.5);
  EXPECT_EQ(almanac.bodies.name[kExternalAlmanacBody], "Almanac Entry");

  // Any value but 1 counts as unprepared; a flag of 2 counts as off.
  prepared = 2;
  eventPass = 2;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(almanac.bodies.sha[kExternalAlmanacBody], 0);
  EXPECT_NE(almanac.sunDistance, 0) << "event pass 2 is off: the distance is computed";
}

TEST(AlmanacQuery, StoresCenturiesFromJ2000WithoutTheOffset) {
  testing::AlmanacInScratchDirectory a;
  a.query(2451545.0 + 36525.0 / 4, 2025, 1, 0);
  EXPECT_DOUBLE_EQ(a.almanac.centuriesFromJ2000, 0.25);
}

}  // namespace
}  // namespace sextavo
