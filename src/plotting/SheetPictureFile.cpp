/*
 * Saves a drawn sheet as a PNG under a name made from the time, and words the one-line messages
 * about it. Saving picks a free path, lays the text over the raster, writes the file and returns
 * the path, which the caller can then turn into the "saved" line.
 */
#include "plotting/SheetPictureFile.h"

#include <array>
#include <system_error>

#include "platform/PngFile.h"
#include "platform/TextOverRaster.h"

namespace sextavo {
namespace {

constexpr std::size_t kLineWidth = Screen::kColumns;

// Counts bytes, not characters: a line of exactly kLineWidth stays whole, a longer one loses its
// end.
std::string Cut(std::string line) {
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  return line;
}

}  // namespace

std::filesystem::path SheetPicturePath(const std::filesystem::path& directory, std::time_t when,
                                       const PictureName& name) {
  std::tm utc{};
  // UTC keeps the names in order of time, whatever the local zone or clock changes.
  gmtime_r(&when, &utc);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "-%Y%m%d-%H%M%S", &utc);
  const std::string base = std::string(name.stem) + stamp.data();
  std::filesystem::path path = directory / (base + ".png");
  std::error_code ignored;
  // A second picture within the same second gets "-2", the next "-3", up to "-999". An error from
  // exists reads as "not there" and ends the search.
  for (int k = 2; std::filesystem::exists(path, ignored) && k < 1000; ++k) {
    path = directory / (base + "-" + std::to_string(k) + ".png");
  }
  return path;
}

FileResult<std::filesystem::path> SaveSheetPicture(const std::filesystem::path& directory,
                                                   const SheetLayout& layout, const Raster& raster,
                                                   const Screen& text, const PictureName& name) {
  const std::filesystem::path path = SheetPicturePath(directory, std::time(nullptr), name);
  const Raster picture = ComposeTextOverRaster(raster, text, layout.colour);
  // The rows of the 640 x 200 sheet twice, so that the picture has the
  // sheet's proportions on square pixels.
  const int rowRepeat = layout.mode == CanvasMode::k640x200 ? 2 : 1;
  FileResult<> written = WriteRasterPng(path, picture, rowRepeat);
  if (!written) {
    return Failed(written.fault(), Cut(std::string(name.noun) + " not saved: " + written.text()));
  }
  return path;
}

std::string SheetSavedLine(const std::filesystem::path& written, const PictureName& name) {
  std::error_code failed;
  std::filesystem::path shown = std::filesystem::absolute(written, failed).lexically_normal();
  const std::string noun(name.noun);
  std::string line = noun + " saved: " + (failed ? written : shown).string();
  // A path too long for one row gives way to the bare file name, so the name isn't what gets cut.
  if (line.size() > kLineWidth) {
    line = noun + " saved as " + written.filename().string() + " in the working directory";
  }
  return Cut(line);
}

}  // namespace sextavo
