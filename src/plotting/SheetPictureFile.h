#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileResult.h"
#include "platform/Canvas.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"

namespace sextavo {

// How the pictures of a drawing shown as the sheet is shown are named and
// told: the stem of their file names and the word that begins the lines
// about them.
struct PictureName {
  std::string_view stem;  // "sheet": sheet-YYYYMMDD-HHMMSS.png
  std::string_view noun;  // "Sheet": "Sheet saved: ...", "Sheet not saved: ..."
};
inline constexpr PictureName kSheetPictureName{"sheet", "Sheet"};

// The file of a picture of the sheet written at `when`, in `directory`:
// sheet-YYYYMMDD-HHMMSS.png by the UTC date and time (the name's stem in
// place of "sheet"), with "-2", "-3" ... before ".png" when that name is
// already taken (two pictures in one second).
std::filesystem::path SheetPicturePath(const std::filesystem::path& directory, std::time_t when,
                                       const PictureName& name = kSheetPictureName);

// Writes the sheet as it is seen (the raster with its text over it, in the
// layout's colour) as a PNG picture in `directory`, named by the time now.
// Answers the file written, or kNotWritten with the line that tells the
// navigator why not ("Sheet not saved: " and the reason, at most 80
// characters).
FileResult<std::filesystem::path> SaveSheetPicture(const std::filesystem::path& directory,
                                                   const SheetLayout& layout, const Raster& raster,
                                                   const Screen& text,
                                                   const PictureName& name = kSheetPictureName);

// The line that tells the navigator where the picture went (at most 80
// characters): "Sheet saved: " and the file.
std::string SheetSavedLine(const std::filesystem::path& written,
                           const PictureName& name = kSheetPictureName);

}  // namespace sextavo
