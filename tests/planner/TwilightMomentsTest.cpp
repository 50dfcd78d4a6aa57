// The twilight's moments: the Sun's true altitude at each is the one asked
// for, the window runs the right way round it, a local date is the local
// day of the DR meridian, and where the Sun does not reach an altitude the
// planner says so (the sight time) or ends the window at the Sun's lowest
// or highest. Against python3-ephem: PlannerAccuracyTest.

#include <gtest/gtest.h>

#include <cmath>

#include "PlannerTestSupport.h"
#include "eventmath/AlmanacTruePlaces.h"
#include "planner/TwilightMoments.h"
#include "sightmath/JulianDay.h"

namespace sextavo {
namespace {

using testing::PlanFor;

struct MomentCase {
  const char* what;
  std::int16_t month, day, year;
  double latitude, longitude;
  Twilight twilight;
};

// The Sun's true altitude at an instant, degrees.
double SunAltitude(double julianDay, double latitude, double longitude) {
  return TrueAltitudeDegrees(latitude, SunTruePlaces()(julianDay), longitude);
}

TEST(TwilightMoments, TheSunStandsAtMinusSixNineAndTwelveInTheOrderOfTheTwilight) {
  const MomentCase cases[] = {
      {"Channel evening", 12, 25, 2026, 50.5, 4, Twilight::kEvening},
      {"Channel morning", 12, 25, 2026, 50.5, 4, Twilight::kMorning},
      {"equator morning", 9, 23, 2027, 0, 30, Twilight::kMorning},
      {"Drake Passage evening", 5, 15, 2030, -60, 60, Twilight::kEvening},
      {"Fiji evening, east of Greenwich", 8, 10, 2026, -17.8, -179.5, Twilight::kEvening},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TwilightMoments m =
        FindTwilightMoments(SunTruePlaces(), MidnightJulianDay(c.month, c.day, c.year), c.latitude,
                            c.longitude, c.twilight);
    ASSERT_EQ(m.course, SightTimeCourse::kFound);
    const bool morning = c.twilight == Twilight::kMorning;
    // 0.1 minute of time moves the Sun by 0.025 degree at the most.
    EXPECT_NEAR(SunAltitude(m.sightJulianDay, c.latitude, c.longitude), -9, 0.025);
    EXPECT_NEAR(SunAltitude(m.windowStart.julianDay, c.latitude, c.longitude), morning ? -12 : -6,
                0.025);
    EXPECT_NEAR(SunAltitude(m.windowEnd.julianDay, c.latitude, c.longitude), morning ? -6 : -12,
                0.025);
    EXPECT_FALSE(m.windowStart.atPassage);
    EXPECT_FALSE(m.windowEnd.atPassage);
    EXPECT_LT(m.windowStart.julianDay, m.sightJulianDay);
    EXPECT_LT(m.sightJulianDay, m.windowEnd.julianDay);
    // The sight time lies in the local day, morning in its first half.
    const SearchInterval day = LocalDay(MidnightJulianDay(c.month, c.day, c.year), c.longitude);
    EXPECT_GE(m.sightJulianDay, day.startJulianDay);
    EXPECT_LT(m.sightJulianDay, day.endJulianDay);
    EXPECT_EQ(m.sightJulianDay < day.startJulianDay + 0.5, morning);
  }
}

// The evening at 171.8 W is that of the local date, on the next UTC date.
TEST(TwilightMoments, AnEveningWestOfGreenwichIsThatOfItsLocalDate) {
  const TwilightPlan plan = PlanFor(11, 2, 2028, -13.8, 171.8, Twilight::kEvening);
  ASSERT_EQ(plan.moments.course, SightTimeCourse::kFound);
  EXPECT_GT(plan.moments.sightJulianDay, MidnightJulianDay(11, 3, 2028));
  EXPECT_EQ(plan.at.date, DateOfNumbers(2028, 11, 3));
  EXPECT_NEAR(plan.at.utHours, (plan.moments.sightJulianDay - MidnightJulianDay(11, 3, 2028)) * 24,
              1e-9);
  // Local mean time 18:35 or so: UT less the longitude in time.
  const double lmtHours = plan.at.utHours - 171.8 / 15 + 24;
  EXPECT_NEAR(lmtHours, 18.6, 0.3);
  // And the morning at 179.5 E, on the UTC date before.
  const TwilightPlan fiji = PlanFor(8, 10, 2026, -17.8, -179.5, Twilight::kMorning);
  EXPECT_EQ(fiji.at.date, DateOfNumbers(2026, 8, 9));
}

TEST(TwilightMoments, NoSightTimeAtMidsummerAt65NorthNorInThePolarNight) {
  const MomentCase cases[] = {
      {"midsummer at 65 N", 6, 21, 2026, 65, 20, Twilight::kEvening},
      {"midsummer at 65 N, morning", 6, 21, 2026, 65, 20, Twilight::kMorning},
      {"polar night at 78 N", 12, 21, 2026, 78, -15, Twilight::kMorning},
      {"polar night at 78 N, evening", 12, 21, 2026, 78, -15, Twilight::kEvening},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TwilightPlan plan = PlanFor(c.month, c.day, c.year, c.latitude, c.longitude, c.twilight);
    EXPECT_EQ(plan.moments.course,
              c.month == 6 ? SightTimeCourse::kSunAboveAllDay : SightTimeCourse::kSunBelowAllDay);
    EXPECT_TRUE(plan.candidates.empty());
    EXPECT_FALSE(plan.bestThree);
  }
}

// At 56 N in June the Sun goes down past -9 but never to -12: the window
// ends at its lowest, the lower meridian passage. At 74 N at midwinter it
// comes up past -9 but never to -6: the window of the morning ends at its
// highest, the upper passage.
TEST(TwilightMoments, WhereTheSunDoesNotReachAnEndTheWindowEndsAtItsLowestOrHighest) {
  {
    const double midnight = MidnightJulianDay(6, 21, 2026);
    const TwilightMoments m =
        FindTwilightMoments(SunTruePlaces(), midnight, 56, 3, Twilight::kEvening);
    ASSERT_EQ(m.course, SightTimeCourse::kFound);
    EXPECT_FALSE(m.windowStart.atPassage);
    EXPECT_TRUE(m.windowEnd.atPassage);
    // Local midnight, give or take the equation of time: 2 minutes then.
    const double localMidnight = midnight + 1 + 3.0 / 360;
    EXPECT_NEAR((m.windowEnd.julianDay - localMidnight) * 1440, 2, 2);
    const double lowest = SunAltitude(m.windowEnd.julianDay, 56, 3);
    EXPECT_GT(lowest, -12);
    EXPECT_LT(lowest, -9);
    for (double minutes : {-10.0, 10.0}) {
      EXPECT_GT(SunAltitude(m.windowEnd.julianDay + minutes / 1440, 56, 3), lowest);
    }
  }
  {
    const TwilightMoments m = FindTwilightMoments(SunTruePlaces(), MidnightJulianDay(12, 21, 2026),
                                                  74, -20, Twilight::kMorning);
    ASSERT_EQ(m.course, SightTimeCourse::kFound);
    EXPECT_FALSE(m.windowStart.atPassage);
    EXPECT_TRUE(m.windowEnd.atPassage);
    const double highest = SunAltitude(m.windowEnd.julianDay, 74, -20);
    EXPECT_LT(highest, -6);
    EXPECT_GT(highest, -9);
  }
}

// At 58 N at midsummer the Sun goes down past -6 but not to -9: the sight
// time is its lowest, between -6 and -9, the window from -6 to it in the
// evening and from it to -6 in the morning. At 65 N it stays above -6: no
// plan (above).
TEST(TwilightMoments, WhereTheSunNeverReachesMinusNineTheSightTimeIsItsLowest) {
  for (Twilight twilight : {Twilight::kEvening, Twilight::kMorning}) {
    const bool morning = twilight == Twilight::kMorning;
    SCOPED_TRACE(morning ? "morning" : "evening");
    const double midnight = MidnightJulianDay(6, 21, 2026);
    const TwilightMoments m = FindTwilightMoments(SunTruePlaces(), midnight, 58, -20, twilight);
    ASSERT_EQ(m.course, SightTimeCourse::kFound);
    ASSERT_TRUE(m.atLowest);
    const double lowest = SunAltitude(m.sightJulianDay, 58, -20);
    EXPECT_NEAR(m.lowestAltitudeDegrees, lowest, 1e-9);
    EXPECT_LT(lowest, -6);
    EXPECT_GT(lowest, -9);
    for (double minutes : {-10.0, 10.0}) {
      EXPECT_GT(SunAltitude(m.sightJulianDay + minutes / 1440, 58, -20), lowest);
    }
    // Near the local midnight that ends the local date (evening) or begins
    // it (morning), give or take the equation of time: 2 minutes then.
    const SearchInterval day = LocalDay(midnight, -20);
    EXPECT_NEAR((m.sightJulianDay - (morning ? day.startJulianDay : day.endJulianDay)) * 1440, 2,
                1);
    const WindowEnd& civil = morning ? m.windowEnd : m.windowStart;
    const WindowEnd& atLowest = morning ? m.windowStart : m.windowEnd;
    EXPECT_FALSE(civil.atPassage);
    EXPECT_NEAR(SunAltitude(civil.julianDay, 58, -20), -6, 0.025);
    EXPECT_TRUE(atLowest.atPassage);
    EXPECT_EQ(atLowest.julianDay, m.sightJulianDay);
    EXPECT_LT(m.windowStart.julianDay, m.windowEnd.julianDay);
  }
  const TwilightMoments north = FindTwilightMoments(SunTruePlaces(), MidnightJulianDay(6, 21, 2026),
                                                    65, 20, Twilight::kEvening);
  EXPECT_EQ(north.course, SightTimeCourse::kSunAboveAllDay);
  EXPECT_FALSE(north.atLowest);
}

// A model Sun whose hour angle at the DR runs from 60 to 120 degrees
// through the local day (it only sets): there is an evening but no morning.
TEST(TwilightMoments, ASunThatOnlySetsOnTheLocalDateGivesNoMorning) {
  const double midnight = 2461000.5;
  const TruePlaceAt setting = [midnight](double julianDay) {
    return TruePlace{60 + 60 * (julianDay - midnight), 0, 0, 0};
  };
  EXPECT_EQ(FindTwilightMoments(setting, midnight, 0, 0, Twilight::kMorning).course,
            SightTimeCourse::kOtherWayOnly);
  const TwilightMoments evening = FindTwilightMoments(setting, midnight, 0, 0, Twilight::kEvening);
  ASSERT_EQ(evening.course, SightTimeCourse::kFound);
  // The hour angle of -9 degrees at the equator with the Sun on it: 99.
  EXPECT_NEAR(evening.sightJulianDay, midnight + 39.0 / 60, 1e-4);
}

}  // namespace
}  // namespace sextavo
