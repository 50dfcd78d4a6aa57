/*
 * Test keys wait in one first-in, first-out queue: the chainable calls append at the back and each
 * poll takes from the front.
 */
#include "support/ScriptedKeyboard.h"

#include "platform/Utf8.h"

namespace sextavo {

ScriptedKeyboard& ScriptedKeyboard::key(std::string_view k) {
  script_.emplace_back(k);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::line(std::string_view text) {
  // A key a character, as the terminal hands them over: "°" is one key.
  for (std::size_t i = 0; i < text.size();) {
    // The length must be at least 1, or the loop would never advance.
    const std::size_t length = DecodeUtf8(text.substr(i)).length;
    script_.emplace_back(text.substr(i, length));
    i += length;
  }
  script_.push_back(keys::kEnter);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::idle() {
  // An empty string is still an entry, so its poll returns instead of throwing ScriptEnded.
  script_.emplace_back();
  return *this;
}

std::string ScriptedKeyboard::pollKey() {
  if (script_.empty()) throw ScriptEnded();
  std::string k = std::move(script_.front());
  script_.pop_front();
  return k;
}

}  // namespace sextavo
