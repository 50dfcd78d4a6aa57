/*
 * Writes values into a picture by scanning it from left to right. FieldAt tries each position for
 * a field; where none starts, the character is copied as a literal. Each field takes the next
 * value and goes to FormatNumber or FormatText, which both return exactly the field's width, so
 * later columns stay in place. PictureDecimals walks the picture with the same scanner and so
 * finds the same fields.
 */
#include "shell/Picture.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/NumberText.h"

namespace sextavo {

namespace {

struct Field {
  bool numeric = false;
  bool plusSign = false;
  int width = 0;
  int decimals = 0;  // "#" after the point
  int integers = 0;  // "#" before the point
  bool point = false;
};

// Length of the field starting at picture[i], 0 when none starts there.
std::size_t FieldAt(std::string_view p, std::size_t i, Field& field) {
  field = Field{};
  auto hash = [&](std::size_t k) { return k < p.size() && p[k] == '#'; };
  std::size_t k = i;
  if (p[k] == '\\') {
    std::size_t j = k + 1;
    while (j < p.size() && p[j] == ' ') ++j;
    // A backslash without a closing one after its blanks starts no field and is copied as a
    // literal.
    if (j < p.size() && p[j] == '\\') {
      field.width = static_cast<int>(j - k + 1);
      return j - k + 1;
    }
    return 0;
  }
  // The plus belongs to the field only when digits follow, directly or after a point; otherwise it
  // is literal text.
  if (p[k] == '+' && (hash(k + 1) || (k + 2 < p.size() && p[k + 1] == '.' && hash(k + 2)))) {
    field.plusSign = true;
    ++k;
  }
  if (!hash(k) && !(p[k] == '.' && hash(k + 1))) return 0;
  field.numeric = true;
  while (hash(k)) ++field.integers, ++k;
  // A point after "#" is part of the field even with no decimals behind it, so "##." is one field
  // three wide.
  if (k < p.size() && p[k] == '.' && (hash(k + 1) || field.integers > 0)) {
    field.point = true;
    ++k;
    while (hash(k)) ++field.decimals, ++k;
  }
  // Sign and point count towards the width: "+##.#" is 5 wide.
  field.width = static_cast<int>(k - i);
  return k - i;
}

// A value that does not fit its field (or is no number): the field filled
// with "*", so that the line keeps its columns and no digits stand that could
// be taken for the value.
std::string Unfit(const Field& f) { return std::string(f.width, '*'); }

std::string FormatNumber(const Field& f, double value) {
  if (!std::isfinite(value)) return Unfit(f);
  std::string magnitude = RoundedMagnitudeText(value, f.decimals);
  bool noIntegerDigits = magnitude.empty() || magnitude.front() == '.';
  if (!f.point) magnitude = magnitude.substr(0, magnitude.find('.'));
  std::string sign = std::signbit(value) ? "-" : (f.plusSign ? "+" : "");
  std::string text = magnitude;
  // A magnitude of ".5" gets its 0 only where there is room: "##.#" gives " 0.5", while -0.5 in
  // "#.#" falls back to "-.5".
  if (noIntegerDigits && f.integers > 0) text.insert(text.begin(), '0');
  text = sign + text;
  if (static_cast<int>(text.size()) > f.width && noIntegerDigits && f.integers > 0) {
    text = sign + magnitude;  // the 0 in front of the point gives way first
  }
  if (static_cast<int>(text.size()) > f.width) return Unfit(f);
  return std::string(f.width - text.size(), ' ') + text;
}

std::string FormatText(const Field& f, std::string_view text) {
  std::string out(text.substr(0, f.width));
  out.resize(f.width, ' ');
  return out;
}

}  // namespace

std::string FormatPicture(std::string_view picture, std::initializer_list<PictureValue> values) {
  std::string out;
  auto next = values.begin();
  std::size_t i = 0;
  while (i < picture.size()) {
    Field field;
    std::size_t length = FieldAt(picture, i, field);
    if (length == 0) {
      out += picture[i++];
      continue;
    }
    if (next == values.end()) break;
    const PictureValue& v = *next++;
    // A value of the wrong kind still uses up its field: a text in a numeric field is written as
    // 0, a number in a text field as blanks.
    out += field.numeric ? FormatNumber(field, v.isText ? 0.0 : v.number)
                         : FormatText(field, v.isText ? v.text : std::string_view());
    i += length;
  }
  return out;
}

int PictureDecimals(std::string_view picture, int field) {
  std::size_t i = 0;
  while (i < picture.size()) {
    Field f;
    std::size_t length = FieldAt(picture, i, f);
    if (length == 0) {
      ++i;
      continue;
    }
    // The countdown runs only on numeric fields, so text fields do not shift the numbering.
    if (f.numeric && field-- == 0) return f.decimals;
    i += length;
  }
  return 0;
}

std::string DatePicture(const CalendarDate& date) {
  return FormatPicture("##/##/####", {MonthNumber(date), DayNumber(date), YearNumber(date)});
}

}  // namespace sextavo
