#pragma once

#include <string_view>

namespace sextavo {

// Given the Moon's elongation from the Sun (its ecliptic longitude less the
// Sun's, radians, as the almanac leaves it, not reduced), returns "waxing"
// when the angle, reduced into 0 to 360 degrees, is below 180, otherwise
// "waning": 179.9 degrees is waxing, 180.0 waning.
std::string_view MoonPhaseWord(float elongationRadians);

// How close LastNewMoon finds the new Moon, days.
inline constexpr double kNewMoonToleranceDays = 1e-5;

// Given an instant (Julian date, UT) and the Moon's elongation from the Sun
// then (radians, as the almanac leaves it), returns the instant of the last
// new Moon before it (Julian date, UT): the elongation 0 of the almanac's
// Sun and Moon, found back from the instant by a step of the mean synodic
// rate, then by steps of the secant through the elongations of the queries
// (QueryScope::kSunAndMoon, of an almanac of its own), until a step is
// below kNewMoonToleranceDays (ten steps at most). The instant less it is
// the Moon's age.
double LastNewMoon(double julianDay, double elongationRadians);

}  // namespace sextavo
