#pragma once

#include <functional>

namespace sextavo {

// The place of the Sun or the Moon at one instant, as the almanac leaves it.
struct BodyPlace {
  double shaDegrees = 0;          // sidereal hour angle, degrees
  double declinationDegrees = 0;  // degrees, north positive
};

// Given a Julian date on the UT scale, returns the body's place then. The
// event searches ask it for the instants they try; the program answers from
// positions-only almanac queries, tests from a model Moon where they need one.
using PlaceAt = std::function<BodyPlace(double julianDay)>;

}  // namespace sextavo
