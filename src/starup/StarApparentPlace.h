#pragma once

#include <array>

#include "starup/AlmanacDataRows.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/Nutation.h"
#include "starup/QueryContext.h"

namespace sextavo {

// The Earth's heliocentric position and velocity, referred to the mean
// equator and equinox of date.
struct EarthState {
  Vector3 position{};  // B, astronomical units
  Vector3 velocity{};  // V, astronomical units per day
};

// Given a context whose T, mean obliquity and Sun distance R are filled,
// returns the Earth's state from the Sun's geometric longitude L1 and L2 one
// day before and one day after T (the same 50-term series):
// E_k = -R (cos L_k, cos eps0 sin L_k, sin eps0 sin L_k), B = (E1 + E2) / 2,
// V = (E2 - E1) / 2.
EarthState EarthStateFromSun(const QueryContext& context);

// Given a catalogue star, the Earth's state and a context whose T, precession
// matrix, nutation and mean obliquity are filled, returns the star's apparent
// place, radians, referred to the true equator and equinox of date: proper
// motion to the date, annual parallax and annual aberration (c = 173.14 au per
// day) to first order on the mean place, then precession and the first-order
// nutation of the unit vector (not renormalised). The corrections are the
// classical first-order ones of the Explanatory Supplement to the
// Astronomical Almanac (1992) for the day numbers of a star.
EquatorialPlace StarApparentPlace(const CatalogueStar& star, const EarthState& earth,
                                  const QueryContext& context);

}  // namespace sextavo
