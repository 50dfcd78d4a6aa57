#pragma once

#include <optional>

#include "core/Position.h"
#include "core/SightRecord.h"

namespace sextavo {

// The error of a sight taken where the ship's position is known (from GPS,
// or a fixed mark): Ho less the altitude the sight should have read there,
// minutes of arc, positive when the sight reads high.

// The known position at the time of a sight of the series, from the one
// known at the time of the fix: every line of the series is laid off from
// the DR of the last sight (`reference`), an earlier one carried forward by
// the DR run from its own sight, so the ship's true position at that sight
// is the known one carried back by the same run (the difference of the two
// DR positions: its northing in latitude, its departure at the DR's mean
// latitude turned into longitude at the known position's). Degrees, north
// and west positive.
Position KnownPositionAtSight(const Position& knownAtFix, const SightRecord& reference,
                              const SightRecord& sight);

// What the computed altitude at a known position is worked from: the
// sight's own almanac values.
struct SightAltitude {
  double observedAltitudeDeg = 0;  // Ho
  // The body's GHA at the sight's time; none for a meridian altitude (a
  // noon latitude), whose altitude at a latitude is 90 - |latitude - dec|.
  std::optional<double> ghaDeg;
  double declinationDeg = 0;
};

// Ho less the altitude computed at the known position, arcminutes.
double SightErrorArcmin(const SightAltitude& sight, const Position& known);

}  // namespace sextavo
