#pragma once

#include <cstdint>

#include "core/FileResult.h"
#include "starup/AlmanacResults.h"
#include "starup/PlanetFile.h"
#include "starup/QueryContext.h"

namespace sextavo {

// Step 8 of a full query: Mercury, Venus and Mars from their series, Jupiter
// and Saturn from outer, the planet file of year as ReadPlanetFile gave it;
// fills slots 191-195, the planets' geocentric and heliocentric distances,
// phase angles and magnitudes, and outerPlanetsAvailable of results.
// Returns the planet file's report: outer's problem, or kDamaged when its
// polynomials were made for other years or give no place, else a success. A
// file whose polynomials put Jupiter or Saturn off its orbit (a distance
// from the Sun or a latitude no place of the planet has) is kDamaged too.
// Without a place Jupiter and Saturn are left at SHA, declination,
// distances, phase angle and magnitude 0.
FileResult<> ComputePlanets(const QueryContext& context, std::int16_t year,
                            const FileResult<PlanetFileCoefficients>& outer,
                            AlmanacResults& results);

}  // namespace sextavo
