#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Angles.h"
#include "core/Rounding.h"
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
    sextavo::WriteSheetText(text, raster, layout, {slots, 6});
    benchmark::DoNotOptimize(raster.raster().pixels.data());
  }
}
BENCHMARK_CAPTURE(DrawTheSheet, Window50N, CanvasMode::k640x480, 50.0);
BENCHMARK_CAPTURE(DrawTheSheet, Terminal50N, CanvasMode::k640x200, 50.0);
// Next to the pole a minute of longitude is a few pixels wide at most and the
// counts of ticks and grid points reach their limit: the most work a sheet
// can take.
BENCHMARK_CAPTURE(DrawTheSheet, Window89_99N, CanvasMode::k640x480, 89.99);
BENCHMARK_CAPTURE(DrawTheSheet, Terminal89_99N, CanvasMode::k640x200, 89.99);

// The ticks and dotted grid drawn the way the sheet drew them before it drew
// each pixel column once: every tick and grid point on its own, however many
// share a pixel. Kept here only to time the two forms side by side; both
// give the same raster (checked before each timing).
void EveryTickAndGridPoint(sextavo::WorldRaster& raster, const sextavo::SheetLayout& layout,
                           double c) {
  auto count = [](double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, 0.0, 32767.0));
  };
  const int n1 = count(sextavo::RoundHalfEven(30 / c));
  const int n2 = count(std::floor(3 / c));
  const double mile = layout.unitsPerMileY;
  const double tick = layout.longitudeTickHalf;
  for (int sign : {-1, 1}) {
    for (int a = 1; a <= n1; ++a) {
      double x = sign * 8.0 * a * c;
      raster.line(x, tick, x, -tick);
    }
  }
  const int dots = std::min(n1, static_cast<int>(std::floor(layout.window.top / mile)) + 1);
  for (auto [sx, sy] : {std::pair{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}) {
    for (int a = 1; a <= n2; ++a) {
      for (int b = 1; b <= dots; ++b) raster.point(sx * 10 * 8.0 * a * c, sy * mile * b);
    }
  }
  for (int sign : {1, -1}) {
    for (int a = 1; a <= 30; ++a) raster.line(-2, sign * mile * a, 2, sign * mile * a);
  }
  for (auto [sx, sy] : {std::pair{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
    for (int a = 1; a <= 3; ++a) {
      for (int b = 1; b <= n1; ++b) raster.point(sx * 8.0 * b * c, sy * 10 * mile * a);
    }
  }
}

// The ticks and grid of a sheet in one of the two forms: each pixel column
// once (the program's DrawScalesAndGrid) or every tick and point.
void ScalesAndGrid(benchmark::State& state, CanvasMode mode, double latitude, bool everyPoint) {
  const auto& layout = sextavo::SheetLayoutFor(mode);
  const double c = std::cos(sextavo::Radians(latitude));
  auto draw = [&](bool every) {
    sextavo::WorldRaster raster = sextavo::NewSheetRaster(layout);
    raster.setColour(layout.colour);
    every ? EveryTickAndGridPoint(raster, layout, c)
          : sextavo::DrawScalesAndGrid(raster, layout, c);
    return raster;
  };
  if (draw(true).raster().pixels != draw(false).raster().pixels) {
    state.SkipWithError("the two forms draw different rasters");
    return;
  }
  for (auto _ : state) {
    sextavo::WorldRaster raster = draw(everyPoint);
    benchmark::DoNotOptimize(raster.raster().pixels.data());
  }
}
BENCHMARK_CAPTURE(ScalesAndGrid, Window50N_EachColumnOnce, CanvasMode::k640x480, 50.0, false);
BENCHMARK_CAPTURE(ScalesAndGrid, Window50N_EveryPoint, CanvasMode::k640x480, 50.0, true);
BENCHMARK_CAPTURE(ScalesAndGrid, Window89_99N_EachColumnOnce, CanvasMode::k640x480, 89.99, false);
BENCHMARK_CAPTURE(ScalesAndGrid, Window89_99N_EveryPoint, CanvasMode::k640x480, 89.99, true);
BENCHMARK_CAPTURE(ScalesAndGrid, Terminal89_99N_EachColumnOnce, CanvasMode::k640x200, 89.99, false);
BENCHMARK_CAPTURE(ScalesAndGrid, Terminal89_99N_EveryPoint, CanvasMode::k640x200, 89.99, true);

// What a back end does with a finished sheet: the window composes the text
// over the pixels, the terminal turns its 2000 cells into Braille.
void ComposeForTheWindow(benchmark::State& state) {
  const auto slots = SixSights(50);
  const auto& layout = sextavo::SheetLayoutFor(CanvasMode::k640x480);
  sextavo::WorldRaster raster = sextavo::NewSheetRaster(layout);
  sextavo::DrawSheet(raster, layout, {slots, 6});
  sextavo::Screen text(layout.textRows);
  sextavo::WriteSheetText(text, raster, layout, {slots, 6});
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
