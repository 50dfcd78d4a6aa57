#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/CalendarDate.h"

namespace sextavo {

// A value written through a picture: a number for a "#" field, a text for a
// "\  \" field.
struct PictureValue {
  template <typename T>
  requires std::is_arithmetic_v<T> PictureValue(T v) : number(static_cast<double>(v)) {}
  PictureValue(std::string_view t) : text(t), isText(true) {}
  PictureValue(const char* t) : text(t), isText(true) {}
  PictureValue(const std::string& t) : text(t), isText(true) {}

  double number = 0;
  std::string_view text;
  bool isText = false;
};

// Formats values through a picture. Runs of "#" with an optional "." and an
// optional leading "+" are numeric fields: the value is rounded (a half away
// from zero) to as many decimals as there are "#" after the point and written
// right-aligned; a "+" writes the sign directly in front of the first digit;
// a value that does not fit (or is not finite) fills its field with "*", so
// that nothing spills past the field and no digits pass for it. "\" + blanks
// + "\" is a text field as wide as itself, the text cut or padded. Other
// characters are copied. After the last value, the literal text up to the next
// field (or the end) is written, and formatting stops there.
//   FormatPicture("The intercept is      ####.# nm ", {5.26})
//     == "The intercept is         5.3 nm "
std::string FormatPicture(std::string_view picture, std::initializer_list<PictureValue> values);

// Decimals of numeric field number `field` (0 for the first) of a picture:
// the "#" after its point. 0 when the field has no point or is not there:
//   PictureDecimals(" Deg  ##.# min") == 1
//   PictureDecimals("EXPECT TRANSIT AT ## Hr ##.# min UTC Time", 1) == 1
int PictureDecimals(std::string_view picture, int field = 0);

// A date as the screens write it, month, day and year through the picture
// "##/##/####": " 3/ 7/2024".
std::string DatePicture(const CalendarDate& date);

}  // namespace sextavo
