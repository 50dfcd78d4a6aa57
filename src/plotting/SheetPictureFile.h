#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "core/FileResult.h"
#include "platform/Canvas.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"

namespace sextavo {

// The names of the sheet's pictures ("*" for the date, time and number).
inline constexpr const char* kSheetPictureNames = "sheet-*.png";

// The file of a picture of the sheet written at `when`, in `directory`:
// sheet-YYYYMMDD-HHMMSS.png by the UTC date and time, with "-2", "-3" ...
// before ".png" when that name is already taken (two pictures in one second).
std::filesystem::path SheetPicturePath(const std::filesystem::path& directory, std::time_t when);

// Writes the sheet as it is seen (the raster with its text over it, in the
// layout's colour) as a PNG picture in `directory`, named by the time now.
// Answers the file written, or kNotWritten with the line that tells the
// navigator why not ("Sheet not saved: " and the reason, at most 80
// characters).
FileResult<std::filesystem::path> SaveSheetPicture(const std::filesystem::path& directory,
                                                   const SheetLayout& layout, const Raster& raster,
                                                   const Screen& text);

// The line that tells the navigator where the picture went (at most 80
// characters).
std::string SheetSavedLine(const std::filesystem::path& written);

}  // namespace sextavo
