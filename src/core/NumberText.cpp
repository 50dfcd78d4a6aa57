#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

// The 16 significant digits of |value| (1e-4 <= |value| < 1e16, the range in
// which %.16g writes no exponent), rounded to nearest with ties to even on the
// exact binary value, as an integer from 1e15 up to 1e16, and the decimal
// exponent of the first digit. False outside that range.
bool SixteenDigits(double value, std::uint64_t& digits, int& exponent) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-4 && magnitude < 1e16)) return false;
  // magnitude = mantissa * 2^-shift, mantissa a 53-bit whole number (normal
  // numbers only in this range).
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // of the leading bit
  const int shift = 52 - binaryExponent;  // 52 - (-14) at most: within 128 bits below
  // floor(e log10 2), with 1233 / 4096 for log10 2: a guess within one of the
  // decimal exponent, mended below (the shift of a negative number floors).
  exponent = (binaryExponent * 1233) >> 12;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 15 - exponent;  // from -1 (just below 1e16) to 19 (1e-4)
    if (scale < -1 || scale > 19) return false;
    unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa);
    std::uint64_t quotient;
    unsigned __int128 remainder = 0, half = 0;
    bool exact = true;
    if (scale >= 0) {
      scaled *= kPowersOfTen[scale];
      if (shift <= 0) {
        scaled <<= -shift;
        quotient = static_cast<std::uint64_t>(scaled);
      } else {
        quotient = static_cast<std::uint64_t>(scaled >> shift);
        // The bits shifted out, moved to the top: half a unit is the top bit.
        remainder = scaled << (128 - shift);
        half = static_cast<unsigned __int128>(1) << 127;
        exact = false;
      }
    } else {
      // Divide by ten: the value lies near 1e16, above 2^53, so it is a whole
      // number.
      if (shift > 0) return false;
      unsigned __int128 whole = scaled << -shift;
      quotient = static_cast<std::uint64_t>(whole / 10);
      remainder = whole % 10;
      half = 5;
      exact = false;
    }
    if (quotient < kPowersOfTen[15]) {
      --exponent;
      continue;
    }
    if (quotient >= kPowersOfTen[16]) {
      ++exponent;
      continue;
    }
    if (!exact && (remainder > half || (remainder == half && (quotient & 1)))) ++quotient;
    if (quotient == kPowersOfTen[16]) {
      quotient = kPowersOfTen[15];
      ++exponent;
      if (exponent > 15) return false;
    }
    digits = quotient;
    return true;
  }
  return false;
}

// "0000" to "9999", four figures for each number below 10000.
constexpr std::array<char, 40000> kQuads = [] {
  std::array<char, 40000> quads{};
  for (int i = 0; i < 10000; ++i) {
    quads[4 * i] = static_cast<char>('0' + i / 1000);
    quads[4 * i + 1] = static_cast<char>('0' + i / 100 % 10);
    quads[4 * i + 2] = static_cast<char>('0' + i / 10 % 10);
    quads[4 * i + 3] = static_cast<char>('0' + i % 10);
  }
  return quads;
}();

// The sixteen figures of digits (below 1e16), four at a time.
void WriteSixteenFigures(std::uint64_t digits, char* out) {
  const auto high = static_cast<std::uint32_t>(digits / 100000000);
  const auto low = static_cast<std::uint32_t>(digits % 100000000);
  std::memcpy(out, kQuads.data() + 4 * (high / 10000), 4);
  std::memcpy(out + 4, kQuads.data() + 4 * (high % 10000), 4);
  std::memcpy(out + 8, kQuads.data() + 4 * (low / 10000), 4);
  std::memcpy(out + 12, kQuads.data() + 4 * (low % 10000), 4);
}

}  // namespace

char* WriteFileNumberText(double value, char* out) {
  // The text of printf's %.16g; the star cache writes 400 of them at every
  // update, so the usual range is worked out with whole numbers here.
  std::uint64_t digits = 0;
  int exponent = 0;
  if (value == 0) {
    *out = '0';
    return out + 1;
  }
  if (!SixteenDigits(value, digits, exponent)) {
    return std::to_chars(out, out + kFileNumberTextMax, value, std::chars_format::general, 16).ptr;
  }
  // Room behind the figures, so that every copy below is of a fixed size.
  char figures[32];
  WriteSixteenFigures(digits, figures);
  std::memset(figures + 16, '0', 16);
  int last = 15;
  while (last > 0 && figures[last] == '0') --last;
  if (value < 0) *out++ = '-';
  if (exponent >= 0) {
    std::memcpy(out, figures, 16);
    out += exponent + 1;
    if (last > exponent) {
      *out++ = '.';
      std::memcpy(out, figures + exponent + 1, 16);
      out += last - exponent;
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    std::memcpy(out, "0000", 4);
    out += -exponent - 1;
    std::memcpy(out, figures, 16);
    out += last + 1;
  }
  return out;
}

std::string FileNumberText(double value) {
  char buffer[kFileNumberTextMax];
  return std::string(buffer, WriteFileNumberText(value, buffer));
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

std::string SignedRoundedText(double value, int decimals) {
  const std::string magnitude = RoundedMagnitudeText(value, decimals);
  const bool zero = magnitude.find_first_not_of("0.") == std::string::npos;
  // The sign first, then a 0 before a point that would open the digits.
  std::string text;
  if (!zero) text += value < 0 ? '-' : '+';
  if (magnitude.empty() || magnitude.front() == '.') text += '0';
  return text + magnitude;
}

}  // namespace sextavo
