#pragma once

#include <cstdint>
#include <string>

#include "../ScriptedConsole.h"
#include "ActivityTable.h"
#include "eventmath/RiseSetEvents.h"
#include "events/SunAzimuth.h"
#include "sightmath/JulianDay.h"
#include "sights/SightSeries.h"

namespace sextavo::testing {

// A row of the events block: the rising's UTC and zone time, from column 22
// the local mean times (the picture's), the setting's UTC and zone time.
inline std::string EventRow(const std::string& riseUtc, const std::string& riseZone,
                            const std::string& local, const std::string& setUtc,
                            const std::string& setZone) {
  return Placed({{2, riseUtc}, {10, riseZone}, {22, local}, {60, setUtc}, {68, setZone}});
}

// A navigator left as the date, time and DR steps of choice 9 leave it: the
// moment and the position typed, and the almanac filled by the query at that
// moment (Sun and Moon only), in a scratch working directory.
struct EventsNavigator : ScriptedConsole {
  EventsNavigator() : navigator(platform) {
    navigator.begin(FindActivity(ProgramActivities(), "9")->activity);
    navigator.work.currentBody = kSun;
  }

  // latitude north positive, longitude west positive, degrees; UT hours.
  void at(std::int16_t month, std::int16_t day, std::int16_t year, double utHours, double latitude,
          double longitude) {
    SightWork& w = navigator.work;
    w.date = DateOfNumbers(year, month, day);
    w.utHours = utHours;
    w.midnightJulianDay = MidnightJulianDay(month, day, year);
    w.julianDay = w.midnightJulianDay + utHours / 24;
    w.drLatitudeDegrees = latitude;
    w.drLongitudeDegrees = longitude;
    AlmanacQuery(w.julianDay, year, navigator.eventPass, navigator.sunAndMoonOnly,
                 navigator.almanacPrepared, navigator.almanac);
  }

  // The events as the activity computes them: positions-only queries of the
  // navigator's almanac.
  RiseSetEvents events() { return EventsOfTheDay(navigator); }

  Navigator navigator;
};

}  // namespace sextavo::testing
