#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sextavo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// value in at most `digits` significant digits, in fixed notation when its
// decimal exponent lies in [-5, digits), else as mantissa, letter, signed
// two-digit (or longer) exponent.
std::string Significant(double value, int digits, char exponentLetter) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  std::string text;
  if (exponent >= -5 && exponent < digits) {
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), value);
    text = buffer;
    if (text.find('.') != std::string::npos) {
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
    }
  } else {
    std::string mantissa(buffer, std::strchr(buffer, 'e'));
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    std::snprintf(buffer, sizeof buffer, "%c%c%02d", exponentLetter, exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    text = mantissa + buffer;
  }
  if (text == "-0") text = "0";
  return text;
}

// The screen form drops the 0 in front of the point ("0.5" -> ".5").
std::string PlainFromText(std::string text) {
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.erase(0, 1);
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  std::string plain(1, negative ? '-' : ' ');
  plain.append(text).push_back(' ');
  return plain;
}

}  // namespace

NumberTextResult ParseNumberText(std::string_view text, double& value) {
  text = Trim(text);
  std::string number;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  }
  if (digits == 0) return NumberTextResult::kNotANumber;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    number += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++exponentDigits;
    if (exponentDigits == 0) return NumberTextResult::kNotANumber;
  }
  if (i != text.size()) return NumberTextResult::kNotANumber;
  double parsed = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  if (error == std::errc::result_out_of_range) {
    // from_chars also reports underflow this way: a tiny value is zero.
    bool tiny = number.find("e-") != std::string::npos;
    if (!tiny) return NumberTextResult::kOutOfRange;
    parsed = 0;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    return NumberTextResult::kNotANumber;
  }
  if (!std::isfinite(parsed)) return NumberTextResult::kOutOfRange;
  value = negative ? -parsed : parsed;
  return NumberTextResult::kNumber;
}

double LeadingNumber(std::string_view text) {
  text = text.substr(std::min(text.size(), text.find_first_not_of(" \t")));
  for (std::size_t length = text.size(); length > 0; --length) {
    double value = 0;
    if (ParseNumberText(text.substr(0, length), value) == NumberTextResult::kNumber) return value;
  }
  return 0;
}

std::string FileNumberText(double value) {
  // Same text as printf's %.16g, a tenth of its time (the star cache writes 400).
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 16).ptr;
  std::string text(buffer, end);
  if (text == "-0") text = "0";
  return text;
}

std::string PlainWhole(long value) {
  std::string plain(1, value < 0 ? '-' : ' ');
  plain.append(std::to_string(value < 0 ? -value : value)).push_back(' ');
  return plain;
}

std::string PlainSingle(float value) { return PlainFromText(Significant(value, 7, 'E')); }

std::string PlainDouble(double value) { return PlainFromText(Significant(value, 16, 'D')); }

// |value| rounded to `decimals` places, a half away from zero, judged on the
// exact binary value.
std::string RoundedMagnitudeText(double value, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.60f", std::fabs(value));
  std::string exact = buffer;
  std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  bool roundUp = exact[point + 1 + decimals] >= '5';
  if (roundUp) {
    int k = static_cast<int>(digits.size()) - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[k];
    }
  }
  std::string integers = digits.substr(0, digits.size() - decimals);
  std::size_t firstNonZero = integers.find_first_not_of('0');
  integers = firstNonZero == std::string::npos ? "" : integers.substr(firstNonZero);
  std::string result = integers;
  if (decimals > 0) result.append(1, '.').append(digits, digits.size() - decimals);
  return result;
}

}  // namespace sextavo
