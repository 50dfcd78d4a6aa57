#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace sextavo {

// Writes prompt at the cursor, lets the user type and edit one line
// (Backspace, Delete, Left/Right, Home/End, Escape clears) and returns it when
// Enter is pressed; the cursor then goes to column 1 of the next row. The
// typed text stays on the prompt's row. Every character typed is kept, one a
// cell, in UTF-8 ("50°", full-width digits, bytes that are not UTF-8 as
// U+FFFD), so that a number prompt refuses what is not a number; Tab is
// kept as a blank; control keys put nothing into the line.
std::string ReadLine(Platform& platform, std::string_view prompt);

// How a typed number is held.
enum class NumberKind {
  kWhole,   // 16-bit whole number, rounded half to even; beyond -32768..32767 overflows
  kSingle,  // single precision
  kDouble,  // double precision
  kPacked,  // double for the packed angle and time forms: |v| below 214748.3648
};

// Line entry of numbers separated by commas, one per kind. A field that is not
// a number, or a line with more or fewer values than asked (an empty line for
// two or more numbers included), is answered with "Redo from start" and the
// prompt again on the next row, at the column where it was first written (so
// with every refusal below); a value too large for its kind with "Overflow"
// first. An empty line for a single number gives 0.
std::vector<double> InputNumbers(Platform& platform, std::string_view prompt,
                                 std::initializer_list<NumberKind> kinds);
double InputNumber(Platform& platform, std::string_view prompt,
                   NumberKind kind = NumberKind::kDouble);

// Largest latitude and longitude a position prompt takes, degrees; other
// packed angles have no bound of their own.
inline constexpr double kAnyAngle = std::numeric_limits<double>::infinity();
inline constexpr double kLargestLatitudeDegrees = 90;
inline constexpr double kLargestLongitudeDegrees = 180;

// Line entry of one packed angle ("+/-dd.mmss"), in degrees through
// DmsToDegrees. Minutes or seconds of 60 or more, or an angle beyond
// +/-largest degrees, are answered with "Redo from start" and the prompt again.
double InputDms(Platform& platform, std::string_view prompt, double largest = kAnyAngle);
// Line entry of one packed time of day ("hh.mmss"), in hours through
// DmsToDegrees: negative hours, hours of 24 or more, minutes or seconds of 60
// or more are answered with "Redo from start" and the prompt again.
double InputPackedTime(Platform& platform, std::string_view prompt);
// Line entry of one packed degrees-and-decimal-minutes value ("ddd.mm"), in
// degrees through DegMinToDegrees; minutes of 60 or more ("123.600") are
// answered with "Redo from start" and the prompt again.
double InputDegMin(Platform& platform, std::string_view prompt);

// Refuses a typed line: "Overflow" first when overflow, then "Redo from
// start", each on its own line.
void RedoFromStart(Platform& platform, bool overflow);

// Line entry of one text value: the typed line without blanks around it; a
// comma would make a second value and is answered with "Redo from start".
std::string InputText(Platform& platform, std::string_view prompt);

}  // namespace sextavo
