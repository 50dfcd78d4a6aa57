#pragma once

namespace sextavo {

// How much of the almanac one query computes.
enum class QueryScope {
  // The Sun, the Moon, the five planets and, when due, the 190 stars.
  kFull,
  // The Sun and the Moon in full; planets and stars keep their places.
  kSunAndMoon,
  // The Sun alone in full, as kSunAndMoon computes it; the Moon, planets and
  // stars keep their places. The events' true places of the Sun: the same
  // numbers for under half the work of a query of both.
  kSun,
  // Only the Sun's and the Moon's SHA and declination: nothing that depends
  // on distance (no aberration of the Sun, no semidiameters, parallax or
  // phase), no planets and no stars.
  kEventPass,
};

}  // namespace sextavo
