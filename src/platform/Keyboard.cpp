/*
 * Builds extended key codes: n = 1 gives '\0' and ';' (59).
 */
#include "platform/Keyboard.h"

namespace sextavo::keys {

std::string functionKey(int n) { return std::string(1, '\0') + static_cast<char>(58 + n); }

}  // namespace sextavo::keys
