#pragma once

#include <array>

#include "eventmath/EventPlace.h"

namespace sextavo {

// The Sun's events of a day, in the order of the screen: rise and set of the
// centre 50' below the horizon, then civil, nautical and astronomical
// twilight (the centre 6, 12 and 18 degrees below). The values are the sines
// of those altitudes, in the single precision the program has always used.
inline constexpr int kSunEvents = 4;
inline constexpr std::array<float, kSunEvents> kSunEventAltitudeSines = {-0.01454f, -0.10453f,
                                                                         -0.20791f, -0.30902f};

// The time of one Sun event, or that the Sun does not reach (or does not
// leave) the event's altitude that day.
struct SunEventHour {
  float hours = 0;      // 0 to 24, local time; 0 when the event does not exist
  bool exists = false;  // false: the Sun never crosses the altitude that day
};

// Given the DR latitude (degrees, north positive), the Sun's declination and
// SHA (degrees) from the almanac query of the event's half of the day, the
// Greenwich hour angle of Aries at 0h UT of the date (degrees), the sine of
// the event's altitude and whether it is the rising (morning) event, returns
// the hour at which the Sun's Greenwich hour angle, advancing 15 degrees an
// hour from its value at 0h UT, equals the event's local hour angle. That is
// the event's UT less the longitude in time (local time of the meridian);
// no longitude enters. The declination and SHA stay those of the query for
// the whole computation, so the times carry biases of a few minutes.
//   latitude 0, declination 0, SHA + Aries 180: sunrise 5.9445 h, sunset 18.0555 h
// A latitude or declination of +/-90 (no hour angle) gives an event that does
// not exist, never a value that is not finite.
SunEventHour ComputeSunEventHour(double latitude, double declination, double sha,
                                 double ghaAriesMidnight, float altitudeSine, bool rising);

// The four events of both halves of the day: [0] rising (morning), [1]
// setting (evening); the second index in the order of kSunEventAltitudeSines.
using SunEventHours = std::array<std::array<SunEventHour, kSunEvents>, 2>;

// Given the Sun's place by instant, the Julian date at 0h UT of the date and
// the DR position (degrees, north and west positive), returns the four events
// of each half. Each half asks sunAt once, twelve hours before 6 h (morning)
// or 18 h (evening) local time: at midnightJulianDay - 0.5 + (longitude / 15
// + 6 or 18) / 24.
SunEventHours ComputeSunEventHours(const PlaceAt& sunAt, double midnightJulianDay, double latitude,
                                   double longitude);

}  // namespace sextavo
