/*
 * Runs the Sun azimuth screen from the prompts to the closing key. The entry steps come first,
 * since the date and DR position in n.work feed everything after them. The Sun's place at the
 * moment is then copied into a SunAtMoment, the day's events are searched, and the finished values
 * are written in one go.
 */
#include "events/SunAzimuth.h"

#include "core/Angles.h"
#include "events/EventsBlock.h"
#include "shell/Console.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"

namespace sextavo {

namespace {

// Greenwich hour angle of Aries, the Sun's hour angle and declination, and
// its altitude and azimuth at the DR position, all at the given moment.
SunAtMoment SunNow(Navigator& n) {
  GhaAriesStep(n);
  ComputedAltitudeStep(n);
  SunAtMoment sun;
  // The sum can pass a full turn: 280 + 100 gives 380, which is shown as 20.
  sun.ghaDegrees = Normalize360(n.almanac.results.bodies.shaDegrees[kSun] + n.work.ghaAriesDegrees);
  sun.declinationDegrees = n.almanac.results.bodies.declinationDegrees[kSun];
  sun.altitudeDegrees = n.work.computedAltitudeDegrees;
  sun.azimuthDegrees = n.work.computedAzimuthDegrees;
  return sun;
}

}  // namespace

RiseSetEvents EventsOfTheDay(Navigator& n) {
  const SightWork& w = n.work;
  return ComputeRiseSetEvents(
      {w.midnightJulianDay, w.drLatitudeDegrees, w.drLongitudeDegrees},
      PositionsOnlyQueries(n.almanac, static_cast<std::int16_t>(YearNumber(w.date))),
      n.almanac.results);
}

// Only the title is placed by row. Everything below it follows the cursor, so adding or removing a
// line end also moves the events block and the key prompt.
void WriteSunAzimuthScreen(Navigator& n, const SunAtMoment& sun, const RiseSetEvents& events) {
  Screen& screen = n.screen;
  const SightWork& w = n.work;
  screen.clear();
  screen.locate(3, 34);
  screen.write("SUN AZIMUTH");
  screen.endLine();
  LineAt(screen, 31, "RISE & SET EVENTS");
  screen.endLine();

  WriteAt(screen, 10, "UTC Date: " + DatePicture(w.date));
  PictureLine(screen, 50, "DR Latitude:  +##.# Deg", {w.drLatitudeDegrees});
  // Hours split just as degrees do: 14.5 shows as 14:30.
  const DegreesMinutes time = SplitDegreesForDisplay(w.utHours, 0);
  screen.tab(10);
  WritePicture(screen, "UTC Time: ##:## Hrs", {time.degrees, time.minutes});
  PictureLine(screen, 50, "DR Longitude: +###.# Deg", {w.drLongitudeDegrees});
  screen.endLine();

  screen.tab(10);
  WritePicture(screen, "GHA:       ###.#### Deg", {sun.ghaDegrees});
  PictureLine(screen, 50, "Declination: +##.#### Deg", {sun.declinationDegrees});
  screen.endLine();
  PictureLine(screen, 10, "Altitude: +##.# Deg (not corrected for semidiam., refraction, etc.)",
              {sun.altitudeDegrees});
  screen.endLine();
  PictureLine(screen, 32, "AZIMUTH: ###.# Deg", {sun.azimuthDegrees});
  EndLines(screen, 2);

  WriteEventsBlock(screen, events, {w.drLongitudeDegrees, w.zoneDescription});
  screen.endLine();
  WriteAt(screen, 1, "      Press any key for main menu");
}

void RunSunAzimuth(Navigator& n, RiseSetEvents& events) {
  n.work.currentBody = kSun;
  SightHeader(n);
  DateTimeStep(n);
  DrEntryStep(n);
  ZoneStep(n);
  // Copied out before the event search, which queries the same n.almanac for other instants.
  const SunAtMoment sun = SunNow(n);
  events = EventsOfTheDay(n);
  WriteSunAzimuthScreen(n, sun, events);
  // WriteEventsBlock has read the flag by now. A caller gets it back as 0 even when an event is
  // missing, so the exists fields are the ones to test.
  events.notExistFlag = 0;
  WaitForAnyKey(n.platform);
}

void RunSunAzimuth(Navigator& n) {
  RiseSetEvents events;
  RunSunAzimuth(n, events);
}

}  // namespace sextavo
