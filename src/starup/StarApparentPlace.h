#pragma once

#include <array>

#include "starup/AlmanacDataRows.h"
#include "starup/Nutation.h"
#include "starup/QueryContext.h"

namespace sextavo {

// The Earth's heliocentric position and velocity, referred to the mean
// equator and equinox of date.
struct EarthState {
  Vector3 position{};  // B, astronomical units
  Vector3 velocity{};  // V, astronomical units per day
};

// Given a context whose T and mean obliquity are filled and whose Sun was
// computed in full (ComputeSun outside an event pass: the distance R at T),
// returns the Earth's state from the
// Sun's geometric longitude L1 and L2 one day before and one day after T (the
// same 50-term series):
// E_k = -R (cos L_k, cos eps0 sin L_k, sin eps0 sin L_k), B = (E1 + E2) / 2,
// V = (E2 - E1) / 2.
EarthState EarthStateFromSun(const QueryContext& context);

// The sines and cosines of a star's catalogue place (J2000.0), which no
// instant changes: worked out once per run for the whole catalogue.
struct CatalogueStarTrig {
  double sinRa = 0, cosRa = 0, sinDec = 0, cosDec = 0;
};
CatalogueStarTrig CatalogueTrigOf(const CatalogueStar& star);

// Precession followed by the first-order nutation of NutateMeanOfDateVector,
// as one matrix: J2000.0 mean equator and equinox to the true ones of date.
Matrix3 PrecessionNutationMatrix(const QueryContext& context);

// Given a catalogue star, its catalogue trigonometry (CatalogueTrigOf), the
// Earth's state, the query's precession-nutation matrix and T, returns the
// star's apparent direction referred to the true equator and equinox of date:
// proper motion to the date, annual parallax and annual aberration (c =
// 173.14 au per day) to first order on the mean place, then precession and
// the first-order nutation of the unit vector. The corrections are the
// classical first-order ones of the Explanatory Supplement to the
// Astronomical Almanac (1992) for the day numbers of a star; each is applied
// to the sine and cosine of the angle it moves instead of recomputing them.
// The vector's length is 1 to first order in the nutation (not
// renormalised): its right ascension is FullCircleArcTan(y, x), its
// declination atan(z / sqrt(x^2 + y^2)).
Vector3 StarApparentDirection(const CatalogueStar& star, const CatalogueStarTrig& trig,
                              const EarthState& earth, const Matrix3& precessionNutation, double T);

}  // namespace sextavo
