#include "plotting/SheetPictureFile.h"

#include <array>
#include <system_error>

#include "platform/PngFile.h"
#include "platform/SheetColours.h"
#include "platform/SheetPicture.h"

namespace sextavo {
namespace {

constexpr std::size_t kLineWidth = Screen::kColumns;

std::string Cut(std::string line) {
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  return line;
}

}  // namespace

std::filesystem::path SheetPicturePath(const std::filesystem::path& directory, std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "sheet-%Y%m%d-%H%M%S", &utc);
  const std::string base = stamp.data();
  std::filesystem::path path = directory / (base + ".png");
  std::error_code ignored;
  for (int k = 2; std::filesystem::exists(path, ignored) && k < 1000; ++k) {
    path = directory / (base + "-" + std::to_string(k) + ".png");
  }
  return path;
}

std::string SaveSheetPicture(const std::filesystem::path& directory, CanvasMode mode,
                             const Raster& raster, const Screen& text) {
  const std::filesystem::path path = SheetPicturePath(directory, std::time(nullptr));
  const Raster picture = ComposeSheetPicture(raster, text, SheetDrawingColour(mode));
  // The rows of the 640 x 200 sheet twice, so that the picture has the
  // sheet's proportions on square pixels.
  const int rowRepeat = mode == CanvasMode::k640x200 ? 2 : 1;
  std::string error;
  if (!WriteSheetPng(path, picture, rowRepeat, error)) return Cut("Sheet not saved: " + error);
  std::error_code failed;
  std::filesystem::path shown = std::filesystem::absolute(path, failed).lexically_normal();
  std::string line = "Sheet saved: " + (failed ? path : shown).string();
  if (line.size() > kLineWidth) {
    line = "Sheet saved as " + path.filename().string() + " in the working directory";
  }
  return Cut(line);
}

}  // namespace sextavo
