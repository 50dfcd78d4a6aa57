#pragma once

#include <array>

#include "core/FileResult.h"
#include "platform/FileLocations.h"
#include "starup/AlmanacResults.h"
#include "starup/QueryContext.h"

namespace sextavo {

// The apparent places of the 190 stars of the last update as unit vectors,
// referred to the true equator and equinox of date (x toward the equinox, z
// toward the pole), by body number, slots 1 to 190: the star list turns them
// into altitudes and azimuths without a sine or cosine per star.
struct StarDirections {
  std::array<std::array<double, 3>, kBodySlots> unit{};
  // True while slots 1 to 190 of the body table hold the places of the
  // update that set the vectors. The update sets it; whatever else writes
  // those slots must clear it: in the program only the zero fill of a query
  // not yet prepared does.
  bool current = false;
};

// Step 9 of a full query: when a day or more has passed since the last update
// (the day in slot 198 of bodies), takes the catalogue rows' numbers and
// names into slots 1-190, brings the 190 stars to their apparent places of
// date, sets the update day in slot 198, keeps their directions (current)
// and, unless cacheFiles is null, writes the star cache file in
// cacheFiles->workingDirectory. Returns what became of that file (a success
// when no update was due or no file was to be written); the stars in memory
// are good either way.
FileResult<> UpdateStarsWhenDue(const QueryContext& context, const FileLocations* cacheFiles,
                                BodyTable& bodies, StarDirections& directions);

}  // namespace sextavo
