/*
 * Turns a raster of colour indices into a palette PNG in memory and hands the finished bytes to
 * the atomic file writer. The picture's size is checked first, then its rows are repeated, and
 * libpng's simplified API encodes the result. No file is written until the encoding has succeeded.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/RasterPalette.h"

namespace sextavo {

FileResult<> WriteRasterPng(const std::filesystem::path& path, const Raster& picture,
                            int rowRepeat) {
  rowRepeat = std::max(1, rowRepeat);
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    return Failed(FileFault::kNotWritten, "the picture is empty");
  }
  std::vector<std::uint8_t> indices;
  indices.reserve(picture.pixels.size() * rowRepeat);
  for (int row = 0; row < picture.height; ++row) {
    auto first = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
    for (int k = 0; k < rowRepeat; ++k) {
      for (auto p = first; p != first + picture.width; ++p) {
        // An index past the palette's end becomes its last entry, so libpng gets no index without
        // a colour.
        indices.push_back(std::min<std::uint8_t>(*p, kRasterPalette.size() - 1));
      }
    }
  }
  std::vector<std::uint8_t> colourMap;
  for (const RgbColour& c : kRasterPalette)
    colourMap.insert(colourMap.end(), {c.red, c.green, c.blue});

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  // Must agree with the repeated rows above: 200 rows with rowRepeat 2 give a height of 400.
  image.height = static_cast<png_uint_32>(picture.height * rowRepeat);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = kRasterPalette.size();
  // libpng's reason, taken before the image is let go.
  auto fail = [&image] {
    FileProblem problem = Failed(FileFault::kNotWritten, image.message);
    png_image_free(&image);
    return problem;
  };
  png_alloc_size_t size = 0;
  // Without a buffer this call only reports in size how many bytes the second call needs.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), 0, colourMap.data())) {
    return fail();
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, indices.data(), 0,
                                 colourMap.data())) {
    return fail();
  }
  // The second call sets size to the bytes it really wrote.
  bytes.resize(size);
  png_image_free(&image);
  return WriteFileAtomically(path, bytes);
}

}  // namespace sextavo
