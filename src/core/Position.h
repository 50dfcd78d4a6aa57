#pragma once

namespace sextavo {

// A latitude and longitude, degrees: north and west positive. Whoever makes
// one says whether its longitude is reduced into +/-180.
struct Position {
  double latitudeDegrees = 0;
  double longitudeDegrees = 0;
};

}  // namespace sextavo
