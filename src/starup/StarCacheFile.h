#pragma once

#include <string>

namespace sextavo {

struct Almanac;
struct BodyTable;

// The star cache text: one line per body slot 1 to 200, "number,"name",SHA,
// declination", numbers in the file number text (at most 16 significant
// digits, no leading blank), each line ended by CR LF.
std::string StarCacheText(const BodyTable& bodies);

// Writes the star cache "Star.fle" in the almanac's working directory, whole
// and atomically (a temporary name, then renamed over the old file). Sets
// almanac.starCacheProblem to "" when written, else to one plain line saying
// why not; the stars in memory stay good either way.
void WriteStarCache(Almanac& almanac);

}  // namespace sextavo
