/*
 * Plays key scripts through a scripted console into the sight table, the store question before it
 * and the fix screens and plotting sheet it opens. A run yields true when the steps return by
 * themselves and false when the keys give out, so a test that wants to look at a waiting screen
 * ends its script there and expects false. The checks then read what is left on the text screen,
 * the shown canvases, the register in memory or its file. Rows and columns of text count from 1,
 * while substr offsets count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SightsTestSupport.h"
#include "TestFiles.h"
#include "plotting/SheetLayout.h"
#include "sightmath/RegisterFile.h"
#include "sights/RegisterOperations.h"
#include "sights/SightLogging.h"
#include "sights/SightTable.h"

namespace sextavo {
namespace {

using testing::At;
using testing::FileText;
using testing::NavigatorConsole;
using testing::ScriptedConsole;
namespace fs = std::filesystem;

// Sight 3 of a series just worked: two earlier sights and the current one,
// whose intercept is exactly 0.
struct SeriesAtSightThree : NavigatorConsole {
  // Slots are used from 1 up. The last three values of each are the body number, the intercept and
  // the azimuth, as the table prints them; a negative intercept is toward the body, a positive one
  // away from it.
  SeriesAtSightThree() {
    auto& s = navigator.sights;
    s.slots[1] = {100, 40, 30, 2460370.1, 200, -5.0f, 0};
    s.slots[2] = {112, 40, 29.7, 2460370.2, 196, 3.04f, 90};
    // The zero intercept gives the blank direction letter, and 245.66 has to come out rounded as
    // 245.7.
    s.slots[3] = {130, 40.1, 29.5, 2460370.3, 12, 0.0f, 245.66f};
    s.sightNumber = 3;
    s.previousSightNumber = 2;
  }
};

TEST(SightTable, ShowsSlotsOneToSixWithLettersAndBlanks) {
  SeriesAtSightThree t;
  t.keyboard.key("x");
  ASSERT_TRUE(t.run([&](Platform&) { RunSightTable(t.navigator); }));
  // In row 13 "Dir" fills columns 15 to 17, so At(26 - 17, "t") adds eight blanks and puts the
  // letter at column 26; At(8, "a") then lands on column 34. Sight 3 has no letter, so the
  // expected text ends there.
  const std::pair<int, std::string> rows[] = {
      {4, At(26, "TABLE OF CURRENT SIGHTS")},
      {7, At(14, "Body Nr   200     196      12       0       0       0")},
      {8, ""},
      {9, At(16, "SN        1       2       3       4       5       6")},
      {10, ""},
      {11, At(15, "Int       5.0     3.0     0.0     0.0     0.0     0.0")},
      {12, ""},
      {13, At(15, "Dir") + At(26 - 17, "t") + At(8, "a")},
      {14, ""},
      {15, At(16, "Az       0.0    90.0   245.7     0.0     0.0     0.0")},
      {16, ""},
      {17, ""},
      {18, At(10, "Press <P> for the plotting sheet, <C> to calculate a position,")},
      {19, At(12, " or <X> to exit.")},
  };
  for (const auto& [r, text] : rows) EXPECT_EQ(t.row(r), text) << "row " << r;
  for (int r : {1, 2, 3, 5, 6, 20}) EXPECT_EQ(t.row(r), "") << "row " << r;
  // Offsets 25, 33 and 41 are columns 26, 34 and 42. The full row text is needed here because the
  // blank of sight 3 is checked too.
  const std::string dir = t.screen.rowText(13);
  EXPECT_EQ(dir.substr(25, 1) + dir.substr(33, 1) + dir.substr(41, 1), "ta ")
      << "letters under the decimal points at columns 26, 34 and 42";
  // Both number rows must have their first decimal point at column 26, or the letter between them
  // would no longer line up.
  EXPECT_EQ(t.screen.rowText(11).substr(25, 1), ".");
  EXPECT_EQ(t.screen.rowText(15).substr(25, 1), ".");
}

TEST(SightTable, AfterLoadingThreeSightsShowsThemAndZerosBeyond) {
  ScriptedConsole console;
  Navigator navigator{console.platform};
  SightRegister stored;
  stored.slots[1] = {100, 40, 30, 2460370, 200, -1.5f, 45};
  // 2.25 is exact in binary and must show as 2.3: the half is rounded up, where rounding to even
  // would give 2.2.
  stored.slots[2] = {110, 40, 30, 2460370, 196, 2.25f, 90};
  stored.slots[3] = {120, 40, 30, 2460370, 7, -12.0f, 300};
  testing::WriteFile(console.platform.files.workingDirectory / kRegisterFileName,
                     RegisterFileText(stored));
  // If loading merged the file into the old series instead of replacing it, body 5 with intercept
  // 6.0 would still show in the fifth column.
  navigator.sights.slots[5] = {1, 2, 3, 4, 5, 6.0f, 7};  // a sight the run held before
  console.keyboard.key("x");
  // The inner ASSERT leaves only the lambda. After a failed load the table is not run, and the
  // checks below fail as well.
  ASSERT_TRUE(console.run([&](Platform&) {
    ASSERT_TRUE(LoadRegister(navigator));
    RunSightTable(navigator);
  }));
  // Three sights were loaded, so the number moves on to 4, the next slot to work.
  EXPECT_EQ(navigator.sights.sightNumber, 4);
  EXPECT_EQ(console.row(7), At(14, "Body Nr   200     196       7       0       0       0"));
  EXPECT_EQ(console.row(11), At(15, "Int       1.5     2.3    12.0     0.0     0.0     0.0"));
  EXPECT_EQ(console.row(13), At(15, "Dir") + At(26 - 17, "t") + At(8, "a") + At(8, "t"));
  EXPECT_EQ(console.row(15), At(16, "Az      45.0    90.0   300.0     0.0     0.0     0.0"));
}

TEST(SightTable, KeysLeadToTheFixThePlottingSheetAndTheMenu) {
  // "p" and "P" come back to the table; "c" and "C" open the fix (its "n"
  // goes to the main menu); "x" and "X" return; other keys do nothing.
  struct Case {
    std::vector<std::string> keys;
    const char* what;
  };
  const Case cases[] = {
      {{"q", "X"}, "X exits"},
      // The scripted surface sets the 640 x 480 mode: Enter closes the sheet.
      {{"p", "\r", "P", "\r", "x"}, "the plotting sheet comes back to the table"},
      {{"c", "1,2\r", "n"}, "the fix's n goes to the main menu"},
      {{"C", "1,2\r", "y", "x"}, "the fix's y comes back to the table"},
  };
  for (const Case& c : cases) {
    SeriesAtSightThree t;
    for (const std::string& k : c.keys) {
      // An entry longer than one character that ends in "\r" is typed as a line without that "\r".
      // A lone "\r" has size 1 and goes in as a single key.
      if (k.size() > 1 && k.back() == '\r') {
        t.keyboard.line(k.substr(0, k.size() - 1));
      } else {
        t.keyboard.key(k);
      }
    }
    ASSERT_TRUE(t.run([&](Platform&) { RunSightTable(t.navigator); })) << c.what;
    // A true run shows that the script was long enough; an empty keyboard shows that the screens
    // did not return before the last key.
    EXPECT_TRUE(t.keyboard.empty()) << c.what;
  }
  SeriesAtSightThree fix;
  fix.keyboard.key("c").line("1,2");
  // The script gives out at the question, which leaves it on the screen to be read; the result of
  // the run is therefore not checked.
  fix.run([&](Platform&) { RunSightTable(fix.navigator); });
  EXPECT_EQ(fix.row(8), At(20, "Return to the table?       (y/n):"));
  SeriesAtSightThree back;
  back.keyboard.key("c").line("1,2").key("y");
  back.run([&](Platform&) { RunSightTable(back.navigator); });
  EXPECT_EQ(back.row(4), At(26, "TABLE OF CURRENT SIGHTS")) << "the table is drawn again";
}

TEST(StoreQuestion, YStoresTheRegisterAndNLeavesTheFile) {
  for (bool store : {true, false}) {
    SeriesAtSightThree t;
    SightRegister earlier = t.navigator.sights;
    // Clearing slot 3 makes the file differ from the series in memory; otherwise storing and not
    // storing would leave the same text.
    earlier.slots[3] = {};
    const std::string earlierFile = RegisterFileText(earlier);
    testing::WriteFile(t.registerFile(), earlierFile);
    // The capitals must be passed over. Were "Y" accepted, the file would change in the "n" round;
    // were "N" accepted, it would stay as it was in the "y" round. The final "x" leaves the table.
    t.keyboard.key("Y").key("N").key(store ? "y" : "n").key("x");
    ASSERT_TRUE(t.run([&](Platform& p) {
      p.screen.locate(12, 1);
      StoreQuestionAndTable(t.navigator,
                            CurrentSightEntry(t.navigator, SightMethod::kBuiltInAlmanac));
    }));
    EXPECT_TRUE(t.keyboard.empty());
    EXPECT_EQ(FileText(t.registerFile()),
              store ? RegisterFileText(t.navigator.sights) : earlierFile);
    EXPECT_EQ(t.row(11), At(15, "Int       5.0     3.0     0.0     0.0     0.0     0.0"))
        << "the sight shows in the table, stored or not";
    EXPECT_EQ(t.row(7), At(14, "Body Nr   200     196      12       0       0       0"));
  }
}

TEST(StoreQuestion, IsWrittenAtColumnTwenty) {
  SeriesAtSightThree t;
  ASSERT_FALSE(t.run([&](Platform& p) {
    p.screen.locate(12, 1);
    StoreQuestionAndTable(t.navigator,
                          CurrentSightEntry(t.navigator, SightMethod::kBuiltInAlmanac));
  }));
  EXPECT_EQ(t.row(12), At(20, "Do you want to store these data? (y/n)"));
  // The question ends its line, so the cursor waits one row below row 12.
  EXPECT_EQ(t.screen.row(), 13);
}

TEST(StoreQuestion, AFailedStoreIsReportedAndTheTableStillShowsTheSight) {
  SeriesAtSightThree t;
  // This folder is never created, so the register file cannot be written. registerFile() follows
  // the same path and points into it too.
  t.platform.files.workingDirectory = t.directory.path() / "gone";
  // The empty line answers the failure report, then "x" leaves the table.
  t.keyboard.key("y").line("").key("x");
  ASSERT_TRUE(t.run([&](Platform& p) {
    p.screen.locate(12, 1);
    StoreQuestionAndTable(t.navigator,
                          CurrentSightEntry(t.navigator, SightMethod::kBuiltInAlmanac));
  }));
  EXPECT_EQ(t.row(11), At(15, "Int       5.0     3.0     0.0     0.0     0.0     0.0"));
  EXPECT_FALSE(fs::exists(t.registerFile()));
}

TEST(SightTable, TellsTheBestFixKeyOnRowTwentyOne) {
  SeriesAtSightThree t;
  ASSERT_FALSE(t.run([&](Platform&) { RunSightTable(t.navigator); }));
  EXPECT_EQ(t.row(20), "");
  EXPECT_EQ(t.row(21), At(10, "Press <A> for the best fix from all sights."));
  EXPECT_EQ(t.row(22), "");
  EXPECT_EQ(t.screen.row(), 22);
  EXPECT_EQ(t.screen.column(), 1);
}

TEST(SightTable, AOpensTheBestFixFromAllSights) {
  // "y" there comes back to the table, "n" goes to the main menu; "p" shows
  // the sheet and comes back to the best fix.
  struct Case {
    std::vector<std::string> keys;
    const char* what;
  };
  const Case cases[] = {
      {{"a", "y", "x"}, "y comes back to the table"},
      {{"A", "n"}, "n goes to the main menu"},
      {{"a", "p", "\r", "P", "\r", "y", "X"}, "the sheet comes back to the best fix"},
  };
  for (const Case& c : cases) {
    SeriesAtSightThree t;
    for (const std::string& k : c.keys) t.keyboard.key(k);
    ASSERT_TRUE(t.run([&](Platform&) { RunSightTable(t.navigator); })) << c.what;
    EXPECT_TRUE(t.keyboard.empty()) << c.what;
  }
  SeriesAtSightThree t;
  t.keyboard.key("a");
  ASSERT_FALSE(t.run([&](Platform&) { RunSightTable(t.navigator); }));
  EXPECT_EQ(t.row(1), At(29, "BEST FIX FROM ALL SIGHTS"));
  // 27 blanks and the 12 characters of "All 3 sights" make 39; the cut leaves the rest of the row
  // out of the comparison.
  EXPECT_EQ(t.row(3).substr(0, 39), At(28, "All 3 sights"));
  EXPECT_EQ(t.row(25), At(20, "Return to the table?       (y/n):"));
}

// The sheet opened from the best fix shows its cross and ellipse; the one
// opened from the table is the plain sheet.
TEST(SightTable, OnlyTheBestFixSheetShowsTheBestPosition) {
  // The overlay colour is taken from the layout of the mode the scripted surface sets, so the
  // count follows a change of palette.
  const std::uint8_t overlay = SheetLayoutFor(CanvasMode::k640x480).overlayColour;
  auto overlayPixels = [&](const Raster& raster) {
    return std::count(raster.pixels.begin(), raster.pixels.end(), overlay);
  };
  SeriesAtSightThree fromTable;
  fromTable.keyboard.key("p").key("\r").key("x");
  ASSERT_TRUE(fromTable.run([&](Platform&) { RunSightTable(fromTable.navigator); }));
  ASSERT_EQ(fromTable.canvas.shown().size(), 1u);
  EXPECT_EQ(overlayPixels(fromTable.canvas.shown()[0].raster), 0);

  SeriesAtSightThree fromBestFix;
  fromBestFix.keyboard.key("a").key("p").key("\r").key("y").key("x");
  ASSERT_TRUE(fromBestFix.run([&](Platform&) { RunSightTable(fromBestFix.navigator); }));
  ASSERT_EQ(fromBestFix.canvas.shown().size(), 1u);
  EXPECT_GT(overlayPixels(fromBestFix.canvas.shown()[0].raster), 0);
}

// The sheet of the table writes the series' fix on the frame's last row:
// two lines of one DR 40 N 30 W, 5 nm north (toward a body due north) and
// 3 nm west (away from one due east), cross 5' north and 3.9' west of it.
TEST(SightTable, TheSheetWritesTheFixOfTheSeries) {
  // All three slots are filled each time; only the sight number decides how many of them count.
  // The lambda returns a value, so it must use EXPECT (ASSERT needs a void function), and at(0)
  // throws if no sheet was shown.
  const auto sheetText = [](int sights) {
    NavigatorConsole t;
    auto& s = t.navigator.sights;
    s.slots[1] = {100, 40, 30, 2460370.1, 200, -5.0f, 0};
    s.slots[2] = {100, 40, 30, 2460370.2, 196, 3.0f, 90};
    // The line passes through the same point: 5 north and 3 west lie (5 - 3) x 0.7071 = 1.4142 nm
    // from the DR along 45, which is away from a body at 225.
    s.slots[3] = {100, 40, 30, 2460370.3, 12, 1.4142f, 225};
    s.sightNumber = static_cast<std::int16_t>(sights);
    s.previousSightNumber = static_cast<std::int16_t>(sights - 1);
    t.keyboard.key("p").key("\r").key("x");
    EXPECT_TRUE(t.run([&](Platform&) { RunSightTable(t.navigator); }));
    EXPECT_EQ(t.canvas.shown().size(), 1u);
    return t.canvas.shown().at(0).text.rowText(29);
  };
  // 3 nm west at latitude 40 is 3 / cos 40 = 3.9' of longitude, hence 30 03.9 W.
  EXPECT_EQ(sheetText(2).substr(26, 25), "Fix  40 05.0 N  30 03.9 W");
  // A third line through that point: the best fix of all three is there.
  EXPECT_EQ(sheetText(3).substr(26, 30), "Best fix  40 05.0 N  30 03.9 W");
  // One line gives no fix; the 30 columns checked are the width of the longer "Best fix" text.
  EXPECT_EQ(sheetText(1).substr(26, 30), std::string(30, ' '));
  // Beyond the lines' reach the best fix screen gives no fix, nor the sheet.
  NavigatorConsole far;
  auto& s = far.navigator.sights;
  // The lines still cross, but 150 nm from the DR, so the result must be empty and not a distant
  // position.
  s.slots[1] = {100, 40, 30, 2460370.1, 200, -150.0f, 0};
  s.slots[2] = {100, 40, 30, 2460370.2, 196, 3.0f, 90};
  s.sightNumber = 2;
  s.previousSightNumber = 1;
  EXPECT_FALSE(SeriesFix(far.navigator).has_value());
}

TEST(SightTable, WithOneSightBothFixesSayThereAreNoOtherSights) {
  for (const char* key : {"a", "A", "c", "C"}) {
    SeriesAtSightThree t;
    // Slots 2 and 3 stay filled, which shows that the sight number, not the contents of the slots,
    // tells whether there are other sights.
    t.navigator.sights.sightNumber = 1;
    t.navigator.sights.previousSightNumber = 0;
    t.keyboard.key(key).line("");
    ASSERT_TRUE(t.run([&](Platform&) { RunSightTable(t.navigator); })) << key;
    EXPECT_TRUE(t.keyboard.empty()) << key;
    // The message goes below the table's own key line, which must still stand.
    EXPECT_EQ(t.row(21), At(10, "Press <A> for the best fix from all sights.")) << key;
    EXPECT_EQ(t.row(22), "") << key;
    EXPECT_EQ(t.row(23), At(10, "Sorry, no other sights available")) << key;
    EXPECT_EQ(t.row(24), "         Press return for the main menu:") << key;
  }
}

TEST(DirectionLetter, AwayTowardOrBlank) {
  // The sign of the unrounded value decides: 0.04 would print as 0.0 and still gets its letter.
  // Negative zero equals zero and stays blank, which a test of the sign bit would get wrong.
  EXPECT_EQ(DirectionLetter(0.04f), "a");
  EXPECT_EQ(DirectionLetter(-0.04f), "t");
  EXPECT_EQ(DirectionLetter(0.0f), " ");
  EXPECT_EQ(DirectionLetter(-0.0f), " ");
}

}  // namespace
}  // namespace sextavo
