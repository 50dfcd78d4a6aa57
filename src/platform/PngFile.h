#pragma once

#include <filesystem>

#include "core/FileResult.h"
#include "platform/Canvas.h"

namespace sextavo {

// Writes a raster (colour indices of kRasterPalette, RasterPalette.h) as a
// PNG file with that palette, atomically (AtomicFile.h): a crash or a full
// disk leaves no half-written picture. Each row is written rowRepeat times
// (2 gives a 640 x 200 raster its proportions on square pixels). On failure
// answers kNotWritten with a short reason ("No space left on device").
FileResult<> WriteRasterPng(const std::filesystem::path& path, const Raster& picture,
                            int rowRepeat);

}  // namespace sextavo
