#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/Canvas.h"
#include "platform/Screen.h"

namespace sextavo {

// The file of a picture of the sheet written at `when`, in `directory`:
// sheet-YYYYMMDD-HHMMSS.png by the UTC date and time, with "-2", "-3" ...
// before ".png" when that name is already taken (two pictures in one second).
std::filesystem::path SheetPicturePath(const std::filesystem::path& directory, std::time_t when);

// Writes the sheet as it is seen (the raster with its text over it) as a PNG
// picture in `directory`, named by the time now, and returns the line that
// tells the navigator where it went or why it did not (at most 80
// characters).
std::string SaveSheetPicture(const std::filesystem::path& directory, CanvasMode mode,
                             const Raster& raster, const Screen& text);

}  // namespace sextavo
