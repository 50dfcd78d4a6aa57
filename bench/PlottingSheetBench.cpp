#include <benchmark/benchmark.h>

#include <array>

#include "platform/BrailleCanvas.h"
#include "platform/TextOverRaster.h"
#include "plotting/SheetDrawing.h"

namespace {

using sextavo::CanvasMode;

// Six lines of position about a reference at the latitude given, degrees.
std::array<sextavo::SightRecord, 8> SixSights(double latitude) {
  std::array<sextavo::SightRecord, 8> slots{};
  for (int k = 1; k <= 6; ++k) {
    slots[k] = {float(100 + k), latitude, 4.5, 2460370.0 + k, 200, float(k - 3.5), float(30 * k)};
  }
  return slots;
}

// The whole drawing of a sheet: frame, scales, grid, legend and six lines,
// then its text written over it.
void DrawTheSheet(benchmark::State& state, CanvasMode mode, double latitude) {
  const auto slots = SixSights(latitude);
  const auto& layout = sextavo::SheetLayoutFor(mode);
  for (auto _ : state) {
    sextavo::WorldRaster raster = sextavo::NewSheetRaster(layout);
    sextavo::DrawSheet(raster, layout, {slots, 6});
    sextavo::Screen text(layout.textRows);
    sextavo::WriteSheetText(text, raster.raster(), layout, {slots, 6});
    benchmark::DoNotOptimize(raster.raster().pixels.data());
  }
}
BENCHMARK_CAPTURE(DrawTheSheet, Window50N, CanvasMode::k640x480, 50.0);
BENCHMARK_CAPTURE(DrawTheSheet, Terminal50N, CanvasMode::k640x200, 50.0);
// Next to the pole a minute of longitude is a few pixels wide at most and the
// counts of ticks and grid points reach their limit: the most work a sheet
// can take.
BENCHMARK_CAPTURE(DrawTheSheet, Window89_99N, CanvasMode::k640x480, 89.99);

// What a back end does with a finished sheet: the window composes the text
// over the pixels, the terminal turns its 2000 cells into Braille.
void ComposeForTheWindow(benchmark::State& state) {
  const auto slots = SixSights(50);
  const auto& layout = sextavo::SheetLayoutFor(CanvasMode::k640x480);
  sextavo::WorldRaster raster = sextavo::NewSheetRaster(layout);
  sextavo::DrawSheet(raster, layout, {slots, 6});
  sextavo::Screen text(layout.textRows);
  sextavo::WriteSheetText(text, raster.raster(), layout, {slots, 6});
  for (auto _ : state) {
    auto picture = sextavo::ComposeTextOverRaster(raster.raster(), text, layout.colour);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(ComposeForTheWindow);

void BrailleCellsOfTheTerminalSheet(benchmark::State& state) {
  const auto slots = SixSights(50);
  const auto& layout = sextavo::SheetLayoutFor(CanvasMode::k640x200);
  sextavo::WorldRaster raster = sextavo::NewSheetRaster(layout);
  sextavo::DrawSheet(raster, layout, {slots, 6});
  for (auto _ : state) {
    char32_t sum = 0;
    for (int row = 0; row < 25; ++row) {
      for (int column = 0; column < 80; ++column) {
        sum += sextavo::BrailleCell(raster.raster(), row, column);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BrailleCellsOfTheTerminalSheet);

}  // namespace
