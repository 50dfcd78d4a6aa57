#include <gtest/gtest.h>

#include <string>

#include "EventsTestSupport.h"
#include "ScriptedConsole.h"
#include "events/EventsBlock.h"

namespace sextavo {
namespace {

using testing::At;
using testing::EventRow;

// An events block with every event at the given local hours.
RiseSetEvents AllAt(float rise, float set) {
  RiseSetEvents e;
  for (auto& event : e.sun[0]) event = {rise, true};
  for (auto& event : e.sun[1]) event = {set, true};
  e.moonRise = {rise, true};
  e.moonSet = {set, true};
  e.illuminatedPercent = 12;
  e.phaseWord = "waning";
  return e;
}

// Greenwich: UTC and zone time are local mean time.
constexpr EventClocks kGreenwich{0, 0};

// The local mean times of the Sun's rise and set, as the block writes them.
std::string SunriseLine(float rise, float set) {
  Screen screen;
  WriteEventsBlock(screen, AllAt(rise, set), kGreenwich);
  return screen.rowText(2).substr(21, 36);
}

// Minutes round to the whole minute; those that would show as 60 carry into
// the hour.
TEST(EventsBlock, MinutesRoundAndCarryIntoTheHour) {
  const struct {
    float rise, set;
    const char* line;
  } cases[] = {
      {5.9445f, 18.0555f, " 5 : 57    Sunrise/Sunset    18 :  3"},  // the equator at equinox
      {5.995f, 18.992f, " 6 :  0    Sunrise/Sunset    19 :  0"},    // 5:59.7 and 18:59.52
      {5.9915f, 18.9913f, " 5 : 59    Sunrise/Sunset    18 : 59"},  // 5:59.49 and 18:59.48
      {23.9999f, 0.0001f, "24 :  0    Sunrise/Sunset     0 :  0"},  // the day's two ends
      {0, 0, " 0 :  0    Sunrise/Sunset     0 :  0"},               // events that do not exist
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SunriseLine(c.rise, c.set), c.line) << c.rise << " " << c.set;
  }
}

// 52 30 W keeps zone +3: UTC is local mean time and 3 h 30 min, zone time
// local mean time and 30 min. An event that does not exist has neither.
TEST(EventsBlock, LinesInOrderWithTheirClocksAndTheNoteOnlyWithTheFlag) {
  RiseSetEvents e = AllAt(6.5f, 18.25f);
  e.moonRise = {0, false};
  e.moonSet = {13.7, true};
  const EventClocks clocks{52.5, 3};
  Screen screen;
  WriteEventsBlock(screen, e, clocks);
  const std::string rows[] = {
      EventRow("UTC", "ZT +3", "  Rise                         Set", "UTC", "ZT +3"),
      EventRow("10:00", "07:00", " 6 : 30    Sunrise/Sunset    18 : 15", "21:45", "18:45"),
      EventRow("10:00", "07:00", " 6 : 30    Civil Twilight    18 : 15", "21:45", "18:45"),
      EventRow("10:00", "07:00", " 6 : 30    Naut. Twilight    18 : 15", "21:45", "18:45"),
      EventRow("10:00", "07:00", " 6 : 30    Astr. Twilight    18 : 15", "21:45", "18:45"),
      EventRow("", "", " 0 :  0     Moonrise/Set     13 : 42", "17:12", "14:12"),
      "                 Illuminated fraction of Moon is 12 %, waning",
      "",
      At(2, "Local mean time between, UTC and zone time beside; +1, -1: next, previous date"),
      "",
  };
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(screen.trimmedRow(r), rows[r - 1]) << "row " << r;

  e.notExistFlag = 1;
  Screen flagged;
  WriteEventsBlock(flagged, e, clocks);
  EXPECT_EQ(flagged.trimmedRow(10),
            At(10, "Times of 0:0 indicate these events do not exist at this day!"));
}

// A clock on the next or the previous date says so: at 150 E in zone -10 a
// rising at 5:00 local mean time is 19:00 UTC of the day before, 05:00 zone
// time; a setting at 21:00 in a zone typed as -12 is 23:00 the same day,
// and at 170 W in zone +11 one at 23:50 is 11:10 UTC and 00:10 zone time of
// the next day.
TEST(EventsBlock, AClockOnAnotherDateIsMarked) {
  Screen east;
  WriteEventsBlock(east, AllAt(5.0f, 21.0f), {-150, -10});
  EXPECT_EQ(east.trimmedRow(2),
            EventRow("19:00-1", "05:00", " 5 :  0    Sunrise/Sunset    21 :  0", "11:00", "21:00"));
  Screen typed;
  WriteEventsBlock(typed, AllAt(5.0f, 21.0f), {-150, -12});
  EXPECT_EQ(typed.trimmedRow(1).substr(9, 6), "ZT -12");
  EXPECT_EQ(typed.trimmedRow(2).substr(59), "11:00   23:00");
  Screen west;
  WriteEventsBlock(west, AllAt(5.0f, 23.0f + 50.0f / 60), {170, 11});
  EXPECT_EQ(west.trimmedRow(2).substr(59), "11:10+1 00:10+1");
}

}  // namespace
}  // namespace sextavo
