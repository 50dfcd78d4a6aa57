#include "platform/PngFile.h"

#include <png.h>

#include <algorithm>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/SheetColours.h"

namespace sextavo {

bool WriteSheetPng(const std::filesystem::path& path, const Raster& picture, int rowRepeat,
                   std::string& error) {
  rowRepeat = std::max(1, rowRepeat);
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    error = "the picture is empty";
    return false;
  }
  std::vector<std::uint8_t> indices;
  indices.reserve(picture.pixels.size() * rowRepeat);
  for (int row = 0; row < picture.height; ++row) {
    auto first = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
    for (int k = 0; k < rowRepeat; ++k) {
      for (auto p = first; p != first + picture.width; ++p) {
        indices.push_back(std::min<std::uint8_t>(*p, kSheetPalette.size() - 1));
      }
    }
  }
  std::vector<std::uint8_t> colourMap;
  for (const RgbColour& c : kSheetPalette)
    colourMap.insert(colourMap.end(), {c.red, c.green, c.blue});

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height * rowRepeat);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = kSheetPalette.size();
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), 0, colourMap.data())) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, indices.data(), 0,
                                 colourMap.data())) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  bytes.resize(size);
  png_image_free(&image);
  FileResult<> written = WriteFileAtomically(path, bytes);
  if (!written) error = written.text();
  return written.ok();
}

}  // namespace sextavo
