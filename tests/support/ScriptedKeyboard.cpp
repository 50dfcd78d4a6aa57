/*
 * Scripting calls append to one queue and chain; polls take from its front.
 */
#include "support/ScriptedKeyboard.h"

namespace sextavo {

ScriptedKeyboard& ScriptedKeyboard::key(std::string_view k) {
  script_.emplace_back(k);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::line(std::string_view text) {
  // Empty text queues Enter alone.
  for (char c : text) script_.emplace_back(1, c);
  script_.push_back(keys::kEnter);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::idle() {
  // The empty string still occupies an entry, so its poll doesn't throw.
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
