#pragma once

#include <string>

#include "core/FileResult.h"
#include "platform/FileLocations.h"
#include "starup/AlmanacResults.h"

namespace sextavo {

// The star cache in the working directory.
inline constexpr const char* kStarCacheFileName = "Star.fle";

// The star cache text: one line per body slot 1 to 200, "number,"name",SHA,
// declination", numbers in the file number text (at most 16 significant
// digits, no leading blank), each line ended by CR LF.
std::string StarCacheText(const BodyTable& bodies);

// Writes the star cache "Star.fle" of bodies in files.workingDirectory, whole
// and atomically (a temporary name, then renamed over the old file), without
// waiting for the disk: a crash of the program leaves the old file or the new
// one; a power cut may leave an empty one, which no run reads. Returns
// a success, or kNotWritten with one plain line saying why not ("Star.fle
// could not be written: No such file or directory").
FileResult<> WriteStarCache(const FileLocations& files, const BodyTable& bodies);

}  // namespace sextavo
