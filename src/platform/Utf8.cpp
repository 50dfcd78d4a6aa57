/*
 * Converts between UTF-8 bytes and code points, one character per call; the decoder reports how
 * many bytes it used, so a caller can step through a text, and both directions put the replacement
 * character in place of what is malformed.
 */
#include "platform/Utf8.h"

#include <cstdint>

namespace sextavo {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

DecodedCharacter DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  // The number of continuation bytes, the lead's payload, and the range the
  // first continuation byte must lie in (which rules out overlong forms,
  // surrogates and values above U+10FFFF).
  std::size_t continuations = 0;
  char32_t value = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of values below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1};
  }
  for (std::size_t i = 1; i <= continuations; ++i) {
    if (i >= text.size()) return {kReplacementCharacter, i};
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool inRange = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
    // The offending byte is not counted: E2 82 41 gives length 2, and 41 is decoded next as a
    // letter.
    if (!inRange) return {kReplacementCharacter, i};
    // Each step makes room for six more bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  return {value, continuations + 1};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const auto c = static_cast<std::uint32_t>(codePoint);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      // This recursion ends at once, as U+FFFD takes three bytes and is no surrogate.
      AppendUtf8(out, kReplacementCharacter);
      return;
    }
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c <= 0x10FFFF) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    AppendUtf8(out, kReplacementCharacter);
  }
}

}  // namespace sextavo
