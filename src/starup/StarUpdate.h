#pragma once

#include <array>
#include <optional>

#include "core/FileResult.h"
#include "platform/FileLocations.h"
#include "starup/AlmanacResults.h"
#include "starup/QueryContext.h"

namespace sextavo {

// The apparent places of the 190 stars of an update as unit vectors,
// referred to the true equator and equinox of date (x toward the equinox, z
// toward the pole), by body number, slots 1 to 190: the star list turns them
// into altitudes and azimuths without a sine or cosine per star.
struct StarDirections {
  std::array<std::array<double, 3>, kBodySlots> unit{};
  // The Julian date (UT) of the update that set the vectors; none before one.
  std::optional<double> updateJulianDay;
  // Whether the vectors stand for the stars of bodies: they were set by the
  // update whose day the table holds (slot 198). A table zero-filled, or one
  // whose stars were updated without them, has another day.
  bool currentFor(const BodyTable& bodies) const {
    return updateJulianDay && *updateJulianDay == bodies.shaDegrees[kStarUpdateSlot];
  }
};

// Step 9 of a full query: when a day or more has passed since the last update
// (the day in slot 198 of bodies), takes the catalogue rows' numbers and
// names into slots 1-190, brings the 190 stars to their apparent places of
// date, sets the update day in slot 198, keeps their directions under that
// day and, unless cacheFiles is null, writes the star cache file in
// cacheFiles->workingDirectory. Returns what became of that file (a success
// when no update was due or no file was to be written); the stars in memory
// are good either way.
FileResult<> UpdateStarsWhenDue(const QueryContext& context, const FileLocations* cacheFiles,
                                BodyTable& bodies, StarDirections& directions);

}  // namespace sextavo
