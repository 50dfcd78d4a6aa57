/*
 * Checks DecodeUtf8 and AppendUtf8, first decoding against a table of byte strings, then encoding
 * by a round trip through both. Ill-formed bytes and code points that cannot be encoded must come
 * out as the replacement character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Utf8.h"

namespace sextavo {
namespace {

// Each step drops the bytes the decoder says it used, so the loop ends only if the length is at
// least 1 even for ill-formed input.
std::u32string Decoded(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    DecodedCharacter c = DecodeUtf8(text);
    out += c.codePoint;
    text.remove_prefix(c.length);
  }
  return out;
}

constexpr char32_t kBad = kReplacementCharacter;

// Well-formed sequences at the edges of each length, and ill-formed ones
// replaced by maximal subparts (one replacement for the longest start of a
// well-formed sequence, else one per byte).
TEST(Utf8, DecodesWellFormedTextAndReplacesTheRest) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // E2 A0 could begin a three-byte character, so cut short it gives one replacement; 80 can never
  // follow E0, so E0 80 AF gives three.
  const std::vector<Case> cases = {
      {"ASCII and NUL", std::string("A\0~", 3), std::u32string(U"A\0~", 3)},
      {"two bytes", "\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
      {"three bytes", "\xE0\xA0\x80\xEF\xBF\xBD", U"\u0800\uFFFD"},
      {"Braille block", "\xE2\xA0\x80\xE2\xA3\xBF", U"\u2800\u28FF"},
      {"four bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},
      {"lone continuation", "\x80x", {kBad, U'x'}},
      {"overlong two bytes", "\xC0\xAF", {kBad, kBad}},
      {"overlong three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"never in UTF-8", "\xF5\xFE\xFF", {kBad, kBad, kBad}},
      {"cut short by a letter", "\xE2\xA0x", {kBad, U'x'}},
      {"cut short at the end", "x\xF0\x9F\x9A", {U'x', kBad}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decoded(c.bytes), c.expected) << c.name;
}

TEST(Utf8, EncodingDecodesBackToTheSameCodePoint) {
  // Mostly the last code point of one encoded length and the first of the next, such as U+07FF
  // (two bytes) and U+0800 (three).
  for (char32_t c : {U'\0', U'\x7F', U'\x80', U'\u07FF', U'\u0800', U'\u2800', U'\u28FF', U'\uFFFF',
                     U'\U00010000', U'\U0010FFFF'}) {
    std::string bytes;
    AppendUtf8(bytes, c);
    DecodedCharacter decoded = DecodeUtf8(bytes);
    EXPECT_EQ(decoded.codePoint, c);
    EXPECT_EQ(decoded.length, bytes.size());
  }
  std::string bad;
  // The first surrogate and the first number past U+10FFFF; both calls append to the same string,
  // hence two replacements.
  AppendUtf8(bad, 0xD800);
  AppendUtf8(bad, 0x110000);
  EXPECT_EQ(bad, "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace sextavo
