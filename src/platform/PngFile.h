#pragma once

#include <filesystem>
#include <string>

#include "platform/Canvas.h"

namespace sextavo {

// Writes a picture (colour indices of the sheet's 16-colour palette) as a
// PNG file with that palette, atomically (AtomicFile.h): a crash or a full
// disk leaves no half-written picture. Each row is written rowRepeat times
// (2 gives the 640 x 200 sheet its proportions on square pixels). On failure
// returns false with a short reason in error.
bool WriteSheetPng(const std::filesystem::path& path, const Raster& picture, int rowRepeat,
                   std::string& error);

}  // namespace sextavo
