#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "PngPicture.h"
#include "ScriptedConsole.h"
#include "platform/PngFile.h"
#include "platform/RasterPalette.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

using Rgb = testing::PngPicture;
using testing::ReadPng;

Raster Sample() {
  Raster r{16, 3, std::vector<std::uint8_t>(48)};
  for (int i = 0; i < 48; ++i) r.pixels[i] = static_cast<std::uint8_t>(i % 16);
  return r;
}

// Every pixel comes back in its palette colour; repeated rows give a taller
// picture.
TEST(RasterPng, PixelsComeBackInThePalettesColoursRowsRepeated) {
  for (int rowRepeat : {1, 2}) {
    SCOPED_TRACE(rowRepeat);
    ScratchDirectory dir;
    fs::path path = dir.path() / "sheet.png";
    const FileResult<> written = WriteRasterPng(path, Sample(), rowRepeat);
    ASSERT_TRUE(written) << written.text();
    Rgb back = ReadPng(path);
    ASSERT_EQ(back.width, 16);
    ASSERT_EQ(back.height, 3 * rowRepeat);
    for (int row = 0; row < back.height; ++row) {
      for (int column = 0; column < 16; ++column) {
        const int i = row * 16 + column;
        const RgbColour& c = kRasterPalette[((row / rowRepeat) * 16 + column) % 16];
        EXPECT_EQ(back.rgb[3 * i], c.red) << i;
        EXPECT_EQ(back.rgb[3 * i + 1], c.green) << i;
        EXPECT_EQ(back.rgb[3 * i + 2], c.blue) << i;
      }
    }
    // Nothing but the picture is left in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
}

TEST(RasterPng, AnUnwritablePlaceIsReportedAndLeavesNothing) {
  ScratchDirectory dir;
  const FileResult<> noFolder =
      WriteRasterPng(dir.path() / "no-such-folder" / "sheet.png", Sample(), 1);
  ASSERT_FALSE(noFolder);
  EXPECT_EQ(noFolder.fault(), FileFault::kNotWritten);
  EXPECT_EQ(noFolder.text(), "No such file or directory");
  const FileResult<> empty = WriteRasterPng(dir.path() / "empty.png", Raster{}, 1);
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.fault(), FileFault::kNotWritten);
  EXPECT_EQ(empty.text(), "the picture is empty");
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace sextavo
