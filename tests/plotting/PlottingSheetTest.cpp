#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "PngPicture.h"
#include "ScriptedConsole.h"
#include "platform/BrailleCanvas.h"
#include "platform/RasterPalette.h"
#include "platform/TextOverRaster.h"
#include "platform/Utf8.h"
#include "plotting/PlottingSheet.h"
#include "plotting/SheetDrawing.h"
#include "plotting/SheetPictureFile.h"
#include "sights/Navigator.h"
#include "sights/SightTable.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::ScriptedConsole;

// The first `count` cells of a row from a column on.
std::string Cells(const Screen& screen, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) AppendUtf8(text, screen.cell(row, c));
  return text;
}

// A series of three Sun lines around 50 N, 4 W, the third sight the reference.
struct ThreeSights {
  std::array<SightRecord, 8> slots{};
  ThreeSights() {
    slots[1] = {100, 50.1, 4.2, 2460370.1, 200, -3.2f, 120.5f};
    slots[2] = {112, 50.15, 4.05, 2460370.2, 200, 1.5f, 181.0f};
    slots[3] = {125, 50.2, 3.9999, 2460370.3, 200, 4.0f, 240.3f};
  }
};

// The terminal's sheet: the program's own screen of the scripted console,
// its keys, and a terminal that shows Braille.
struct TerminalSheet : ScriptedConsole {
  BrailleCanvas braille{screen, keyboard, true};
  TerminalSheet() { platform.canvas = &braille; }
};

// The flat sheet's text and raster, drawn apart from the canvas: the
// drawing alone (what its picture holds), then with the closing.
struct ExpectedFlatSheet {
  WorldRaster raster = NewSheetRaster(SheetLayoutFor(CanvasMode::k640x200));
  Screen text{25};
  Raster drawing;
  explicit ExpectedFlatSheet(const std::array<SightRecord, 8>& slots, int n) {
    const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x200);
    DrawSheet(raster, layout, {slots, n});
    WriteSheetText(text, raster, layout, {slots, n});
    drawing = ComposeTextOverRaster(raster.raster(), text, layout.colour);
    WriteOverSheet(text, raster.raster(), 22, 69, "Press <C>");
    WriteOverSheet(text, raster.raster(), 23, 69, "to continue ");
  }
};

TEST(TerminalSheet, EveryCellIsItsTextOrTheBrailleOfItsPixels) {
  ThreeSights series;
  TerminalSheet t;
  t.keyboard.key("x").key(keys::kEnter).key("q");  // ignored: the sheet stays
  EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  ExpectedFlatSheet expected(series.slots, 3);
  int braille = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      char32_t text = expected.text.cell(row, column);
      char32_t want =
          text != U' ' ? text : BrailleCell(expected.raster.raster(), row - 1, column - 1);
      ASSERT_EQ(t.screen.cell(row, column), want) << row << "," << column;
      braille += want >= U'\u2800' && want <= U'\u28FF';
    }
  }
  EXPECT_GT(braille, 300);
  EXPECT_EQ(Cells(t.screen, 2, 27, 23), "DR Long   +4 Deg  0 min");
  EXPECT_EQ(Cells(t.screen, 13, 69, 7), "+50 Deg");
  EXPECT_EQ(t.at(22, 69), "Press <C>");
  EXPECT_EQ(t.at(23, 69), "to continue");
}

TEST(TerminalSheet, CloseKeysAreCAndCapitalCOnly) {
  for (const char* close : {"c", "C"}) {
    ThreeSights series;
    TerminalSheet t;
    t.keyboard.key("p").key(keys::kEscape).key(close);
    ASSERT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); })) << close;
    EXPECT_TRUE(t.keyboard.empty());
    // The text screen is whole and blank for the table to draw on.
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.row(row), "") << row;
    EXPECT_EQ(t.screen.viewportTop(), 1);
    EXPECT_EQ(t.screen.viewportBottom(), 25);
  }
}

TEST(TerminalSheet, TheTableIsDrawnAgainExactlyAsBefore) {
  TerminalSheet t;
  Navigator navigator(t.platform);
  ThreeSights series;
  navigator.sights.slots = series.slots;
  navigator.sights.sightNumber = 3;
  navigator.sights.previousSightNumber = 2;
  t.keyboard.key("x");
  ASSERT_TRUE(t.run([&](Platform&) { RunSightTable(navigator); }));
  const std::string before = t.screen.dump();
  t.keyboard.key("p").key("c").key("x");
  ASSERT_TRUE(t.run([&](Platform&) { RunSightTable(navigator); }));
  EXPECT_EQ(t.screen.dump(), before);
}

TEST(TerminalSheet, SWritesThePictureAndSaysWhereOnTheLastRow) {
  ThreeSights series;
  TerminalSheet t;
  t.keyboard.key("s");
  EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(t.directory.path())) {
    pictures.push_back(entry.path());
  }
  ASSERT_EQ(pictures.size(), 1u);
  const std::string name = pictures[0].filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(sheet-20\d{6}-\d{6}\.png)"))) << name;
  // Read back: the drawing with its text, without the closing, each of its
  // 200 rows twice so that the 640 x 400 picture has the sheet's
  // proportions.
  const testing::PngPicture picture = testing::ReadPng(pictures[0]);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  ExpectedFlatSheet expected(series.slots, 3);
  EXPECT_EQ(testing::PixelsUnlike(picture, expected.drawing, 2), 0);
  const std::string last = t.at(25, 1);
  EXPECT_TRUE(last.starts_with("Sheet saved: ")) << last;
  EXPECT_NE(last.find(name), std::string::npos) << last;
  // The rest of the sheet is untouched and "S" writes a second one, without
  // the line that told where the first went.
  EXPECT_EQ(t.at(23, 69), "to continue");
  t.keyboard.key("s").key("S").key("c");
  EXPECT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  pictures.clear();
  for (const auto& entry : fs::directory_iterator(t.directory.path())) {
    pictures.push_back(entry.path());
  }
  ASSERT_EQ(pictures.size(), 3u);
  for (const fs::path& file : pictures) {
    EXPECT_EQ(testing::PixelsUnlike(testing::ReadPng(file), expected.drawing, 2), 0) << file;
  }
}

TEST(TerminalSheet, ASavedLineOfAWholeRowIsShownToItsLastCharacter) {
  ThreeSights series;
  TerminalSheet t;
  // A working directory whose picture's line, "Sheet saved: " and the path
  // of sheet-YYYYMMDD-HHMMSS.png in it, is exactly 80 characters. The folder
  // sits in /tmp itself, so that a long TMPDIR cannot make it too long.
  char pattern[] = "/tmp/sxs-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path base = pattern;
  struct Removed {
    fs::path path;
    ~Removed() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } removed{base};
  const int folder = 80 - 13 - 25 - 2 - static_cast<int>(base.string().size());
  t.platform.files.workingDirectory = base / std::string(folder, 'f');
  fs::create_directory(t.platform.files.workingDirectory);
  t.keyboard.key("s");
  EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  const std::string last = t.at(25, 1);
  EXPECT_EQ(last.size(), 80u) << last;
  EXPECT_TRUE(last.starts_with("Sheet saved: ")) << last;
  EXPECT_TRUE(last.ends_with(".png")) << last;
}

TEST(TerminalSheet, AFailedPictureIsReportedAndTheSheetStays) {
  ThreeSights series;
  TerminalSheet t;
  t.platform.files.workingDirectory = t.directory.path() / "gone";
  t.keyboard.key("s");
  EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  EXPECT_EQ(t.at(25, 1), "Sheet not saved: No such file or directory");
  EXPECT_EQ(t.at(22, 69), "Press <C>");
}

// The sheet and its text in light grey on the 16-colour sheet, in the
// foreground (white) on the two-colour one.
TEST(SheetColour, TheTextIsShownInTheColourOfTheDrawing) {
  ThreeSights series;
  for (auto [mode, colour] : {std::pair{CanvasMode::k640x480, 7}, {CanvasMode::k640x200, 15}}) {
    ScriptedConsole t;
    t.canvas.setSettableModes({mode});
    EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
    ASSERT_EQ(t.canvas.shown().size(), 1u);
    EXPECT_EQ(t.canvas.shown()[0].textColour, colour);
    EXPECT_EQ(SheetLayoutFor(mode).colour, colour);
  }
}

TEST(PictureName, DateAndTimeInUtcAndANumberWhenTaken) {
  testing::ScratchDirectory dir;
  const std::time_t when = 1798137012;  // 2026-12-24 18:30:12 UTC
  EXPECT_EQ(SheetPicturePath(dir.path(), when), dir.path() / "sheet-20261224-183012.png");
  std::ofstream(dir.path() / "sheet-20261224-183012.png") << "x";
  EXPECT_EQ(SheetPicturePath(dir.path(), when), dir.path() / "sheet-20261224-183012-2.png");
  std::ofstream(dir.path() / "sheet-20261224-183012-2.png") << "x";
  EXPECT_EQ(SheetPicturePath(dir.path(), when), dir.path() / "sheet-20261224-183012-3.png");
  // Another drawing shown as the sheet is names its pictures by its own stem
  // and tells them by its own word.
  const PictureKind sky{"sky", "Sky"};
  EXPECT_EQ(SheetPicturePath(dir.path(), when, sky), dir.path() / "sky-20261224-183012.png");
  EXPECT_EQ(SheetSavedLine("sky-1.png", sky).substr(0, 11), "Sky saved: ");
  EXPECT_EQ(SheetSavedLine(dir.path() / std::string(90, 'x'), sky),
            "Sky saved as " + std::string(90, 'x').substr(0, 67));
}

// A surface of the 640 x 480 mode only: keys from a script, and a copy of
// the sheet's text grid as it stood at the last poll for a key.
struct TallCanvas : Canvas {
  ScriptedKeyboard script;
  const Screen* text = nullptr;
  std::optional<Screen> lastText;
  int rasterHeight = 0;
  int entries = 0;
  int leaves = 0;
  struct Keys : Keyboard {
    TallCanvas& canvas;
    explicit Keys(TallCanvas& c) : canvas(c) {}
    std::string pollKey() override {
      if (canvas.text != nullptr) canvas.lastText = *canvas.text;
      return canvas.script.pollKey();
    }
  } keys{*this};
  bool enter(CanvasMode mode) override {
    ++entries;
    return mode == CanvasMode::k640x480;
  }
  void show(const Raster& r, const Screen& t, std::uint8_t) override {
    rasterHeight = r.height;
    text = &t;
  }
  Keyboard& keyboard() override { return keys; }
  void leave() override {
    ++leaves;
    text = nullptr;
  }
};

TEST(TallSheet, PressEnterAndTheLineEntryToContinue) {
  ThreeSights series;
  ScriptedConsole t;
  TallCanvas tall;
  t.platform.canvas = &tall;
  tall.script.key("s").line("abc");  // the line typed at the prompt is not used
  ASSERT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  EXPECT_TRUE(tall.script.empty());
  EXPECT_EQ(tall.entries, 1);
  EXPECT_EQ(tall.leaves, 1);
  EXPECT_EQ(tall.rasterHeight, 480);
  ASSERT_TRUE(tall.lastText.has_value());
  const Screen& text = *tall.lastText;
  EXPECT_EQ(text.rows(), 30);
  EXPECT_EQ(text.trimmedRow(2), At(27, "DR Long   +4 Deg  0 min"));
  EXPECT_EQ(text.trimmedRow(15), At(15, "West") + std::string(44, ' ') + "East  +50 Deg");
  EXPECT_EQ(text.trimmedRow(28), At(69, "Press ENTER"));
  // Sight 1's line enters the frame from the south 111.7 units west of the
  // middle (y = -50.4 + 1.698 x at y = -240): its number in column 28, a
  // row inside the frame.
  EXPECT_EQ(text.trimmedRow(29), At(28, "1") + std::string(40, ' ') + "to continue");
  EXPECT_TRUE(text.trimmedRow(30).starts_with("Sheet saved: ")) << text.trimmedRow(30);
  EXPECT_EQ(std::distance(fs::directory_iterator(t.directory.path()), fs::directory_iterator()), 1);
  // The 640 x 480 sheet is written as it is: each row once.
  const testing::PngPicture picture =
      testing::ReadPng(fs::directory_iterator(t.directory.path())->path());
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  // Back on the text screen, blank for the table.
  EXPECT_EQ(t.screen.dump(), Screen().dump());
}

// A sight whose line falls off the sheet is told on it, in the terminal
// and in the window: which, and how far from the DR.
TEST(SheetText, ASightOffTheSheetIsToldOnBothSheets) {
  ThreeSights series;
  series.slots[3].interceptNm = 117.2f;
  {
    TerminalSheet t;
    EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
    EXPECT_EQ(t.at(3, 42), "Sight 3 lies off the sheet, 117.2 nm");
    EXPECT_FALSE(t.at(4, 42).starts_with("Sight")) << "one sight off, one line";
    EXPECT_EQ(Cells(t.screen, 2, 27, 23), "DR Long   +4 Deg  0 min");
  }
  ScriptedConsole t;
  TallCanvas tall;
  t.platform.canvas = &tall;
  tall.script.line("");
  ASSERT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  ASSERT_TRUE(tall.lastText.has_value());
  EXPECT_EQ(tall.lastText->trimmedRow(3), At(42, "Sight 3 lies off the sheet, 117.2 nm"));
  EXPECT_EQ(tall.lastText->trimmedRow(4), At(4, "Legend"));
}

// While the sheet is in its window, the terminal says so, and how to close
// it: it would stand blank else, as if the program hung.
TEST(TallSheet, TheTerminalSaysTheSheetIsInItsOwnWindow) {
  ThreeSights series;
  ScriptedConsole t;
  TallCanvas tall;
  t.platform.canvas = &tall;
  EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  EXPECT_EQ(t.row(12),
            At(5, "The plotting sheet is in its own window: Enter there or here closes it."));
  // The flat sheet in the terminal is no window. A window named for another
  // drawing before is named as the sheet again.
  ScriptedConsole flat;
  flat.canvas.setSettableModes({CanvasMode::k640x200});
  flat.canvas.setTitle("Sextavo twilight sky");
  EXPECT_FALSE(flat.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  EXPECT_EQ(flat.canvas.title(), kSheetWindowTitle);
  EXPECT_EQ(flat.find("its own window"), 0);
}

// A surface that cannot set either mode, counting the tries.
struct RefusingCanvas : Canvas {
  int tries = 0;
  ScriptedKeyboard keys;
  bool enter(CanvasMode) override {
    ++tries;
    return false;
  }
  void show(const Raster&, const Screen&, std::uint8_t) override { ADD_FAILURE() << "shown"; }
  Keyboard& keyboard() override { return keys; }
  void leave() override {}
};

TEST(NoSheet, OnePlainLineAKeyAndBack) {
  ThreeSights series;
  for (bool withCanvas : {false, true}) {
    SCOPED_TRACE(withCanvas);
    ScriptedConsole t;
    RefusingCanvas refusing;
    t.platform.canvas = withCanvas ? &refusing : nullptr;
    EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
    EXPECT_EQ(t.row(12),
              At(8, "The plotting sheet cannot be shown on this display. Press any key."));
    t.keyboard.key("z");
    EXPECT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
    EXPECT_EQ(t.screen.dump(), Screen().dump());
    // Both modes are tried on every entry.
    if (withCanvas) {
      EXPECT_EQ(refusing.tries, 4);
    }
  }
}

// Where no sheet can be shown, "S" still saves its picture (the sheet of
// the 640 x 480 mode) and says where on the line below the message.
TEST(NoSheet, SSavesThePictureAllTheSameAndSaysWhere) {
  ThreeSights series;
  for (const char* s : {"s", "S"}) {
    ScriptedConsole t;
    t.platform.canvas = nullptr;
    t.keyboard.key(s);
    EXPECT_FALSE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
    EXPECT_EQ(t.row(13), At(8, "Press <S> to save it as a picture instead."));
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(t.directory.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u) << s;
    EXPECT_EQ(t.row(15), SheetSavedLine(files[0])) << s;
    const testing::PngPicture png = testing::ReadPng(files[0]);
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);
    // Another key goes back.
    t.keyboard.key(s).key("z");
    EXPECT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); })) << s;
  }
}

TEST(NoSheet, ATerminalWithoutBrailleCannotShowIt) {
  ThreeSights series;
  ScriptedConsole t;
  BrailleCanvas braille{t.screen, t.keyboard, false};
  t.platform.canvas = &braille;
  t.keyboard.key("z");
  EXPECT_TRUE(t.run([&](Platform& p) { ShowPlottingSheet(p, series.slots, 3); }));
  EXPECT_TRUE(t.keyboard.empty());
}

}  // namespace
}  // namespace sextavo
