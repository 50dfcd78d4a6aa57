/*
 * Checks what an almanac query writes and, just as much, what it leaves alone. The scope of a
 * query (full, Sun and Moon, Sun alone, or event pass) decides which parts of the results change,
 * and the rest keeps the values of the query before. Many of the tests therefore run one query,
 * copy the results, run another for a different instant and compare the two. The scope is given
 * either by number flags or by a QueryScope, and one test holds the two ways against each other.
 * Apart from the last test, computed values are compared exactly.
 */
#include <gtest/gtest.h>

#include "AlmanacTestSupport.h"

namespace sextavo {
namespace {

constexpr double kJulianDay = 2460391.0;  // 2024-03-21 12h UT
// 9.25 days after kJulianDay, 2024-03-30 18h UT: far enough for the Sun and the Moon to have
// moved, and still in the year 2024 passed with it.
constexpr double kLaterJulianDay = 2460400.25;

// Compares the tables of all bodies and of the planets element by element, without a tolerance. A
// NaN on both sides would fail too, since it is not equal to itself.
void ExpectSameTables(const AlmanacResults& a, const AlmanacResults& b) {
  EXPECT_EQ(a.bodies.shaDegrees, b.bodies.shaDegrees);
  EXPECT_EQ(a.bodies.declinationDegrees, b.bodies.declinationDegrees);
  EXPECT_EQ(a.bodies.catalogueNumber, b.bodies.catalogueNumber);
  EXPECT_EQ(a.bodies.name, b.bodies.name);
  EXPECT_EQ(a.planetDistanceAu, b.planetDistanceAu);
  EXPECT_EQ(a.planetHeliocentricDistanceAu, b.planetHeliocentricDistanceAu);
  EXPECT_EQ(a.planetPhaseAngleDegrees, b.planetPhaseAngleDegrees);
  EXPECT_EQ(a.planetMagnitude, b.planetMagnitude);
}

// Leaves out the equation of time. Tests that make a claim about it compare it themselves; the
// event pass test uses this helper and says nothing of it.
void ExpectSameSunAndMoonScalars(const AlmanacResults& a, const AlmanacResults& b) {
  EXPECT_EQ(a.sunSemidiameterRadians, b.sunSemidiameterRadians);
  EXPECT_EQ(a.sunDistanceAu, b.sunDistanceAu);
  EXPECT_EQ(a.moonSemidiameterDegrees, b.moonSemidiameterDegrees);
  EXPECT_EQ(a.moonHorizontalParallaxDegrees, b.moonHorizontalParallaxDegrees);
  EXPECT_EQ(a.moonIlluminatedPercent, b.moonIlluminatedPercent);
  EXPECT_EQ(a.moonSunElongationRadians, b.moonSunElongationRadians);
}

TEST(AlmanacQuery, TwoFullQueriesForOneInstantGiveIdenticalTables) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  // A copy, not a reference, because the next two queries write into a.almanac.
  const Almanac first = a.almanac;
  // Without this query the last one could pass by leaving the first results standing instead of
  // computing them again.
  a.query(kLaterJulianDay, 2024);  // something else in between
  a.query(kJulianDay, 2024);
  ExpectSameTables(first.results, a.almanac.results);
  ExpectSameSunAndMoonScalars(first.results, a.almanac.results);
  EXPECT_EQ(first.results.equationOfTimeMinutes, a.almanac.results.equationOfTimeMinutes);
}

TEST(AlmanacQuery, FirstQueryAsAnEventPassGivesPositionsOnly) {
  testing::AlmanacInScratchDirectory a;
  // The last two arguments are the event pass flag and the Sun and Moon only flag. As this is the
  // almanac's first query, whatever the pass does not write is still zero or empty, and the zeros
  // below show what it skips.
  a.query(kJulianDay, 2024, 1, 0);
  const Almanac& m = a.almanac;
  EXPECT_NE(m.results.bodies.shaDegrees[kSun], 0);
  EXPECT_NE(m.results.bodies.declinationDegrees[kSun], 0);
  EXPECT_NE(m.results.bodies.shaDegrees[kMoon], 0);
  EXPECT_NE(m.results.bodies.declinationDegrees[kMoon], 0);
  EXPECT_EQ(m.results.bodies.name[kSun], "SUN");
  EXPECT_EQ(m.results.sunDistanceAu, 0);
  EXPECT_EQ(m.results.sunSemidiameterRadians, 0);
  EXPECT_EQ(m.results.moonHorizontalParallaxDegrees, 0);
  EXPECT_EQ(m.results.moonIlluminatedPercent, 0);
  // The Sun has its name after this pass but the Moon has neither name nor number, so code that
  // shows the Moon's name needs a wider query first.
  EXPECT_EQ(m.results.bodies.name[kMoon], "");
  EXPECT_EQ(m.results.bodies.catalogueNumber[kMoon], 0);
  EXPECT_EQ(m.results.bodies.shaDegrees[kMercury], 0) << "no planets";
  EXPECT_EQ(m.results.bodies.shaDegrees[1], 0) << "no stars";
}

// An event pass at another instant moves only the Sun's and the Moon's SHA
// and declination.
TEST(AlmanacQuery, EventPassLeavesEverythingButTheTwoPositionsAlone) {
  testing::AlmanacInScratchDirectory a;
  a.query(kJulianDay, 2024);
  const Almanac full = a.almanac;
  a.query(kLaterJulianDay, 2024, 1, 0);
  // A reference to the live almanac, while full is a copy made before the second query.
  const Almanac& event = a.almanac;

  // After an event pass the results mix two instants: the two positions belong to the later one,
  // while distances, semidiameters and the Moon's phase values still belong to the full query.
  // Whoever reads them after such a pass must allow for that.
  ExpectSameSunAndMoonScalars(full.results, event.results);
  EXPECT_EQ(full.results.planetDistanceAu, event.results.planetDistanceAu);
  EXPECT_EQ(full.results.planetMagnitude, event.results.planetMagnitude);
  for (int slot = 0; slot < kBodySlots; ++slot) {
    EXPECT_EQ(full.results.bodies.catalogueNumber[slot], event.results.bodies.catalogueNumber[slot])
        << slot;
    EXPECT_EQ(full.results.bodies.name[slot], event.results.bodies.name[slot]) << slot;
    // Demanding a change here proves that the second query really ran; otherwise a pass that did
    // nothing would satisfy the rest of the loop.
    if (slot == kSun || slot == kMoon) {
      EXPECT_NE(full.results.bodies.shaDegrees[slot], event.results.bodies.shaDegrees[slot])
          << slot;
      EXPECT_NE(full.results.bodies.declinationDegrees[slot],
                event.results.bodies.declinationDegrees[slot])
          << slot;
    } else {
      EXPECT_EQ(full.results.bodies.shaDegrees[slot], event.results.bodies.shaDegrees[slot])
          << slot;
      EXPECT_EQ(full.results.bodies.declinationDegrees[slot],
                event.results.bodies.declinationDegrees[slot])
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

  EXPECT_EQ(full.results.planetDistanceAu, sunAndMoon.results.planetDistanceAu);
  EXPECT_EQ(full.results.planetPhaseAngleDegrees, sunAndMoon.results.planetPhaseAngleDegrees);
  EXPECT_EQ(full.results.planetMagnitude, sunAndMoon.results.planetMagnitude);
  // These slots hold the stars and then the planets up to Saturn. The loop ends there because the
  // Moon, which comes next, must change.
  for (int slot = 1; slot <= kSaturn; ++slot) {
    EXPECT_EQ(full.results.bodies.shaDegrees[slot], sunAndMoon.results.bodies.shaDegrees[slot])
        << slot;
    EXPECT_EQ(full.results.bodies.declinationDegrees[slot],
              sunAndMoon.results.bodies.declinationDegrees[slot])
        << slot;
    EXPECT_EQ(full.results.bodies.name[slot], sunAndMoon.results.bodies.name[slot]) << slot;
  }
  EXPECT_EQ(full.results.bodies.shaDegrees[kStarUpdateSlot],
            sunAndMoon.results.bodies.shaDegrees[kStarUpdateSlot]);
  // The Sun and the Moon are computed in full for the new instant.
  EXPECT_NE(full.results.sunDistanceAu, sunAndMoon.results.sunDistanceAu);
  EXPECT_NE(full.results.moonHorizontalParallaxDegrees,
            sunAndMoon.results.moonHorizontalParallaxDegrees);
  EXPECT_NE(full.results.bodies.shaDegrees[kMoon], sunAndMoon.results.bodies.shaDegrees[kMoon]);
  EXPECT_EQ(sunAndMoon.results.bodies.name[kMoon], "MOON");
  EXPECT_EQ(sunAndMoon.results.bodies.catalogueNumber[kMoon], 2006);
}

TEST(AlmanacQuery, PreparesTheTablesOnlyWhenAskedAndNamesSlot197) {
  Almanac almanac;
  double jd = kJulianDay;
  // prepared goes in as 0 and comes back as 1, so the caller has to keep the variable from one
  // query to the next.
  std::int16_t year = 2024, eventPass = 0, sunAndMoonOnly = 1, prepared = 0;
  // These three leftovers lie in parts that a Sun and Moon query does not compute, so finding them
  // zero afterwards shows that the preparation cleared them.
  almanac.results.bodies.shaDegrees[kExternalAlmanacBody] = 123;  // left from before the run
  almanac.results.planetDistanceAu[2] = 0.5f;
  almanac.results.planetMagnitude[2] = 1.5;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(almanac.results.planetMagnitude[2], 0);
  EXPECT_EQ(almanac.results.bodies.shaDegrees[kExternalAlmanacBody], 0);
  EXPECT_EQ(almanac.results.bodies.declinationDegrees[kExternalAlmanacBody], 0);
  EXPECT_EQ(almanac.results.bodies.name[kExternalAlmanacBody], "Almanac Entry");
  EXPECT_EQ(almanac.results.planetDistanceAu[2], 0);

  // Prepared: values another step stored in slot 197 stay.
  almanac.results.bodies.shaDegrees[kExternalAlmanacBody] = 45.5;
  almanac.results.bodies.name[kExternalAlmanacBody] = "";
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(almanac.results.bodies.shaDegrees[kExternalAlmanacBody], 45.5);
  // The name is written again although the tables were already prepared, while the SHA stored
  // beside it stays. A step that fills slot 197 can keep its position there, but not a name of its
  // own.
  EXPECT_EQ(almanac.results.bodies.name[kExternalAlmanacBody], "Almanac Entry");

  // Any value but 1 counts as unprepared; a flag of 2 counts as off.
  prepared = 2;
  eventPass = 2;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_EQ(prepared, 1);
  // The 45.5 stored above is gone, so the value 2 made the query prepare the tables again.
  EXPECT_EQ(almanac.results.bodies.shaDegrees[kExternalAlmanacBody], 0);
  EXPECT_NE(almanac.results.sunDistanceAu, 0) << "event pass 2 is off: the distance is computed";
}

// The program's flags choose the scope: the event pass before the Sun and
// Moon only, and any value but 1 as off.
TEST(AlmanacQuery, FlagsAskWhatTheScopedQueryGives) {
  // The pair 2, 1 shows why the flags are compared with 1 and not with zero: a test for nonzero
  // would choose the event pass, but 2 is off and the second flag decides. In the pair 1, 1 both
  // are on and the event pass wins.
  const struct {
    std::int16_t eventPass, sunAndMoonOnly;
    QueryScope scope;
  } cases[] = {{0, 0, QueryScope::kFull},       {2, -1, QueryScope::kFull},
               {0, 1, QueryScope::kSunAndMoon}, {2, 1, QueryScope::kSunAndMoon},
               {1, 0, QueryScope::kEventPass},  {1, 1, QueryScope::kEventPass}};
  for (const auto& c : cases) {
    // Adds the flag pair to failures raised inside the two helpers, whose own lines do not tell
    // the case. The leading colons are needed because plain testing inside sextavo means
    // sextavo::testing.
    SCOPED_TRACE(::testing::Message() << c.eventPass << " " << c.sunAndMoonOnly);
    testing::AlmanacInScratchDirectory flags, scoped;
    // A full query a year before, so that every scope leaves something of it.
    flags.query(kJulianDay - 365, 2023);
    // 365 days before 2024-03-21 is 2023-03-22, as 29 February lies between, so the year 2023 fits
    // the day.
    scoped.query(kJulianDay - 365, 2023);
    flags.query(kJulianDay, 2024, c.eventPass, c.sunAndMoonOnly);
    QueryAlmanac(kJulianDay, 2024, c.scope, scoped.almanac);
    ExpectSameTables(flags.almanac.results, scoped.almanac.results);
    ExpectSameSunAndMoonScalars(flags.almanac.results, scoped.almanac.results);
    EXPECT_EQ(flags.almanac.results.equationOfTimeMinutes,
              scoped.almanac.results.equationOfTimeMinutes);
  }
}

// A query of the Sun alone gives the Sun as a query of the Sun and the
// Moon does, bit for bit, and leaves the Moon as the query before left it.
TEST(AlmanacQuery, TheSunAloneIsTheSunOfASunAndMoonQueryAndLeavesTheMoon) {
  testing::AlmanacInScratchDirectory sunOnly, both;
  sunOnly.query(kJulianDay - 365, 2023);
  const AlmanacResults before = sunOnly.almanac.results;
  QueryAlmanac(kJulianDay, 2024, QueryScope::kSun, sunOnly.almanac);
  // This almanac has had no query before, while the other holds results of 2023. Equal Suns
  // therefore also show that the Sun does not depend on what stood there earlier.
  QueryAlmanac(kJulianDay, 2024, QueryScope::kSunAndMoon, both.almanac);
  const AlmanacResults& sun = sunOnly.almanac.results;
  EXPECT_EQ(sun.bodies.shaDegrees[kSun], both.almanac.results.bodies.shaDegrees[kSun]);
  EXPECT_EQ(sun.bodies.declinationDegrees[kSun],
            both.almanac.results.bodies.declinationDegrees[kSun]);
  EXPECT_EQ(sun.sunSemidiameterRadians, both.almanac.results.sunSemidiameterRadians);
  EXPECT_EQ(sun.sunDistanceAu, both.almanac.results.sunDistanceAu);
  EXPECT_EQ(sun.equationOfTimeMinutes, both.almanac.results.equationOfTimeMinutes);
  // After 365 days the Sun is almost back at the same place, but the comparison is exact, so the
  // small shift is enough to show that it was computed anew.
  EXPECT_NE(sun.bodies.shaDegrees[kSun], before.bodies.shaDegrees[kSun]);
  EXPECT_EQ(sun.bodies.shaDegrees[kMoon], before.bodies.shaDegrees[kMoon]);
  EXPECT_EQ(sun.bodies.declinationDegrees[kMoon], before.bodies.declinationDegrees[kMoon]);
  EXPECT_EQ(sun.moonSemidiameterDegrees, before.moonSemidiameterDegrees);
  EXPECT_EQ(sun.moonHorizontalParallaxDegrees, before.moonHorizontalParallaxDegrees);
  EXPECT_EQ(sun.moonIlluminatedPercent, before.moonIlluminatedPercent);
  EXPECT_EQ(sun.moonSunElongationRadians, before.moonSunElongationRadians);
  // Venus stands for the planets, which this scope leaves alone as well.
  EXPECT_EQ(sun.bodies.shaDegrees[kVenus], before.bodies.shaDegrees[kVenus]);
}

// 2025 January 1, 0h UT: delta T 69.17 s by the forecast from its value of
// 2023 (the IERS observed 69.2 s then), so the centuries run on TT.
TEST(AlmanacQuery, StoresCenturiesOfDynamicalTimeAndDeltaT) {
  constexpr double kJanuary2025 = 2460676.5;
  constexpr double kDeltaTNear2025 = 69.2, kObservedSpread = 0.1;  // seconds
  testing::AlmanacInScratchDirectory a;
  // An event pass is enough here: even the narrow scope stores delta T and the centuries.
  a.query(kJanuary2025, 2025, 1, 0);
  EXPECT_NEAR(a.almanac.results.deltaTSeconds, kDeltaTNear2025, kObservedSpread);
  // From J2000 to this instant are 9131.5 days, or about 0.2500068 centuries. Delta T adds some
  // 2.2e-8 to that, and the tolerance of 0.1 s is about 3.2e-11, so centuries counted on UT would
  // miss by hundreds of times the tolerance.
  EXPECT_NEAR(a.almanac.results.centuriesFromJ2000,
              (kJanuary2025 + kDeltaTNear2025 / 86400 - 2451545.0) / 36525,
              kObservedSpread / 86400 / 36525);
}

}  // namespace
}  // namespace sextavo
