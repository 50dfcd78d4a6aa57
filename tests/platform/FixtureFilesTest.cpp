// The reader of the tests' fixture files: a fault here would let an
// accuracy test read fewer references, or none, and still pass.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::CsvNumber;
using testing::CsvNumbers;
using testing::CsvRow;
using testing::ReadCsvFixture;
using testing::TextLines;

// A line end closes a line instead of starting another, so "a\n" is one line, yet an empty line in
// the middle is kept.
TEST(FixtureFiles, TextLinesAreThePiecesBetweenLineEnds) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(TextLines(""), Lines{});
  EXPECT_EQ(TextLines("a"), Lines{"a"});
  EXPECT_EQ(TextLines("a\n"), Lines{"a"});
  EXPECT_EQ(TextLines("a\n\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(TextLines("0\r\n1\r\n", "\r\n"), (Lines{"0", "1"}));
  // With "\r\n" as the line end, a lone "\n" is ordinary text and stays in the piece.
  EXPECT_EQ(TextLines("0\r\n1\n", "\r\n"), (Lines{"0", "1\n"}));
}

TEST(FixtureFiles, RowsOfAllButEmptyAndCommentLines) {
  testing::ScratchDirectory dir;
  // Any line starting with # is dropped, even "#,#", which has cells. In ",3," the empty cells at
  // both ends count, giving three.
  testing::WriteFile(dir.path() / "f.csv", "# made by a script\n1,-2.5,x\n\n#,#\n,3,\n");
  EXPECT_EQ(ReadCsvFixture(dir.path() / "f.csv"),
            (std::vector<CsvRow>{{"1", "-2.5", "x"}, {"", "3", ""}}));
  EXPECT_THROW(ReadCsvFixture(dir.path() / "missing.csv"), std::runtime_error);
}

TEST(FixtureFiles, NumbersAreWholeCellsOrRefused) {
  EXPECT_EQ(CsvNumber("-8.495723"), -8.495723);
  EXPECT_EQ(CsvNumber("2440587.5"), 2440587.5);
  EXPECT_EQ(CsvNumber("2.5e-3"), 0.0025);
  // Blanks around a number are refused too, though the strtod family would skip a leading one.
  for (const char* cell : {"", " 1", "1 ", "1x", "none", "1,5"}) {
    EXPECT_THROW(CsvNumber(cell), std::invalid_argument) << "'" << cell << "'";
  }
  // Reading starts at cell 1, past the label in cell 0. With 3 in place of 2 the row is one cell
  // short and is refused, not cut down; without a range the label itself is read and refused.
  EXPECT_EQ(CsvNumbers({"T", "1.5", "2"}, 1, 2), (std::vector<double>{1.5, 2}));
  EXPECT_THROW(CsvNumbers({"T", "1.5", "2"}, 1, 3), std::invalid_argument);
  EXPECT_THROW(CsvNumbers({"T", "1.5"}), std::invalid_argument);
}

}  // namespace
}  // namespace sextavo
