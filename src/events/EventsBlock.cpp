#include "events/EventsBlock.h"

#include <array>
#include <string>
#include <string_view>

#include "core/Angles.h"
#include "core/ShipsTime.h"
#include "shell/Console.h"

namespace sextavo {

namespace {

// Indexed by the same e as events.sun, so the order must stay that of kSunEventAltitudeSines.
constexpr std::array<std::string_view, kSunEvents> kSunEventPictures = {
    "## : ##    Sunrise/Sunset    ## : ##", "## : ##    Civil Twilight    ## : ##",
    "## : ##    Naut. Twilight    ## : ##", "## : ##    Astr. Twilight    ## : ##"};
constexpr std::string_view kMoonPicture = "## : ##     Moonrise/Set     ## : ##";

// The columns of the clocks beside local mean time: UTC and zone time of
// the rising on the left, of the setting on the right.
constexpr int kRiseUtcColumn = 2;
constexpr int kRiseZoneColumn = 10;
constexpr int kSetUtcColumn = 60;
constexpr int kSetZoneColumn = 68;

// An event's time on a clock `offsetHours` ahead of local mean time, to the
// minute: "04:06", with "+1" or "-1" behind it on the next or the previous
// date. Blank for an event that does not exist.
std::string ClockOf(double localHours, bool exists, double offsetHours) {
  if (!exists) return "";
  const ClockReading reading = ClockAt((localHours + offsetHours) * 60);
  return ClockReadingText(reading) + ShortDayMarkText(reading.days);
}

// One event line: the UTC and zone time of the rising, from column 22 the
// rising in local mean time, the name, the setting, then the setting's UTC
// and zone time.
template <typename Event>
void EventLine(Screen& screen, std::string_view picture, const Event& rising, const Event& setting,
               const EventClocks& clocks) {
  const double utc = clocks.longitudeWestDegrees / 15;
  const double zone = utc - clocks.zoneDescription;
  const DegreesMinutes rise = SplitDegreesForDisplay(rising.hours, 0);
  const DegreesMinutes set = SplitDegreesForDisplay(setting.hours, 0);
  WriteAt(screen, kRiseUtcColumn, ClockOf(rising.hours, rising.exists, utc));
  WriteAt(screen, kRiseZoneColumn, ClockOf(rising.hours, rising.exists, zone));
  screen.tab(22);
  WritePicture(screen, picture, {rise.degrees, rise.minutes, set.degrees, set.minutes});
  WriteAt(screen, kSetUtcColumn, ClockOf(setting.hours, setting.exists, utc));
  LineAt(screen, kSetZoneColumn, ClockOf(setting.hours, setting.exists, zone));
}

}  // namespace

void WriteEventsBlock(Screen& screen, const RiseSetEvents& events, const EventClocks& clocks) {
  const std::string zone = "ZT " + ZoneDescriptionText(clocks.zoneDescription);
  WriteAt(screen, kRiseUtcColumn, "UTC");
  WriteAt(screen, kRiseZoneColumn, zone);
  WriteAt(screen, 24, "Rise                         Set");
  WriteAt(screen, kSetUtcColumn, "UTC");
  LineAt(screen, kSetZoneColumn, zone);
  for (int e = 0; e < kSunEvents; ++e) {
    EventLine(screen, kSunEventPictures[e], events.sun[0][e], events.sun[1][e], clocks);
  }
  EventLine(screen, kMoonPicture, events.moonRise, events.moonSet, clocks);
  PictureLine(screen, 18, "Illuminated fraction of Moon is ## %, \\      \\",
              {events.illuminatedPercent, events.phaseWord});
  screen.endLine();
  LineAt(screen, 2,
         "Local mean time between, UTC and zone time beside; +1, -1: next, previous date");
  if (events.notExistFlag == 1) {
    LineAt(screen, 10, "Times of 0:0 indicate these events do not exist at this day!");
  }
}

}  // namespace sextavo
