#pragma once

#include <cstdint>

namespace sextavo {

// Largest magnitude a packed entry may have: v x 10000 must fit a 32-bit integer.
inline constexpr double kPackedEntryLimit = 214748.3648;

// Whether a typed value fits the packed form: v x 10000, rounded to a whole
// number (a half to the even one), is within +/-(2^31 - 1), the magnitudes a
// 32-bit integer holds either way. Below kPackedEntryLimit it is, except from
// 214748.36475 on, which rounds up to 2^31 (214748.3647 fits, 214748.3647648
// does not).
bool FitsPackedEntry(double v);

// Packed degrees, minutes and seconds ("+/-dd.mmss", "ddd.mmss", "hh.mmss") to
// decimal degrees (or hours): 12.3045 -> 12.5125, -33.5 -> -33.8333, 8.3 -> 8.5.
// Digits after the fourth decimal are rounded off; minutes and seconds are not
// checked (12.7590 -> 13.275). v must fit the packed form (FitsPackedEntry).
double DmsToDegrees(double v);

// Packed degrees and decimal minutes typed without their point ("ddd.mm":
// 123.156 is 123 deg 15.6 min) to decimal degrees: 123.156 -> 123.26.
// v must fit the packed form (FitsPackedEntry).
double DegMinToDegrees(double v);

// Whether a packed "dd.mmss" entry (digits past the fourth decimal rounded
// off) has minutes and seconds that are both below 60: 12.3059 yes, 40.75 no
// (75 minutes), 12.3060 no (60 seconds). v must fit the packed form
// (FitsPackedEntry).
bool HasSexagesimalDigits(double v);

// Whether a packed "ddd.mm" entry (decimal minutes without their point) has
// minutes below 60: 123.599 yes (59.9 min), 123.6 no (60.0 min).
// v must fit the packed form (FitsPackedEntry).
bool HasDecimalMinutesBelowSixty(double v);

// Whether a packed "hh.mmss" entry is a time of day: not negative, hours
// below 24, minutes and seconds below 60 (23.5959 yes, 24 no, -0.3 no).
bool IsPackedTimeOfDay(double v);

// The year of a typed date: 0 to 49 are 2000 to 2049 and 50 to 99 are 1950
// to 1999 (two-digit years); other years below 1000 are taken as 1900 + year;
// 1000 and more as typed.
std::int16_t FourDigitYear(std::int16_t year);

}  // namespace sextavo
