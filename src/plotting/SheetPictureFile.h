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

// The names of every picture drawn on the sheet's canvas ("*" for the kind,
// the date, the time and the number: sheet-, run-, sky-...).
inline constexpr const char* kPictureNames = "*.png";

// How the pictures of a drawing shown on the sheet's canvas are named and
// spoken of: the plotting sheet's, or another drawing's.
struct PictureKind {
  std::string_view fileStem;  // "sheet": sheet-YYYYMMDD-HHMMSS.png
  std::string_view noun;      // "Sheet": "Sheet saved: ...", "Sheet not saved: ..."
};
inline constexpr PictureKind kSheetPictures{"sheet", "Sheet"};

// The file of a picture written at `when`, in `directory`:
// sheet-YYYYMMDD-HHMMSS.png (the kind's stem) by the UTC date and time, with
// "-2", "-3" ... before ".png" when that name is already taken (two pictures
// in one second).
std::filesystem::path SheetPicturePath(const std::filesystem::path& directory, std::time_t when,
                                       const PictureKind& kind = kSheetPictures);

// Writes the sheet as it is seen (the raster with its text over it, in the
// layout's colour) as a PNG picture in `directory`, named by the time now.
// Answers the file written, or kNotWritten with the line that tells the
// navigator why not ("Sheet not saved: " and the reason, at most 80
// characters).
FileResult<std::filesystem::path> SaveSheetPicture(const std::filesystem::path& directory,
                                                   const SheetLayout& layout, const Raster& raster,
                                                   const Screen& text, const PictureKind& kind);

// The line that tells the navigator where the picture went ("Sheet saved: "
// and the file; at most 80 characters).
std::string SheetSavedLine(const std::filesystem::path& written,
                           const PictureKind& kind = kSheetPictures);

}  // namespace sextavo
