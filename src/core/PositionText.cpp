/*
 * Writes angles as unsigned degrees and minutes followed by a side letter; a position is two such
 * texts joined.
 */
#include "core/PositionText.h"

#include <cmath>
#include <cstdio>

#include "core/Angles.h"

namespace sextavo {

std::string SidedAngleText(double angle, int degreeDigits, char positive, char negative) {
  // The letter alone carries the sign, and minutes rounding to 60 carry over: -4.9995 prints as 5
  // 00.0.
  const DegreesMinutes split = SplitDegreesForDisplay(std::fabs(angle), 1);
  char text[24];
  std::snprintf(text, sizeof text, "%*d %04.1f %c", degreeDigits, static_cast<int>(split.degrees),
                split.minutes, angle < 0 ? negative : positive);
  return text;
}

std::string PositionText(const Position& position) {
  return SidedAngleText(position.latitudeDegrees, 2, 'N', 'S') + " " +
         SidedAngleText(position.longitudeDegrees, 3, 'W', 'E');
}

}  // namespace sextavo
