#include "plotting/PlottingSheet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "plotting/SheetDrawing.h"
#include "plotting/SheetLayout.h"
#include "plotting/SheetPictureFile.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"

namespace sextavo {
namespace {

// Writes the picture of what is shown and returns the line that says where
// it went, or why it did not.
std::string SavedPictureLine(const Platform& platform, const SheetLayout& layout,
                             const Raster& raster, const Screen& text, const PictureKind& kind) {
  const FileResult<std::filesystem::path> saved =
      SaveSheetPicture(platform.files.workingDirectory, layout, raster, text, kind);
  return saved ? SheetSavedLine(saved.value(), kind) : saved.text();
}

// The drawing as its draw function made it, before the closing is written
// over it: what its picture holds.
struct DrawnSheet {
  Raster pixels;
  Screen text;
};

// The keys of the sheet as the closing sees them: "s" and "S" write the
// picture of the drawing (and say where on the sheet's last row) and are
// otherwise dropped; every other key passes.
class SheetKeys : public Keyboard {
 public:
  SheetKeys(Keyboard& keys, const Platform& platform, const SheetLayout& layout,
            const DrawnSheet& drawn, Raster& raster, Screen& text, const PictureKind& kind)
      : keys_(keys),
        platform_(platform),
        layout_(layout),
        drawn_(drawn),
        raster_(raster),
        text_(text),
        kind_(kind) {}

  std::string pollKey() override {
    std::string key = keys_.pollKey();
    if (key != "s" && key != "S") return key;
    std::string line = SavedPictureLine(platform_, layout_, drawn_.pixels, drawn_.text, kind_);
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
  const DrawnSheet& drawn_;
  Raster& raster_;
  Screen& text_;
  const PictureKind& kind_;
};

// Neither mode can be set: the drawing's line, and a key back. "s" or "S"
// saves the drawing of the 640 x 480 layout as a picture all the same, and
// the line below says where it went (or why not).
void SayCannotShow(Platform& platform, const CanvasDrawing& drawing) {
  Screen& screen = platform.screen;
  screen.locate(12, 8);
  screen.write(drawing.cannotShow);
  screen.locate(13, 8);
  screen.write("Press <S> to save it as a picture instead.");
  for (;;) {
    const std::string key = WaitForAnyKey(platform);
    if (key != "s" && key != "S") return;
    const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x480);
    Screen text(layout.textRows);
    const Raster pixels = drawing.draw(layout, text);
    std::string line = SavedPictureLine(platform, layout, pixels, text, drawing.pictures);
    line.resize(Screen::kColumns - 1, ' ');
    screen.locate(15, 1);
    screen.write(line);
  }
}

}  // namespace

void ShowPlottingSheet(Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay, const SheetFix* fix) {
  CanvasDrawing drawing;
  drawing.draw = [&](const SheetLayout& layout, Screen& text) {
    const SheetSights sights{slots, sightNumber};
    WorldRaster raster = NewSheetRaster(layout);
    DrawSheet(raster, layout, sights);
    if (overlay != nullptr) DrawSheetOverlay(raster, layout, *overlay);
    WriteSheetText(text, raster, layout, sights, fix);
    if (overlay != nullptr) DrawMarkLegend(text, raster, layout, *overlay);
    return std::move(raster.raster());
  };
  ShowOnSheetCanvas(platform, drawing);
}

void ShowOnSheetCanvas(Platform& platform, const CanvasDrawing& drawing) {
  platform.screen.resetViewport();
  platform.screen.clear();
  Canvas* canvas = platform.canvas;
  if (canvas != nullptr) canvas->setTitle(std::string(drawing.windowTitle));
  CanvasMode mode = CanvasMode::k640x480;
  if (canvas == nullptr || !canvas->enter(mode)) {
    mode = CanvasMode::k640x200;
    if (canvas == nullptr || !canvas->enter(mode)) {
      SayCannotShow(platform, drawing);
      platform.screen.clear();
      return;
    }
  }
  const SheetLayout& layout = SheetLayoutFor(mode);
  Screen text(layout.textRows);
  Raster pixels = drawing.draw(layout, text);
  const DrawnSheet drawn{pixels, text};
  const bool window = mode == CanvasMode::k640x480;
  if (!drawing.closingHint.empty()) {
    WriteOverSheet(text, pixels, layout.closingRow - 1, 69, drawing.closingHint);
  }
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
    platform.screen.write(drawing.inItsWindow);
  }

  SheetKeys keys(canvas->keyboard(), platform, layout, drawn, pixels, text, drawing.pictures);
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
