#pragma once

#include <string>
#include <string_view>

namespace sextavo {

// Key codes as the program sees them: one character for a key that gives one,
// two characters with '\0' first for an extended key (its PC scan code second).
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kEscape = "\x1b";
inline const std::string kHome{"\0G", 2};
inline const std::string kUp{"\0H", 2};
inline const std::string kPageUp{"\0I", 2};
inline const std::string kLeft{"\0K", 2};
inline const std::string kRight{"\0M", 2};
inline const std::string kEnd{"\0O", 2};
inline const std::string kDown{"\0P", 2};
inline const std::string kPageDown{"\0Q", 2};
inline const std::string kInsert{"\0R", 2};
inline const std::string kDelete{"\0S", 2};
// F1 to F10 are scan codes 59 to 68.
std::string functionKey(int n);
inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
}  // namespace keys

// Single-key polling: returns "" when no key is waiting, else the key's code.
// A back end may block for a few tens of milliseconds before answering "",
// so that a caller polling in a loop does not spin a core.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual std::string pollKey() = 0;
  // Shows the screen as it stands now, without waiting for a key: the
  // progress of a long job that polls none. A back end that paints the
  // screen when polled paints it here too; the others do nothing.
  virtual void showScreen() {}
};

}  // namespace sextavo
