#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/CalendarDate.h"
#include "platform/Platform.h"
#include "sightmath/SightRegister.h"
#include "sights/Activity.h"
#include "starup/Almanac.h"

namespace sextavo {

// The working values of the sight being worked (or of the position, date and
// time of activities 7 to 9). They keep their values until entered again.
struct SightWork {
  // Date (UT) and time of the sight; no date before one is taken.
  CalendarDate date{};
  double utHours = 0;            // decimal hours UT
  double midnightJulianDay = 0;  // Julian day at 0h UT of the date (ends in .5)
  double julianDay = 0;          // midnightJulianDay + utHours / 24

  // The DR position typed for a first sight (or for activities 7 to 9).
  double drLatitudeDegrees = 0;   // degrees, north positive
  double drLongitudeDegrees = 0;  // degrees, west positive
  // The true course typed at the log step of a later sight, from the
  // previous sight to this one, degrees.
  double trueCourseDegrees = 0;
  // The zone description of the ship's time, hours (zone time + this = UT,
  // west positive): the nautical zone of the DR or the one typed after it.
  int zoneDescription = 0;

  // Sextant reading and the conditions of the observation.
  double sextantAltitudeDegrees = 0;         // degrees, corrected for index error
  std::int16_t airTemperatureCelsius = 10;   // degrees Celsius
  std::int16_t airPressureMillibars = 1010;  // millibars
  float heightOfEyeFeet = 8;                 // feet
  std::string limb;                          // "u" or "U" upper limb, anything else lower

  std::int16_t currentBody = 0;
  double ghaAriesDegrees = 0;          // degrees, 0 to 360
  double observedAltitudeDegrees = 0;  // degrees
  double computedAltitudeDegrees = 0;  // degrees
  double computedAzimuthDegrees = 0;   // degrees true, 0 to 360
  // Latitude of the last computed altitude, radians.
  double latitudeRadians = 0;

  // Almanac data typed from a printed almanac, degrees.
  double typedGhaAriesDegrees = 0;
  double typedShaDegrees = 0;
  double typedDeclinationDegrees = 0;

  // Noon sights: 1 latitude, 2 longitude.
  std::int16_t noonMode = 0;

  // The correction of the navigator's own error offered for this sight
  // (arcminutes, added to the sextant reading; none when none was offered)
  // and whether it was applied. Every sight starts without one.
  std::optional<double> offeredCorrectionArcmin;
  bool correctionApplied = false;
  double appliedCorrectionArcmin() const {
    return correctionApplied ? offeredCorrectionArcmin.value_or(0.0) : 0.0;
  }
};

// The whole state of one run of the program, owned by the program and handed
// to every step by reference.
struct Navigator {
  explicit Navigator(Platform& p) : platform(p), screen(p.screen) { almanac.files = p.files; }

  Platform& platform;
  Screen& screen;

  // The activity being run, from the program's table (none at the main
  // menu), and its main-menu choice 1 to 9.
  const Activity* activity = nullptr;
  std::int16_t activityChoice = 0;

  // Almanac flags.
  std::int16_t almanacPrepared = 0;
  std::int16_t eventPass = 0;
  std::int16_t sunAndMoonOnly = 0;

  // Starts the activity: its description, its choice, and the almanac call
  // flags as it begins (no event pass; Sun and Moon only as its entry says),
  // whatever the activity before left in them.
  void begin(const Activity& a) {
    activity = &a;
    activityChoice = a.choice;
    eventPass = 0;
    sunAndMoonOnly = a.sunAndMoonOnly ? 1 : 0;
  }

  SightRegister sights;
  SightWork work;
  Almanac almanac;
};

}  // namespace sextavo
