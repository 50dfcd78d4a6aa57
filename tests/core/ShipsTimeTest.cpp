/*
 * Checks how a longitude becomes a signed zone description, how a count of minutes becomes a clock
 * reading with a day offset, and how both offsets are worded.
 */
#include <gtest/gtest.h>

#include "core/ShipsTime.h"

namespace sextavo {
namespace {

struct ZoneCase {
  double longitudeWest;
  int zoneDescription;
};

// Zone time + zone description = UT: west of Greenwich the description is
// positive. The edges go to the zone nearer Greenwich; the date line splits
// zone 12.
TEST(NauticalZoneDescription, IsTheFifteenDegreeZoneSignedWestPositive) {
  // The edges lie 7.5 degrees either side of each multiple of 15: 22.5 still gives 1, 22.6 gives
  // 2. At 180 the sign of the longitude decides between 12 and -12.
  const ZoneCase cases[] = {
      {0, 0},      {4, 0},    {-4, 0},       {7.5, 0},    {7.51, 1},   {-7.5, 0},
      {-7.51, -1}, {22.5, 1}, {22.6, 2},     {60, 4},     {-150, -10}, {172.5, 11},
      {172.6, 12}, {180, 12}, {-172.6, -12}, {-180, -12}, {75.0, 5},   {-135.2, -9},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(NauticalZoneDescription(c.longitudeWest), c.zoneDescription) << c.longitudeWest;
  }
}

TEST(ZoneDescriptionText, SignsAllButZero) {
  EXPECT_EQ(ZoneDescriptionText(0), "0");
  EXPECT_EQ(ZoneDescriptionText(3), "+3");
  EXPECT_EQ(ZoneDescriptionText(-10), "-10");
  EXPECT_EQ(ZoneDescriptionText(12), "+12");
}

struct ClockCase {
  double minutes;
  const char* clock;
  int days;
};

TEST(ClockAt, RoundsToTheMinuteAndCountsTheDaysAcrossMidnight) {
  // Rounding must come before the split into days: 1439.5 becomes 1440, which is 00:00 a day
  // later, and -0.6 becomes -1, which is 23:59 a day earlier, while -0.4 stays on day 0.
  const ClockCase cases[] = {
      {0, "00:00", 0},      {1304.4, "21:44", 0}, {1439.4, "23:59", 0},
      {1439.5, "00:00", 1}, {1442.4, "00:02", 1}, {-0.4, "00:00", 0},
      {-0.6, "23:59", -1},  {-60, "23:00", -1},   {2 * 1440 + 75, "01:15", 2},
      {-1441, "23:59", -2},
  };
  for (const ClockCase& c : cases) {
    const ClockReading reading = ClockAt(c.minutes);
    EXPECT_EQ(ClockReadingText(reading), c.clock) << c.minutes;
    EXPECT_EQ(reading.days, c.days) << c.minutes;
  }
}

TEST(DayMarkText, SaysWhichDateInWords) {
  EXPECT_EQ(DayMarkText(0), "");
  EXPECT_EQ(DayMarkText(1), "+1 day");
  EXPECT_EQ(DayMarkText(-1), "-1 day");
  EXPECT_EQ(DayMarkText(2), "+2 days");
  EXPECT_EQ(DayMarkText(-3), "-3 days");
  // Zero gives empty text in both forms, so the same date carries no mark.
  EXPECT_EQ(ShortDayMarkText(0), "");
  EXPECT_EQ(ShortDayMarkText(1), "+1");
  EXPECT_EQ(ShortDayMarkText(-1), "-1");
}

}  // namespace
}  // namespace sextavo
