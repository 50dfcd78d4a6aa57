#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightmath/RegisterFile.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

// The lines of a register file, without their line ends.
std::vector<std::string> Lines(const std::string& text) { return testing::TextLines(text, "\r\n"); }

// What slot k holds in field f of FileWithSights: log k, latitude 10 + k,
// longitude 20 + k, Julian day 2460300 + k, body k, intercept 40 + k,
// azimuth 50 + k, each a value the program could have stored.
constexpr int kFieldBase[kRegisterFileFields] = {0, 10, 20, 2460300, 0, 40, 50};

// 49 lines: the first `sights` slots hold a sight, the rest are empty.
std::string FileWithSights(int sights) {
  std::string text;
  for (int field = 0; field < kRegisterFileFields; ++field) {
    for (int k = 1; k <= kRegisterFileSlots; ++k) {
      text += (k <= sights ? std::to_string(kFieldBase[field] + k) : "0") + "\r\n";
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
  // Lines outside slot 2 must be a plain 0, so a value that strays into another slot's place fails
  // too.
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
  sights.slots[1].logReadingNm = 12.3f;
  sights.slots[7].azimuthDegrees = 359.9f;
  auto lines = Lines(RegisterFileText(sights));
  EXPECT_EQ(lines[0], "12.30000019073486");
  EXPECT_EQ(lines[48], "359.8999938964844");
}

TEST(RegisterFileText, ReadsBackToTheSameRegister) {
  SightRegister sights;
  sights.slots[1] = {12.3f, 40.123456789012345, -150.25, 2460370.123456789, 196, 0.1f, 0.3f};
  sights.slots[2] = {1e-7f, -89.99999, 179.999999999, 0, 197, -1234.5f, 359.99f};
  FileResult<RegisterFileValues> values =
      ParseRegisterFileText(RegisterFileText(sights), "Sightfil.e");
  ASSERT_TRUE(values.ok());
  SightRegister read;
  CopyRegisterFileValues(values.value(), read);
  for (int k = 1; k <= 3; ++k) {
    const SightRecord& a = sights.slots[k];
    const SightRecord& b = read.slots[k];
    EXPECT_EQ(a.logReadingNm, b.logReadingNm) << k;
    EXPECT_DOUBLE_EQ(a.drLatitudeDegrees, b.drLatitudeDegrees) << k;
    EXPECT_DOUBLE_EQ(a.drLongitudeDegrees, b.drLongitudeDegrees) << k;
    EXPECT_DOUBLE_EQ(a.julianDay, b.julianDay) << k;
    EXPECT_EQ(a.bodyNumber, b.bodyNumber) << k;
    EXPECT_EQ(a.interceptNm, b.interceptNm) << k;
    EXPECT_EQ(a.azimuthDegrees, b.azimuthDegrees) << k;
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
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "Sightfil.e is empty: it holds none of its 49 numbers."},
      {"short", twelve, "Sightfil.e holds only 12 of its 49 numbers."},
      {"short with blank lines", twelve + "\r\n\r\n  \n",
       "Sightfil.e holds only 12 of its 49 numbers."},
      {"text", withLine(5, "abc"), "Line 5 of Sightfil.e is not a number."},
      {"blank inside", withLine(20, ""), "Line 20 of Sightfil.e is not a number."},
      {"two numbers", withLine(8, "1,2"), "Line 8 of Sightfil.e is not a number."},
      {"nan", withLine(3, "nan"), "Line 3 of Sightfil.e is not a number."},
      {"inf", withLine(43, "-inf"), "Line 43 of Sightfil.e is not a number."},
      {"beyond a double", withLine(10, "1D999"), "Line 10 of Sightfil.e is out of range."},
      {"log beyond a float", withLine(1, "1e39"), "Line 1 of Sightfil.e is out of range."},
      {"body beyond 16 bits", withLine(29, "32767.5"), "Line 29 of Sightfil.e is out of range."},
      {"fifty numbers", good + "0\r\n", "Sightfil.e holds more than its 49 numbers."},
      // Values that fit their fields but that no run could have stored: a
      // position off the globe, a body the almanac does not have, an
      // intercept no sight can reach, an azimuth outside the circle. Slot
      // 2's lines are 9, 16, 30, 37, 44; slot 7's (never a sight, but stored
      // all the same) 14, 21, 35, 42, 49.
      {"latitude 1e308", withLine(9, "1e308"),
       "Line 9 of Sightfil.e holds a latitude beyond 90 degrees."},
      {"latitude 100", withLine(9, "100"),
       "Line 9 of Sightfil.e holds a latitude beyond 90 degrees."},
      {"latitude -90.000001", withLine(14, "-90.000001"),
       "Line 14 of Sightfil.e holds a latitude beyond 90 degrees."},
      {"longitude 180.5", withLine(16, "180.5"),
       "Line 16 of Sightfil.e holds a longitude beyond 180 degrees."},
      {"longitude -1e300", withLine(21, "-1e300"),
       "Line 21 of Sightfil.e holds a longitude beyond 180 degrees."},
      {"body 32767", withLine(30, "32767"),
       "Line 30 of Sightfil.e holds a body number the almanac does not have."},
      {"body 198", withLine(30, "198"),
       "Line 30 of Sightfil.e holds a body number the almanac does not have."},
      {"body 199", withLine(35, "199"),
       "Line 35 of Sightfil.e holds a body number the almanac does not have."},
      {"body 201", withLine(30, "201"),
       "Line 30 of Sightfil.e holds a body number the almanac does not have."},
      {"body -1", withLine(30, "-1"),
       "Line 30 of Sightfil.e holds a body number the almanac does not have."},
      {"intercept 1e30", withLine(37, "1e30"),
       "Line 37 of Sightfil.e holds an intercept no sight can have."},
      {"intercept -21600.5", withLine(42, "-21600.5"),
       "Line 42 of Sightfil.e holds an intercept no sight can have."},
      {"azimuth 360.1", withLine(44, "360.1"),
       "Line 44 of Sightfil.e holds an azimuth outside 0 to 360 degrees."},
      {"azimuth -0.5", withLine(49, "-0.5"),
       "Line 49 of Sightfil.e holds an azimuth outside 0 to 360 degrees."},
      // A log reading no log shows, a Julian day of no date the program
      // takes (their first lines: 1 to 7 and 22 to 28).
      {"log -1e30", withLine(1, "-1e30"), "Line 1 of Sightfil.e holds a log reading no log shows."},
      {"log 1000000", withLine(2, "1000000"),
       "Line 2 of Sightfil.e holds a log reading no log shows."},
      {"Julian day -1e9", withLine(22, "-1e9"),
       "Line 22 of Sightfil.e holds a Julian day of no date."},
      {"Julian day 1e30", withLine(23, "1e30"),
       "Line 23 of Sightfil.e holds a Julian day of no date."},
      // The first empty slot ends the series: slot 2 emptied would hide
      // sight 3; a value left in an empty slot would be lost at the next
      // store.
      {"log 0 in slot 2", withLine(2, "0"),
       "Line 3 of Sightfil.e holds a sight after the empty slot 2."},
      {"a sight in slot 7", withLine(7, "107"),
       "Line 7 of Sightfil.e holds a sight after the empty slot 4."},
      {"latitude in slot 4", withLine(11, "12"),
       "Line 11 of Sightfil.e holds a value in the empty slot 4."},
      {"azimuth in slot 7", withLine(49, "1"),
       "Line 49 of Sightfil.e holds a value in the empty slot 7."},
      {"a log too small for a float", withLine(2, "1e-50"),
       "Line 3 of Sightfil.e holds a sight after the empty slot 2."},
  };
  for (const Case& c : cases) {
    FileResult<RegisterFileValues> values = ParseRegisterFileText(c.text, "Sightfil.e");
    ASSERT_FALSE(values.ok()) << c.what;
    EXPECT_EQ(values.fault(), FileFault::kDamaged) << c.what;
    EXPECT_EQ(values.text(), c.message) << c.what;
  }
}

// The edges of what a run can store load as they are.
TEST(ParseRegisterFileText, TakesEveryValueARunCanStore) {
  std::string text;
  const char* const slotOne[kRegisterFileFields] = {"-5", "-90", "180", "0", "200", "21600", "360"};
  // 999999.875 is the largest log reading below a million in single precision.
  const char* const slotTwo[kRegisterFileFields] = {"999999.875", "90",     "-180", "2460370.5",
                                                    "197",        "-21600", "0"};
  for (int field = 0; field < kRegisterFileFields; ++field) {
    for (int k = 1; k <= kRegisterFileSlots; ++k) {
      text += std::string(k == 1 ? slotOne[field] : k == 2 ? slotTwo[field] : "0") + "\r\n";
    }
  }
  FileResult<RegisterFileValues> values = ParseRegisterFileText(text, "Sightfil.e");
  ASSERT_TRUE(values.ok()) << values.text();
  EXPECT_EQ(values.value()[7], -90);
  EXPECT_EQ(values.value()[29], 197);
}

// Every date the date step takes (its years are 16-bit numbers, 1800 to
// 2199 among them) is stored with its Julian day and loads; a day before or
// after them does not. The Julian days are those of the proleptic Gregorian
// calendar's day count (Fliegel and Van Flandern), not of the program's
// formula.
TEST(ParseRegisterFileText, TakesTheJulianDayOfEveryDateTheProgramTakes) {
  const struct {
    const char* julianDay;
    bool taken;
  } cases[] = {
      {"2378496.5", true},        // 1800-01-01 0h
      {"2524593.4999", true},     // 2199-12-31 23:59:59.99
      {"2524593.5", true},        // 2200-01-01 0h
      {"-10247206.5", true},      // -32768-01-01 0h
      {"13689325.4999", true},    // 32767-12-31 23:59:59.99
      {"-10247206.5001", false},  // before
      {"13689325.5", false},      // 32768-01-01 0h
      {"-1e9", false},           {"1e30", false},
  };
  for (const auto& c : cases) {
    std::string text;
    for (int line = 1; line <= kRegisterFileNumbers; ++line) {
      text += std::string(line == 1 ? "10" : line == 22 ? c.julianDay : "0") + "\r\n";
    }
    EXPECT_EQ(ParseRegisterFileText(text, "Sightfil.e").ok(), c.taken) << c.julianDay;
  }
}

TEST(ParseRegisterFileText, TakesLineFeedsExponentsAndTrailingBlankLines) {
  // The first line has blanks around its number and a D exponent, which must read like an E. The
  // others end in a bare line feed and have no digit before the point, as in .25E+1 for 2.5.
  std::string text;
  // Body numbers (lines 29 to 35) and azimuths (43 to 49) are not negative.
  for (int i = 0; i < 49; ++i) {
    const bool signless = (i >= 28 && i < 35) || i >= 42;
    text += i == 0 ? " 7.199999999999999D-02 \n" : signless ? ".25E+1\n" : "-.25E+1\n";
  }
  text += "\r\n\n";
  FileResult<RegisterFileValues> values = ParseRegisterFileText(text, "Sightfil.e");
  ASSERT_TRUE(values.ok()) << values.text();
  EXPECT_EQ(values.value()[0], 0.072);
  EXPECT_EQ(values.value()[41], -2.5);
  EXPECT_EQ(values.value()[48], 2.5);
}

// What kept the file from being read decides its fault; the line names the
// file the path ends in.
TEST(ReadRegisterFile, AMissingFileAnUnreadableOneAndADamagedOneEachHaveTheirFault) {
  testing::ScratchDirectory folder;
  const std::filesystem::path file = folder.path() / "Sightfil.e";
  enum class Kind { kNone, kFile, kDirectory, kDanglingLink };
  struct Case {
    Kind kind;
    std::string content;
    FileFault fault;
    const char* message;
  };
  const Case cases[] = {
      {Kind::kNone, "", FileFault::kMissing, "There is no stored series (no Sightfil.e)."},
      {Kind::kDanglingLink, "", FileFault::kMissing,
       "Sightfil.e is a symbolic link to nowhere/Sightfil.e, which is not there."},
      {Kind::kDirectory, "", FileFault::kUnreadable, "Sightfil.e cannot be read (Is a directory)."},
      {Kind::kFile, std::string(kRegisterFileMaxBytes + 1, '1'), FileFault::kUnreadable,
       "Sightfil.e is far too large to be a sight register."},
      {Kind::kFile, "1\r\n", FileFault::kDamaged, "Sightfil.e holds only 1 of its 49 numbers."},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(file);
    if (c.kind == Kind::kDirectory) std::filesystem::create_directory(file);
    if (c.kind == Kind::kFile) testing::WriteFile(file, c.content);
    if (c.kind == Kind::kDanglingLink) std::filesystem::create_symlink("nowhere/Sightfil.e", file);
    FileResult<RegisterFileValues> read = ReadRegisterFile(file);
    ASSERT_FALSE(read.ok()) << c.message;
    EXPECT_EQ(read.fault(), c.fault) << c.message;
    EXPECT_EQ(read.text(), c.message);
  }
  std::filesystem::remove_all(file);
  testing::WriteFile(file, FileWithSights(2));
  FileResult<RegisterFileValues> read = ReadRegisterFile(file);
  ASSERT_TRUE(read.ok()) << read.text();
  EXPECT_EQ(read.value()[1], 2) << "the log reading of slot 2";
}

// Reading the file replaces the whole register: what the run held in the
// slots the file leaves empty (the sights of an older series, a sight worked
// and not stored) is gone, or the next store would write it back.
TEST(CopyRegisterFileValues, CopiesUpToTheFirstEmptySlotAndEmptiesTheRest) {
  struct Case {
    int sightsInFile;
    int sightNumber;
  };
  for (Case c : {Case{0, 1}, Case{3, 4}, Case{6, 7}, Case{7, 8}}) {
    FileResult<RegisterFileValues> values =
        ParseRegisterFileText(FileWithSights(c.sightsInFile), "Sightfil.e");
    ASSERT_TRUE(values.ok()) << values.text();
    SightRegister sights;
    for (auto& slot : sights.slots) slot = {9, 9, 9, 9, 9, 9, 9};
    CopyRegisterFileValues(values.value(), sights);
    EXPECT_EQ(sights.sightNumber, c.sightNumber) << c.sightsInFile;
    EXPECT_EQ(sights.previousSightNumber, c.sightNumber - 1) << c.sightsInFile;
    for (int k = 1; k <= 7; ++k) {
      const SightRecord& slot = sights.slots[k];
      if (k <= c.sightsInFile) {
        EXPECT_EQ(slot.logReadingNm, k) << k;
        EXPECT_EQ(slot.drLatitudeDegrees, 10 + k) << k;
        EXPECT_EQ(slot.bodyNumber, k) << k;
        EXPECT_EQ(slot.azimuthDegrees, 50 + k) << k;
      } else {
        EXPECT_EQ(slot.logReadingNm, 0) << "slot " << k << " kept a sight of the run's";
        EXPECT_EQ(slot.drLatitudeDegrees, 0) << k;
        EXPECT_EQ(slot.drLongitudeDegrees, 0) << k;
        EXPECT_EQ(slot.julianDay, 0) << k;
        EXPECT_EQ(slot.bodyNumber, 0) << k;
        EXPECT_EQ(slot.interceptNm, 0) << k;
        EXPECT_EQ(slot.azimuthDegrees, 0) << k;
      }
    }
  }
}

TEST(CopyRegisterFileValues, RoundsTheBodyNumberHalfToEven) {
  // Rounding halves up would make 201 of 200.5. The values are built by hand and skip
  // ParseRegisterFileText, which refuses body numbers such as 201 and -1, so the rounding can be
  // tried by itself.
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
