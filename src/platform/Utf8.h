#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sextavo {

// Stands in for bytes that are not UTF-8 text.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct DecodedCharacter {
  char32_t codePoint = 0;
  std::size_t length = 0;  // bytes taken from the text, at least 1
};

// The character at the start of `text` (which must not be empty). A byte
// that does not begin a well-formed sequence, or a sequence cut short, gives
// kReplacementCharacter for the longest start of a well-formed sequence
// found there (at least one byte), so that decoding goes on with the next
// byte that may begin a character. Overlong forms, surrogates and values
// above U+10FFFF are not well formed.
DecodedCharacter DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point; surrogates and values above
// U+10FFFF are appended as kReplacementCharacter.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace sextavo
