/*
 * Asks for an azimuth until the number is not zero, so due north has to be typed as 360.
 */
#include "sights/ApproximateAzimuth.h"

#include "shell/LineEntry.h"

namespace sextavo {

std::int16_t ApproximateAzimuthEntry(Navigator& n) {
  for (;;) {
    n.screen.endLine();
    n.screen.tab(20);
    auto azimuth = static_cast<std::int16_t>(
        InputNumber(n.platform, "Approximate Azimuth.......(ddd): ", NumberKind::kWhole));
    if (azimuth != 0) return azimuth;
  }
}

}  // namespace sextavo
