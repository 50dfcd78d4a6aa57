#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RasterPalette.h"

namespace sextavo::testing {

// A PNG file read back with libpng as 8-bit red, green and blue.
struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

inline PngPicture ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  PngPicture out;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return {};
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

// The pixels of a picture read back that are not the palette's colours of a
// raster as it was seen, each of its rows written rowRepeat times; every
// pixel of a picture of another size.
inline int PixelsUnlike(const PngPicture& picture, const Raster& seen, int rowRepeat) {
  if (picture.width != seen.width || picture.height != seen.height * rowRepeat) {
    return picture.width * picture.height + seen.width * seen.height;
  }
  int wrong = 0;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const std::size_t at = static_cast<std::size_t>(row / rowRepeat) * seen.width + column;
      const RgbColour& c = kRasterPalette[seen.pixels[at]];
      const std::size_t i = 3 * (static_cast<std::size_t>(row) * picture.width + column);
      wrong +=
          picture.rgb[i] != c.red || picture.rgb[i + 1] != c.green || picture.rgb[i + 2] != c.blue;
    }
  }
  return wrong;
}

}  // namespace sextavo::testing
