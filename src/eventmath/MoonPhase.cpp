#include "eventmath/MoonPhase.h"

#include "core/Angles.h"

namespace sextavo {

std::string_view MoonPhaseWord(float elongationRadians) {
  return Normalize360(Degrees(elongationRadians)) < 180 ? "waxing" : "waning";
}

}  // namespace sextavo
