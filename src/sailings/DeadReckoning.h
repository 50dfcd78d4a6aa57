#pragma once

#include "core/Position.h"

namespace sextavo {

// The position reached from (latitude1, longitude1), degrees, after sailing
// distance nautical miles on true course degrees, by mean-latitude sailing.
// The latitude reached is not limited to +/-90; the longitude is reduced to
// +/-180 once. Returns false, leaving reached alone, when the mean latitude is
// at a pole: the departure can then not be turned into a longitude.
bool DeadReckoningStep(double latitude1, double longitude1, double distance, double course,
                       Position& reached);

// The message shown when DeadReckoningStep refuses a track over a pole.
inline constexpr const char* kTrackOverPoleMessage =
    "     This track runs over a pole: no longitude can be found. Please enter again.";

}  // namespace sextavo
