#include "plotting/LineStyle.h"

#include <array>

namespace sextavo {

LineMask SightLineStyle(int sight) {
  // Long dashes, close dashes (three on, one off), short dashes, sparse
  // dashes, dots, pairs.
  static constexpr std::array<LineMask, kStyledSights> kStyles = {0xFF00, 0x7777, 0xF0F0,
                                                                  0xF000, 0x8888, 0xCCCC};
  if (sight < 1 || sight > kStyledSights) return kSolidLine;
  return kStyles[sight - 1];
}

}  // namespace sextavo
