#pragma once

#include <string>
#include <string_view>

namespace sextavo {

enum class NumberTextResult { kNumber, kNotANumber, kOutOfRange };

// Reads a number typed by the user or read from a data file: optional sign,
// digits with an optional decimal point (".5" and "-.25" included), optional
// exponent introduced by E or D ("7.199999999999999D-02" is 0.072); blanks
// around it are ignored. No locale is involved. "inf", "nan" and anything else
// are kNotANumber; a value beyond the range of a double is kOutOfRange.
NumberTextResult ParseNumberText(std::string_view text, double& value);

// A value as one line of a data file: "-" for a negative value, at most 16
// significant digits, no leading blank (0.072 -> "0.072", 1e-07 -> "1e-07").
std::string FileNumberText(double value);
// The same text written at out (room for kFileNumberTextMax characters, some
// of which may be overwritten beyond the text); returns the end of the text.
inline constexpr int kFileNumberTextMax = 48;
char* WriteFileNumberText(double value, char* out);

// The plain number form of the screen: a blank or "-" in front, the digits,
// one blank behind. Whole numbers: 3 -> " 3 ". Single precision with at most 7
// significant digits and double with at most 16, trailing zeros dropped, no 0
// before the point of a value below 1 (".5"), and a power-of-ten form for very
// large or small values (" 1.5E+07 " single, " 1.5D+17 " double).
std::string PlainWhole(long value);
std::string PlainSingle(float value);
std::string PlainDouble(double value);

// |value| rounded to `decimals` places, a half away from zero as the screen's
// pictures round, judged on the exact binary value: digits without sign, no
// 0 before the point ("" for a value that rounds to 0 without decimals):
// (2.675, 2) -> "2.68", (0.25, 1) -> ".3", (59.95, 1) -> "60.0".
std::string RoundedMagnitudeText(double value, int decimals);

// A finite value rounded to `decimals` places as RoundedMagnitudeText rounds it, with
// a 0 before the point and its sign, but no sign where it shows as zero:
// (0.0712, 2) -> "+0.07", (-0.05, 2) -> "-0.05", (-0.004, 2) -> "0.00".
std::string SignedRoundedText(double value, int decimals);

}  // namespace sextavo
