#pragma once

#include "eventmath/EventPlace.h"

namespace sextavo {

// The Moon's event altitude: the sine of +8' (the centre about 8' above the
// horizon, the upper limb on the refracted horizon with the parallax of an
// average Moon), the rate its hour angle is assumed to advance at first,
// degrees per day, and the iteration's limits.
inline constexpr double kMoonAltitudeSine = 0.00233;
inline constexpr double kMoonFirstRateDegreesPerDay = 347.81;
inline constexpr int kMoonPasses = 9;
inline constexpr double kMoonConvergenceDays = 0.005;
// Once two instants agree within kMoonConvergenceDays, the passes go on while
// the distance still to go, estimated from how the moves shrink (move * q /
// (1 - q), q the ratio of a move to the one before), is at least this many
// days (26 s). Where the Moon crosses the horizon near north or south, its
// event hour angle changes fast with its declination and the passes close in
// slowly, so that the first agreement can leave the time minutes off; where
// they close in fast, the first agreement is the answer.
inline constexpr double kMoonRemainderDays = 0.0003;
// A search aimed at a chosen turn gives up when a pass lands further than
// this from local noon (days): no crossing of the local day lies there.
inline constexpr double kMoonReachDays = 1;

// The result of one search for a Moon event.
struct MoonEventHour {
  double utHours = 0;   // hours after 0h UT of the date (may be below 0 or above 24); 0 when none
  bool exists = false;  // false: the Moon does not cross the altitude, or no convergence
  int passes = 0;       // passes made, 1 to kMoonPasses
  bool agreed = false;  // two instants agreed within kMoonConvergenceDays
  // Whole turns (360 degrees) added, in the last pass, to the hour angle still
  // to go from local noon: the crossing it aimed at, one Moon's day (about
  // 24.8 hours) later for each turn.
  int turns = 0;
};

// Given the Moon's place by instant, the Julian date at 0h UT of the date and
// the DR position (degrees, north and west positive), returns the UT of the
// Moon's rising (rising true) or setting nearest the meridian's noon. The
// search starts at local noon with the hour angle advancing kMoonFirstRateDegreesPerDay
// degrees a day; every pass asks moonAt for the instant found by the one
// before, takes the mean rate of the hour angle since noon and steps to the
// hour angle of the event altitude, folding a step of more than half a day
// by a turn (twice at most), until two instants agree within
// kMoonConvergenceDays and the estimate of what remains is below
// kMoonRemainderDays (or kMoonPasses passes are made after the agreement).
// No crossing on the last pass, or no agreement in kMoonPasses passes, gives
// utHours 0 and exists false. At a pole (or with the Moon at one) the hour
// angle has no meaning and the event does not exist; every value stays
// finite. A fold taken twice can undo itself and put the crossing nearest
// noon on the day before or after the local day: see MoonEventOfTheDay.
MoonEventHour ComputeMoonEventHour(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                                   double longitude, bool rising);

// The same search aimed at one crossing: every pass adds `turns` whole turns
// to the hour angle still to go and folds nothing. A pass that lands more than
// kMoonReachDays from local noon ends it without an event.
MoonEventHour ComputeMoonEventHourOfTurn(const PlaceAt& moonAt, double midnightJulianDay,
                                         double latitude, double longitude, bool rising, int turns);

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

// The Moon's rising or setting in the local day of the DR meridian (local
// mean time 0 to 24 h): the crossing nearest local noon when it falls in that
// day; otherwise the neighbouring crossings, a turn before and after the one
// found, each searched for with the turn held, and the first of them that
// falls in the day. 0 and exists false when none does: the Moon does not
// cross the altitude in that day.
MoonEventTime MoonEventOfTheDay(const PlaceAt& moonAt, double midnightJulianDay, double latitude,
                                double longitude, bool rising);

}  // namespace sextavo
