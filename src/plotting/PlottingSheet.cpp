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
            Screen& text, const PictureName& name)
      : keys_(keys),
        platform_(platform),
        layout_(layout),
        raster_(raster),
        text_(text),
        name_(name) {}

  std::string pollKey() override {
    std::string key = keys_.pollKey();
    if (key != "s" && key != "S") return key;
    const FileResult<std::filesystem::path> saved =
        SaveSheetPicture(platform_.files.workingDirectory, layout_, raster_, text_, name_);
    std::string line = saved ? SheetSavedLine(saved.value(), name_) : saved.text();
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
  const PictureName& name_;
};

// Neither mode can be set: one plain line, a key, and back.
void SayCannotShow(Platform& platform, std::string_view line) {
  Screen& screen = platform.screen;
  screen.locate(12, 8);
  screen.write(line);
  WaitForAnyKey(platform);
}

}  // namespace

void ShowOnSheetSurface(Platform& platform, const SheetShowing& showing) {
  platform.screen.resetViewport();
  platform.screen.clear();
  Canvas* canvas = platform.canvas;
  CanvasMode mode = CanvasMode::k640x480;
  if (canvas == nullptr || !canvas->enter(mode)) {
    mode = CanvasMode::k640x200;
    if (canvas == nullptr || !canvas->enter(mode)) {
      SayCannotShow(platform, showing.cannotShowLine);
      platform.screen.clear();
      return;
    }
  }
  const SheetLayout& layout = SheetLayoutFor(mode);
  Screen text(layout.textRows);
  Raster pixels = showing.draw(layout, text);
  const bool window = mode == CanvasMode::k640x480;
  WriteOverSheet(text, pixels, layout.closingRow, 69, window ? "Press ENTER" : "Press <C>");
  // The prompt, and on the 640 x 480 sheet the line typed after it, to the
  // end of the row.
  WriteOverSheet(text, pixels, layout.closingRow + 1, 69, std::string(12, ' '));
  text.locate(layout.closingRow + 1, 69);
  if (!window) text.write("to continue");
  canvas->show(pixels, text, layout.colour);

  SheetKeys keys(canvas->keyboard(), platform, layout, pixels, text, showing.picture);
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

void ShowPlottingSheet(Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay) {
  const SheetSights sights{slots, sightNumber};
  ShowOnSheetSurface(
      platform,
      {kSheetPictureName, "The plotting sheet cannot be shown on this display. Press any key.",
       [&](const SheetLayout& layout, Screen& text) {
         WorldRaster raster = NewSheetRaster(layout);
         DrawSheet(raster, layout, sights);
         if (overlay != nullptr) DrawSheetOverlay(raster, layout, *overlay);
         WriteSheetText(text, raster.raster(), layout, sights);
         return std::move(raster.raster());
       }});
}

}  // namespace sextavo
