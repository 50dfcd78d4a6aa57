#include "plotting/PlottingSheet.h"

#include <filesystem>
#include <string>

#include "plotting/SheetDrawing.h"
#include "plotting/SheetLayout.h"
#include "plotting/SheetPictureFile.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"

namespace sextavo {
namespace {

// The keys of the sheet as the closing sees them: "s" and "S" write the
// picture of the sheet (and say where on the sheet's last row) and are
// otherwise dropped; every other key passes.
class SheetKeys : public Keyboard {
 public:
  SheetKeys(Keyboard& keys, const Platform& platform, const SheetLayout& layout, Raster& raster,
            Screen& text)
      : keys_(keys), platform_(platform), layout_(layout), raster_(raster), text_(text) {}

  std::string pollKey() override {
    std::string key = keys_.pollKey();
    if (key != "s" && key != "S") return key;
    const FileResult<std::filesystem::path> saved =
        SaveSheetPicture(platform_.files.workingDirectory, layout_, raster_, text_);
    std::string line = saved ? SheetSavedLine(saved.value()) : saved.text();
    const int row = text_.row();
    const int column = text_.column();
    line.resize(Screen::kColumns, ' ');
    WriteOverSheet(text_, raster_, text_.rows(), 1, line);
    text_.locate(row, column);
    return "";
  }

 private:
  Keyboard& keys_;
  const Platform& platform_;
  const SheetLayout& layout_;
  Raster& raster_;
  Screen& text_;
};

// The sheet of a layout, drawn with its text (the closing prompt aside).
struct DrawnSheet {
  WorldRaster raster;
  Screen text;
};

DrawnSheet DrawnSheetOf(const SheetLayout& layout, const SheetSights& sights,
                        const SheetOverlay* overlay) {
  DrawnSheet sheet{NewSheetRaster(layout), Screen(layout.textRows)};
  DrawSheet(sheet.raster, layout, sights);
  if (overlay != nullptr) DrawSheetOverlay(sheet.raster, layout, *overlay);
  WriteSheetText(sheet.text, sheet.raster.raster(), layout, sights);
  return sheet;
}

// Neither mode can be set: one plain line, and a key back. "s" or "S" saves
// the 640 x 480 sheet as a picture all the same, and the line below says
// where it went (or why not).
void SayCannotShow(Platform& platform, const SheetSights& sights, const SheetOverlay* overlay) {
  Screen& screen = platform.screen;
  screen.locate(12, 8);
  screen.write("The plotting sheet cannot be shown on this display. Press any key.");
  screen.locate(13, 8);
  screen.write("Press <S> to save it as a picture instead.");
  for (;;) {
    const std::string key = WaitForAnyKey(platform);
    if (key != "s" && key != "S") return;
    const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x480);
    DrawnSheet sheet = DrawnSheetOf(layout, sights, overlay);
    const FileResult<std::filesystem::path> saved = SaveSheetPicture(
        platform.files.workingDirectory, layout, sheet.raster.raster(), sheet.text);
    std::string line = saved ? SheetSavedLine(saved.value()) : saved.text();
    line.resize(Screen::kColumns - 1, ' ');
    screen.locate(15, 1);
    screen.write(line);
  }
}

}  // namespace

void ShowPlottingSheet(Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay) {
  platform.screen.resetViewport();
  platform.screen.clear();
  const SheetSights sights{slots, sightNumber};
  Canvas* canvas = platform.canvas;
  CanvasMode mode = CanvasMode::k640x480;
  if (canvas == nullptr || !canvas->enter(mode)) {
    mode = CanvasMode::k640x200;
    if (canvas == nullptr || !canvas->enter(mode)) {
      SayCannotShow(platform, sights, overlay);
      platform.screen.clear();
      return;
    }
  }
  const SheetLayout& layout = SheetLayoutFor(mode);
  DrawnSheet drawn = DrawnSheetOf(layout, sights, overlay);
  Screen& text = drawn.text;
  Raster& pixels = drawn.raster.raster();
  const bool window = mode == CanvasMode::k640x480;
  WriteOverSheet(text, pixels, layout.closingRow, 69, window ? "Press ENTER" : "Press <C>");
  // The prompt, and on the 640 x 480 sheet the line typed after it, to the
  // end of the row.
  WriteOverSheet(text, pixels, layout.closingRow + 1, 69, std::string(12, ' '));
  text.locate(layout.closingRow + 1, 69);
  if (!window) text.write("to continue");
  canvas->show(pixels, text, layout.colour);
  if (window) {
    // The terminal would stand blank, as if the program hung.
    platform.screen.locate(12, 5);
    platform.screen.write(
        "The plotting sheet is in its own window: Enter there or here closes it.");
  }

  SheetKeys keys(canvas->keyboard(), platform, layout, pixels, text);
  Platform sheet(text, keys, platform.calendar, platform.files);
  if (window) {
    ReadLine(sheet, "to continue");  // the line typed is not used
  } else {
    WaitForKey(sheet, {"c", "C"});
  }
  canvas->leave();
  platform.screen.resetViewport();
  platform.screen.clear();
}

}  // namespace sextavo
