#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Keyboard.h"

namespace sextavo {

// Thrown by the scripted keyboard when a poll finds the script used up: it
// ends a test run at the screen the script was meant to reach.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("the key script is used up") {}
};

// Keyboard for tests: hands out the queued keys one per poll.
class ScriptedKeyboard : public Keyboard {
 public:
  // Queues single keys ("y", keys::kPageDown, ...).
  ScriptedKeyboard& key(std::string_view k);
  // Queues each character of text (a UTF-8 character one key), then Enter.
  ScriptedKeyboard& line(std::string_view text);
  // Queues an empty poll (no key waiting), as a user who has not typed yet.
  ScriptedKeyboard& idle();

  std::string pollKey() override;
  bool empty() const { return script_.empty(); }

 private:
  std::deque<std::string> script_;
};

}  // namespace sextavo
