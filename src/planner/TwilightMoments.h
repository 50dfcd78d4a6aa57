#pragma once

#include "eventmath/AltitudeCrossings.h"

namespace sextavo {

// Which twilight of the local date is planned for.
enum class Twilight { kMorning, kEvening };

// Whether the twilight has a time of star sights.
enum class SightTimeCourse {
  // The Sun's centre passes 9 degrees below the horizon, or it goes down
  // past 6 degrees below and no further (TwilightMoments::atLowest).
  kFound,
  kSunAboveAllDay,  // it stays above 9 degrees below all the local day, and at
                    // its lowest above 6 below: no twilight with stars
  kSunBelowAllDay,  // it stays below that all the local day: the polar night
  // It crosses 9 degrees below on this local date only the other way (in
  // the evening but not in the morning, or the other way round).
  kOtherWayOnly,
};

// One end of the window of star sights.
struct WindowEnd {
  double julianDay = 0;  // UT
  // The Sun does not reach that end's altitude in this twilight (it stays
  // above -12 degrees through the night, or below -6 through the day): the
  // end is its meridian passage nearest the sight time on that side, where
  // it comes nearest to the altitude (lowest, or highest).
  bool atPassage = false;
};

// The moments of one twilight at a DR taken as fixed, from the Sun's centre
// at true altitudes (geocentric, no refraction), each within 0.1 minute.
struct TwilightMoments {
  SightTimeCourse course = SightTimeCourse::kFound;
  // The time of star sights: the Sun's centre 9 degrees below the horizon,
  // halfway between civil and nautical twilight. Julian date, UT.
  double sightJulianDay = 0;
  // Where the Sun goes down past 6 degrees below but never to 9: the sight
  // time is its lowest, the lower meridian passage that ends the local date
  // (evening) or begins it (morning), and lowestAltitudeDegrees its true altitude
  // then. The window runs from -6 to it (evening) or from it to -6
  // (morning), the lowest end atPassage.
  bool atLowest = false;
  double lowestAltitudeDegrees = 0;
  // The window, in the order of time: in the morning from -12 to -6
  // degrees, in the evening from -6 to -12. Only with kFound.
  WindowEnd windowStart;
  WindowEnd windowEnd;
};

// The span of a local date at a meridian: its 0h and 24h local mean time,
// Julian dates, UT. midnightJulianDay is 0h UT of the date; longitude
// degrees, west positive.
SearchInterval LocalDay(double midnightJulianDay, double longitude);

// Given the Sun's true places (events/AlmanacTruePlaces.h: SunTruePlaces),
// 0h UT of the local date at the DR, the DR (degrees, north and west
// positive; near a pole, where the Sun's altitude hardly changes in a day,
// the course mostly says that it stays above or below) and the twilight,
// returns its moments:
// the sight time is the first crossing of -9 degrees upward (morning) or the
// last downward (evening) within the local day, the window's ends the
// nearest crossings of -12 and -6 degrees on either side of it, within half
// a day; where the Sun does not reach -9 but passes -6, its lowest
// (atLowest). The Sun is sampled hourly from half a day before the local
// day to half a day after it and every crossing iterated on its true places.
TwilightMoments FindTwilightMoments(const TruePlaceAt& sun, double midnightJulianDay,
                                    double latitude, double longitude, Twilight twilight);

}  // namespace sextavo
