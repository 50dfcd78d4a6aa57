#include <gtest/gtest.h>

#include <string>

#include "ScriptedConsole.h"
#include "events/EventsBlock.h"

namespace sextavo {
namespace {

using testing::At;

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

// The event line of the Sun's rise and set, as the block writes it.
std::string SunriseLine(float rise, float set) {
  Screen screen;
  WriteEventsBlock(screen, AllAt(rise, set));
  return screen.trimmedRow(2);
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
    EXPECT_EQ(SunriseLine(c.rise, c.set), At(22, c.line)) << c.rise << " " << c.set;
  }
}

TEST(EventsBlock, LinesInOrderAndTheNoteOnlyWithTheFlag) {
  RiseSetEvents e = AllAt(6.5f, 18.25f);
  e.moonRise = {0, false};
  e.moonSet = {13.7, true};
  Screen screen;
  WriteEventsBlock(screen, e);
  const char* rows[] = {
      "                       Rise                         Set",
      "                      6 : 30    Sunrise/Sunset    18 : 15",
      "                      6 : 30    Civil Twilight    18 : 15",
      "                      6 : 30    Naut. Twilight    18 : 15",
      "                      6 : 30    Astr. Twilight    18 : 15",
      "                      0 :  0     Moonrise/Set     13 : 42",
      "                 Illuminated fraction of Moon is 12 %, waning",
      "",
      "                     These times are local mean times!",
      "",
  };
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(screen.trimmedRow(r), rows[r - 1]) << "row " << r;

  e.notExistFlag = 1;
  Screen flagged;
  WriteEventsBlock(flagged, e);
  EXPECT_EQ(flagged.trimmedRow(10),
            At(10, "Times of 0:0 indicate these events do not exist at this day!"));
}

}  // namespace
}  // namespace sextavo
