#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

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

}  // namespace sextavo::testing
