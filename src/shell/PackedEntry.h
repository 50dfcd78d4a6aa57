#pragma once

#include <cstdint>

namespace sextavo {

// Largest magnitude a packed entry may have: v x 10000 must fit a 32-bit integer.
inline constexpr double kPackedEntryLimit = 214748.3648;

// Packed degrees, minutes and seconds ("+/-dd.mmss", "ddd.mmss", "hh.mmss") to
// decimal degrees (or hours): 12.3045 -> 12.5125, -33.5 -> -33.8333, 8.3 -> 8.5.
// Digits after the fourth decimal are rounded off; minutes and seconds are not
// checked (12.7590 -> 13.275). |v| must be below kPackedEntryLimit.
double DmsToDegrees(double v);

// Packed degrees and decimal minutes typed without their point ("ddd.mm":
// 123.156 is 123 deg 15.6 min) to decimal degrees: 123.156 -> 123.26.
// |v| must be below kPackedEntryLimit.
double DegMinToDegrees(double v);

// The year of a typed date: below 1000 it is taken as 1900 + year.
std::int16_t FourDigitYear(std::int16_t year);

}  // namespace sextavo
