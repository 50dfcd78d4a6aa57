#pragma once

#include "events/EventPlace.h"

namespace sextavo {

// The Moon's event altitude: the sine of +8' (the centre about 8' above the
// horizon, the upper limb on the refracted horizon with the parallax of an
// average Moon), the rate its hour angle is assumed to advance at first,
// degrees per day, and the iteration's limits.
inline constexpr double kMoonAltitudeSine = 0.00233;
inline constexpr double kMoonFirstRate = 347.81;
inline constexpr int kMoonPasses = 9;
inline constexpr double kMoonConvergenceDays = 0.005;

// The result of the search for one Moon event.
struct MoonEventHour {
  double utHours = 0;   // hours after 0h UT of the date (may be below 0 or above 24); 0 when none
  bool exists = false;  // false: the Moon does not cross the altitude, or no convergence
  int passes = 0;       // passes made, 1 to kMoonPasses
};

// Given the Moon's place by instant, the Julian date at 0h UT of the date and
// the DR position (degrees, north and west positive), returns the UT of the
// Moon's rising (rising true) or setting nearest the meridian's noon. The
// search starts at local noon with the hour angle advancing kMoonFirstRate
// degrees a day; every pass asks moonAt for the instant found by the one
// before, takes the mean rate of the hour angle since noon and steps to the
// hour angle of the event altitude, until two instants agree within
// kMoonConvergenceDays. No crossing on the last pass, or no agreement after
// kMoonPasses passes, gives utHours 0 and exists false. At a pole (or with
// the Moon at one) the hour angle has no meaning and the event does not
// exist; every value stays finite.
MoonEventHour ComputeMoonEventHour(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                                   double longitude, bool rising);

// A Moon event as the screen shows it: local time of the DR meridian, UT
// less the longitude in time.
struct MoonEventTime {
  double hours = 0;     // 0 to 24; 0 when the event does not exist that day
  bool exists = false;  // false also when the local time falls outside the date
};

// Given the search's result and the DR longitude (degrees, west positive),
// returns the local time, or 0 and exists false when the search found no
// event, its UT hour is 0, or the local time lies below 0 or above 24.
MoonEventTime MoonLocalTime(const MoonEventHour& event, double longitude);

}  // namespace sextavo
