#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sights/RegisterFile.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using Problem = RegisterFileCheck::Problem;

// The lines of a register file, without their line ends.
std::vector<std::string> Lines(const std::string& text) { return testing::TextLines(text, "\r\n"); }

// 49 lines: the first `sights` slots hold a sight, the rest are empty.
std::string FileWithSights(int sights) {
  std::string text;
  for (int field = 0; field < kRegisterFileFields; ++field) {
    for (int k = 1; k <= kRegisterFileSlots; ++k) {
      text += (k <= sights ? std::to_string(100 * field + k) : "0") + "\r\n";
    }
  }
  return text;
}

TEST(RegisterFileText, WritesSlotsOneToSevenFieldByField) {
  SightRegister sights;
  sights.slots[2] = {105.5f, 40.5, -12.25, 2460370, 200, -3.5f, 135};
  std::string text = RegisterFileText(sights);
  auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 49u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "every line ends with CR LF";
  const std::pair<int, std::string> slotTwo[] = {{2, "105.5"},    {9, "40.5"}, {16, "-12.25"},
                                                 {23, "2460370"}, {30, "200"}, {37, "-3.5"},
                                                 {44, "135"}};
  for (int line = 1; line <= 49; ++line) {
    std::string expected = "0";
    for (const auto& [l, text] : slotTwo) {
      if (l == line) expected = text;
    }
    EXPECT_EQ(lines[line - 1], expected) << "line " << line;
  }
}

TEST(RegisterFileText, WidensSinglePrecisionFieldsAndWritesAnEmptyRegisterAsZeros) {
  SightRegister sights;
  EXPECT_EQ(Lines(RegisterFileText(sights)), std::vector<std::string>(49, "0"));
  sights.slots[1].logReading = 12.3f;
  sights.slots[7].azimuth = 359.9f;
  auto lines = Lines(RegisterFileText(sights));
  EXPECT_EQ(lines[0], "12.30000019073486");
  EXPECT_EQ(lines[48], "359.8999938964844");
}

TEST(RegisterFileText, ReadsBackToTheSameRegister) {
  SightRegister sights;
  sights.slots[1] = {12.3f, 40.123456789012345, -150.25, 2460370.123456789, 196, 0.1f, 0.3f};
  sights.slots[2] = {1e-7f, -89.99999, 179.999999999, 0, 197, -1234.5f, 359.99f};
  RegisterFileValues values{};
  ASSERT_EQ(ParseRegisterFileText(RegisterFileText(sights), values).problem, Problem::kNone);
  SightRegister read;
  CopyRegisterFileValues(values, read);
  for (int k = 1; k <= 3; ++k) {
    const SightRecord& a = sights.slots[k];
    const SightRecord& b = read.slots[k];
    EXPECT_EQ(a.logReading, b.logReading) << k;
    EXPECT_DOUBLE_EQ(a.drLatitude, b.drLatitude) << k;
    EXPECT_DOUBLE_EQ(a.drLongitude, b.drLongitude) << k;
    EXPECT_DOUBLE_EQ(a.julianDay, b.julianDay) << k;
    EXPECT_EQ(a.bodyNumber, b.bodyNumber) << k;
    EXPECT_EQ(a.intercept, b.intercept) << k;
    EXPECT_EQ(a.azimuth, b.azimuth) << k;
  }
}

TEST(ParseRegisterFileText, TellsWhatIsWrongWithABadFile) {
  std::string good = FileWithSights(3);
  auto withLine = [&](int line, const std::string& value) {
    auto lines = Lines(good);
    lines[line - 1] = value;
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
  };
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "1\r\n";
  struct Case {
    const char* what;
    std::string text;
    Problem problem;
    int line;
    int found;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", Problem::kTooFewNumbers, 0, 0,
       "Sightfil.e is empty: it holds none of its 49 numbers."},
      {"short", twelve, Problem::kTooFewNumbers, 0, 12,
       "Sightfil.e holds only 12 of its 49 numbers."},
      {"short with blank lines", twelve + "\r\n\r\n  \n", Problem::kTooFewNumbers, 0, 12,
       "Sightfil.e holds only 12 of its 49 numbers."},
      {"text", withLine(5, "abc"), Problem::kNotANumber, 5, 0,
       "Line 5 of Sightfil.e is not a number."},
      {"blank inside", withLine(20, ""), Problem::kNotANumber, 20, 0,
       "Line 20 of Sightfil.e is not a number."},
      {"two numbers", withLine(8, "1,2"), Problem::kNotANumber, 8, 0,
       "Line 8 of Sightfil.e is not a number."},
      {"nan", withLine(3, "nan"), Problem::kNotANumber, 3, 0,
       "Line 3 of Sightfil.e is not a number."},
      {"inf", withLine(43, "-inf"), Problem::kNotANumber, 43, 0,
       "Line 43 of Sightfil.e is not a number."},
      {"beyond a double", withLine(10, "1D999"), Problem::kOutOfRange, 10, 0,
       "Line 10 of Sightfil.e is out of range."},
      {"log beyond a float", withLine(1, "1e39"), Problem::kOutOfRange, 1, 0,
       "Line 1 of Sightfil.e is out of range."},
      {"body beyond 16 bits", withLine(29, "32767.5"), Problem::kOutOfRange, 29, 0,
       "Line 29 of Sightfil.e is out of range."},
      {"fifty numbers", good + "0\r\n", Problem::kTooManyNumbers, 0, 0,
       "Sightfil.e holds more than its 49 numbers."},
  };
  for (const Case& c : cases) {
    RegisterFileValues values{};
    values[0] = 42;
    RegisterFileCheck check = ParseRegisterFileText(c.text, values);
    EXPECT_EQ(check.problem, c.problem) << c.what;
    EXPECT_EQ(check.line, c.line) << c.what;
    EXPECT_EQ(check.numbersFound, c.found) << c.what;
    EXPECT_EQ(RegisterFileProblemText(check, "Sightfil.e"), c.message) << c.what;
    EXPECT_EQ(values[0], 42) << c.what << ": values are left alone";
  }
}

TEST(ParseRegisterFileText, TakesLineFeedsExponentsAndTrailingBlankLines) {
  std::string text;
  for (int i = 0; i < 49; ++i) text += i == 0 ? " 7.199999999999999D-02 \n" : "-.25E+1\n";
  text += "\r\n\n";
  RegisterFileValues values{};
  ASSERT_EQ(ParseRegisterFileText(text, values).problem, Problem::kNone);
  EXPECT_EQ(values[0], 0.072);
  EXPECT_EQ(values[48], -2.5);
}

TEST(CopyRegisterFileValues, CopiesUpToTheFirstEmptySlotAndFindsTheNextSight) {
  struct Case {
    int sightsInFile;
    int sightNumber;
  };
  for (Case c : {Case{0, 1}, Case{3, 4}, Case{6, 7}, Case{7, 8}}) {
    RegisterFileValues values{};
    ASSERT_EQ(ParseRegisterFileText(FileWithSights(c.sightsInFile), values).problem,
              Problem::kNone);
    SightRegister sights;
    for (auto& slot : sights.slots) slot = {9, 9, 9, 9, 9, 9, 9};
    CopyRegisterFileValues(values, sights);
    EXPECT_EQ(sights.sightNumber, c.sightNumber) << c.sightsInFile;
    EXPECT_EQ(sights.previousSightNumber, c.sightNumber - 1) << c.sightsInFile;
    for (int k = 1; k <= 7; ++k) {
      const SightRecord& slot = sights.slots[k];
      if (k <= c.sightsInFile) {
        EXPECT_EQ(slot.logReading, k) << k;
        EXPECT_EQ(slot.drLatitude, 100 + k) << k;
        EXPECT_EQ(slot.bodyNumber, 400 + k) << k;
        EXPECT_EQ(slot.azimuth, 600 + k) << k;
      } else if (k == c.sightNumber) {
        EXPECT_EQ(slot.logReading, 0) << "the stopping slot is copied too";
        EXPECT_EQ(slot.azimuth, 0);
      } else {
        EXPECT_EQ(slot.logReading, 9) << "slot " << k << " after the stop keeps memory";
        EXPECT_EQ(slot.azimuth, 9);
      }
    }
  }
}

TEST(CopyRegisterFileValues, RoundsTheBodyNumberHalfToEven) {
  for (auto [stored, body] : {std::pair{200.5, 200}, {201.5, 202}, {199.6, 200}, {-0.5, 0}}) {
    RegisterFileValues values{};
    values[0] = 1;
    values[28] = stored;
    SightRegister sights;
    CopyRegisterFileValues(values, sights);
    EXPECT_EQ(sights.slots[1].bodyNumber, body) << stored;
  }
}

}  // namespace
}  // namespace sextavo
