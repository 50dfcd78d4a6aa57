#pragma once

#include <array>

#include "core/FileResult.h"
#include "platform/FileLocations.h"
#include "starup/AlmanacResults.h"
#include "starup/QueryContext.h"

namespace sextavo {

// The apparent direction of a catalogue star as its last update left it: the
// unit vector referred to the true equator and equinox of date (x toward the
// equinox, z toward the pole), with the SHA and declination (degrees) the
// update gave it. A reader that turns many stars into altitudes and azimuths
// uses the vector instead of the sines and cosines of the table's angles,
// where the table still holds those same angles.
struct StarDirection {
  double x = 0, y = 0, z = 0;
  double sha = 0, declination = 0;
};
// By body number, slots 1 to 190.
using StarDirections = std::array<StarDirection, kBodySlots>;

// Step 9 of a full query: when a day or more has passed since the last update
// (the day in slot 198 of bodies), takes the catalogue rows' numbers and
// names into slots 1-190, brings the 190 stars to their apparent places of
// date, sets the update day in slot 198, keeps the directions and writes the
// star cache file in files.workingDirectory. Returns what became of that
// file (a success when no update was due); the stars in memory are good
// either way.
FileResult<> UpdateStarsWhenDue(const QueryContext& context, const FileLocations& files,
                                BodyTable& bodies, StarDirections& directions);

}  // namespace sextavo
