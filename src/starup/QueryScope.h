#pragma once

namespace sextavo {

// How much of the almanac one query computes.
enum class QueryScope {
  // The Sun, the Moon, the five planets and, when due, the 190 stars.
  kFull,
  // The Sun and the Moon in full; planets and stars keep their places.
  kSunAndMoon,
  // Only the Sun's and the Moon's SHA and declination: nothing that depends
  // on distance (no aberration of the Sun, no semidiameters, parallax or
  // phase), no planets and no stars.
  kEventPass,
};

}  // namespace sextavo
