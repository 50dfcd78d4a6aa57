#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sights/Navigator.h"

namespace sextavo {

// A magnetic variation as typed: degrees and the side, "2 W", "2.5e",
// "12.5 E"; "0" needs no side.
struct TypedVariation {
  enum class Kind {
    kNone,       // nothing typed: a gyro compass, no variation
    kVariation,  // eastDegrees holds it
    kRefused,    // problem says why
  };
  Kind kind = Kind::kNone;
  double eastDegrees = 0;  // east positive
  std::string problem;     // the line that refuses it, indented
};
TypedVariation ReadVariationText(std::string_view text);

// An angle east positive as it is named: "3.0 W", "1.5 E", and "0.0" for one
// that shows as zero.
std::string EastWestText(double eastDegrees);

// The compass check (menu "C"): the date and time as choice 9 takes them,
// the DR, the body (Enter for the Sun, or any body number of the star
// list), the compass bearing observed and the magnetic variation of the
// chart (Enter for a gyro compass, which has none). The result is the
// body's true azimuth from the program's almanac at that moment, the Sun's
// amplitude when its centre is within 1 degree of the visible horizon, the
// compass error (true less compass) and, with a variation, the deviation
// (the error less the variation), each named E or W. Each check is kept
// in the sight log (its table of checks, of kind "compass"); a log that
// cannot take it is told in a line under the result. Enter takes another
// bearing at a new time with the same DR, body and variation, as a watch
// does; X goes back to the main menu.
void RunCompassCheck(Navigator& navigator);

}  // namespace sextavo
