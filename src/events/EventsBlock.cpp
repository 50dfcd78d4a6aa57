/*
 * Lays out the rise and set table with rising hours on the left and setting hours on the right.
 * WriteEventsBlock sends the Sun's pairs and then the Moon's through EventLine, so all the rows
 * share one layout and one way of splitting hours. The events are only read.
 */
#include "events/EventsBlock.h"

#include <array>
#include <string_view>

#include "core/Angles.h"
#include "shell/Console.h"

namespace sextavo {

namespace {

// Indexed by the same e as events.sun, so the order must stay that of kSunEventAltitudeSines.
constexpr std::array<std::string_view, kSunEvents> kSunEventPictures = {
    "## : ##    Sunrise/Sunset    ## : ##", "## : ##    Civil Twilight    ## : ##",
    "## : ##    Naut. Twilight    ## : ##", "## : ##    Astr. Twilight    ## : ##"};
constexpr std::string_view kMoonPicture = "## : ##     Moonrise/Set     ## : ##";

// One event line at column 22: the rising time, the name, the setting time.
void EventLine(Screen& screen, std::string_view picture, double riseHours, double setHours) {
  // Hours split like degrees, as both have 60 minutes: 5.9445 h shows as 5 : 57.
  const DegreesMinutes rise = SplitDegreesForDisplay(riseHours, 0);
  const DegreesMinutes set = SplitDegreesForDisplay(setHours, 0);
  PictureLine(screen, 22, picture, {rise.degrees, rise.minutes, set.degrees, set.minutes});
}

}  // namespace

void WriteEventsBlock(Screen& screen, const RiseSetEvents& events) {
  LineAt(screen, 24, "Rise                         Set");
  for (int e = 0; e < kSunEvents; ++e) {
    EventLine(screen, kSunEventPictures[e], events.sun[0][e].hours, events.sun[1][e].hours);
  }
  EventLine(screen, kMoonPicture, events.moonRise.hours, events.moonSet.hours);
  PictureLine(screen, 18, "Illuminated fraction of Moon is ## %, \\      \\",
              {events.illuminatedPercent, events.phaseWord});
  screen.endLine();
  LineAt(screen, 22, "These times are local mean times!");
  // Only tested here; RunSunAzimuth clears the flag after the screen is written.
  if (events.notExistFlag == 1) {
    LineAt(screen, 10, "Times of 0:0 indicate these events do not exist at this day!");
  }
}

}  // namespace sextavo
