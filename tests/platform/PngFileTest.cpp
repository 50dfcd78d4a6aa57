#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "FileSizeLimit.h"
#include "PngPicture.h"
#include "ScriptedConsole.h"
#include "platform/PngFile.h"
#include "platform/RasterPalette.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::ScratchDirectory;

using Rgb = testing::PngPicture;
using testing::ReadPng;

// Every colour in each row, each row shifted by 5 from the one above, so
// that a picture flipped, or with its rows out of order, comes back wrong.
int SampleColour(int row, int column) { return (column + 5 * row) % 16; }

Raster Sample() {
  Raster r{16, 3, std::vector<std::uint8_t>(48)};
  for (int i = 0; i < 48; ++i)
    r.pixels[i] = static_cast<std::uint8_t>(SampleColour(i / 16, i % 16));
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
        const RgbColour& c = kRasterPalette[SampleColour(row / rowRepeat, column)];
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

// A disk that takes only part of the picture: the write fails, and the
// folder is as it was, with no part of a picture and no temporary file; a
// picture already under the name is kept whole. The picture is written
// under a temporary name and renamed only when whole.
TEST(RasterPng, APictureCutShortFailsAndLeavesTheFolderAsItWas) {
  ScratchDirectory dir;
  const fs::path path = dir.path() / "sheet.png";
  {
    FileSizeLimit limit(40);
    const FileResult<> cut = WriteRasterPng(path, Sample(), 1);
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.fault(), FileFault::kNotWritten);
    EXPECT_EQ(cut.text(), "File too large");
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));

  const FileResult<> first = WriteRasterPng(path, Sample(), 1);
  ASSERT_TRUE(first) << first.text();
  const auto size = fs::file_size(path);
  ASSERT_GT(size, 40u);
  {
    FileSizeLimit limit(40);
    EXPECT_FALSE(WriteRasterPng(path, Sample(), 2));
  }
  EXPECT_EQ(fs::file_size(path), size);
  EXPECT_EQ(ReadPng(path).height, 3) << "the first picture, whole";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace sextavo
