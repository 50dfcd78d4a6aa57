#include "plotting/RunDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/NumberText.h"
#include "platform/CellFont.h"
#include "plotting/PixelPlot.h"
#include "plotting/PlottingSheet.h"
#include "plotting/SheetDrawing.h"
#include "plotting/WorldRaster.h"

namespace sextavo {
namespace {

// The drawing's columns of text: the labels of Ho - Hc end in column 8, the
// frame runs from column 10 to 66, the legend stands from column 68 on.
constexpr int kLabelEndColumn = 8;
constexpr int kFrameFirstColumn = 10;
constexpr int kFrameLastColumn = 66;
constexpr int kLegendMarkColumn = 68;
constexpr int kLegendTextColumn = 70;
constexpr int kFirstLegendRow = 3;

// At most this many steps of Ho - Hc fit the frame with a row of text to
// each tick; time has a tick each minute up to 8 minutes.
constexpr int kMostArcminSteps = 6;

// A tick's length into the frame, pixels.
constexpr int kTickPixels = 4;

bool Finite(double v) { return std::isfinite(v); }

double LineAt(const RunPlot& plot, double minutes) {
  return plot.interceptArcmin + plot.rateArcminPerMinute * (minutes - plot.meanMinutes);
}

// The marks of the readings: half-width and half-height in pixels, the
// height halved on the 640 x 200 sheet, whose pixels are twice as tall.
struct Marks {
  int keptHalfWidth, keptHalfHeight;
  int droppedHalfWidth, droppedHalfHeight;
  bool droppedCrossed;
};

// The dropped reading is an open square, crossed in the window; in the
// terminal's Braille a cross would fill the square, and the open square is
// drawn larger instead, so that it shows as a ring around an empty middle.
Marks MarksFor(const SheetLayout& layout) {
  if (layout.mode == CanvasMode::k640x480) return {3, 3, 6, 6, true};
  return {4, 2, 8, 4, false};
}

void Kept(PixelPen& pen, const Marks& m, double c, double r) {
  pen.box(c, r, m.keptHalfWidth, m.keptHalfHeight, true);
}

void Dropped(PixelPen& pen, const Marks& m, double c, double r) {
  pen.box(c, r, m.droppedHalfWidth, m.droppedHalfHeight, false);
  if (m.droppedCrossed) pen.cross(c, r, m.droppedHalfWidth, m.droppedHalfHeight);
}

// "+1.5" of a tick of Ho - Hc: one decimal for steps below a minute of arc.
std::string ArcminLabel(double value, double step) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), step < 1 ? "%+.1f" : "%+.0f", value + 0.0);
  return text.data();
}

std::string MinuteLabel(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.0f", value + 0.0);
  return text.data();
}

void DrawScales(PixelPen& pen, const RunAxes& a) {
  pen.frame(a.frameLeft, a.frameTop, a.frameRight, a.frameBottom);
  const long firstTick = std::lround(a.firstMinute / a.minuteStep);
  const long lastTick = std::lround(a.lastMinute / a.minuteStep);
  for (long k = firstTick; k <= lastTick; ++k) {
    const double c = std::round(a.column(k * a.minuteStep));
    pen.line(c, a.frameBottom, c, a.frameBottom - kTickPixels);
  }
  const long lowTick = std::lround(a.lowestArcmin / a.arcminStep);
  const long highTick = std::lround(a.highestArcmin / a.arcminStep);
  for (long k = lowTick; k <= highTick; ++k) {
    const double r = std::round(a.row(k * a.arcminStep));
    pen.line(a.frameLeft, r, a.frameLeft + kTickPixels, r);
    pen.line(a.frameLeft + kTickPixels + 2, r, a.frameRight - 2, r, kDottedScaleLine);
  }
}

// The marks of the legend, each in the colour of what it stands for.
void DrawLegendMarks(PixelPen& pen, const SheetLayout& layout, const Marks& m) {
  const double c = CellMiddleColumn(kLegendMarkColumn);
  pen.colour(layout.colour);
  Kept(pen, m, c, CellMiddleRow(layout, kFirstLegendRow));
  // The upright from the row above its label to the row below, long
  // enough to show two of its dashes.
  const double mean = CellMiddleRow(layout, kFirstLegendRow + 6);
  pen.line(c, mean - CellHeight(layout), c, mean + CellHeight(layout), kDashedScaleLine);
  pen.colour(layout.overlayColour);
  const double fitted = CellMiddleRow(layout, kFirstLegendRow + 4);
  pen.line(c - 6, fitted, c + 6, fitted);
  pen.colour(layout.othersColour);
  Dropped(pen, m, c, CellMiddleRow(layout, kFirstLegendRow + 2));
}

void WriteTexts(Screen& text, Raster& raster, const SheetLayout& layout, const RunAxes& a,
                const RunPlot& plot) {
  auto put = [&](int row, int column, std::string_view s) {
    WriteOverSheet(text, raster, row, std::max(column, 1), s);
  };
  put(1, kFrameFirstColumn, "RUN OF SIGHTS   " + plot.body);
  put(2, 1, "Ho - Hc, minutes of arc");
  const long lowTick = std::lround(a.lowestArcmin / a.arcminStep);
  const long highTick = std::lround(a.highestArcmin / a.arcminStep);
  for (long k = lowTick; k <= highTick; ++k) {
    const std::string label = ArcminLabel(k * a.arcminStep, a.arcminStep);
    put(TextRowOfPixel(layout, std::round(a.row(k * a.arcminStep))),
        kLabelEndColumn + 1 - static_cast<int>(label.size()), label);
  }
  const int timeRow = TextRowOfPixel(layout, a.frameBottom) + 1;
  const long firstTick = std::lround(a.firstMinute / a.minuteStep);
  const long lastTick = std::lround(a.lastMinute / a.minuteStep);
  for (long k = firstTick; k <= lastTick; ++k) {
    const std::string label = MinuteLabel(k * a.minuteStep);
    const int column = TextColumnOfPixel(a.column(k * a.minuteStep));
    put(timeRow, column - static_cast<int>(label.size() - 1) / 2, label);
  }
  put(timeRow + 1, kFrameFirstColumn,
      "Minutes of time from the first reading, " + plot.firstTime + " UTC");
  put(kFirstLegendRow, kLegendTextColumn, "reading");
  put(kFirstLegendRow + 2, kLegendTextColumn, "dropped");
  put(kFirstLegendRow + 4, kLegendTextColumn, "fitted");
  put(kFirstLegendRow + 6, kLegendTextColumn, "mean time");
  std::array<char, 32> line{};
  std::snprintf(line.data(), line.size(), "Sigma %.1f'", plot.sigmaArcmin);
  put(kFirstLegendRow + 8, kLegendMarkColumn, line.data());
  put(kFirstLegendRow + 9, kLegendMarkColumn,
      "Rate " + SignedRoundedText(plot.rateArcminPerMinute, 2) + "'");
  put(kFirstLegendRow + 10, kLegendMarkColumn, "  a minute");
}

}  // namespace

double RunAxes::column(double minutes) const {
  const double width = frameRight - frameLeft - 2 * kInset;
  return frameLeft + kInset + (minutes - firstMinute) / (lastMinute - firstMinute) * width;
}

double RunAxes::row(double arcmin) const {
  const double height = frameBottom - frameTop - 2 * kInset;
  return frameBottom - kInset - (arcmin - lowestArcmin) / (highestArcmin - lowestArcmin) * height;
}

RunAxes AxesOfRun(const SheetLayout& layout, const RunPlot& plot) {
  RunAxes a;
  a.frameLeft = (kFrameFirstColumn - 1) * kCellWidth;
  a.frameRight = kFrameLastColumn * kCellWidth - 1;
  a.frameTop = 2 * CellHeight(layout);
  // Three rows above the closing: the times of the ticks and their caption.
  a.frameBottom = (layout.closingRow - 3) * CellHeight(layout) - 1;

  double earliest = plot.meanMinutes, latest = plot.meanMinutes;
  for (const RunPlotReading& r : plot.readings) {
    if (!Finite(r.minutes)) continue;
    earliest = std::min(earliest, r.minutes);
    latest = std::max(latest, r.minutes);
  }
  if (!Finite(earliest) || !Finite(latest)) earliest = latest = 0;
  const double span = latest - earliest;
  a.minuteStep = span <= 8 ? 1 : span <= 16 ? 2 : 5;
  a.firstMinute = std::floor(earliest / a.minuteStep) * a.minuteStep;
  a.lastMinute =
      std::max(std::ceil(latest / a.minuteStep) * a.minuteStep, a.firstMinute + a.minuteStep);

  // The line's ends and every reading lie inside.
  double lowest = std::min(LineAt(plot, a.firstMinute), LineAt(plot, a.lastMinute));
  double highest = std::max(LineAt(plot, a.firstMinute), LineAt(plot, a.lastMinute));
  for (const RunPlotReading& r : plot.readings) {
    if (!Finite(r.interceptArcmin)) continue;
    lowest = std::min(lowest, r.interceptArcmin);
    highest = std::max(highest, r.interceptArcmin);
  }
  if (!Finite(lowest) || !Finite(highest)) lowest = highest = 0;
  // A run that agrees to a few tenths is drawn on a scale of a minute of
  // arc or so, not magnified into its last digits.
  const double spread = std::max(highest - lowest, 1.0);
  a.arcminStep = NiceStep(spread, kMostArcminSteps - 2);
  double low = std::floor(lowest / a.arcminStep);
  double high = std::ceil(highest / a.arcminStep);
  while (high - low < 2) {
    low -= 1;
    high += 1;
  }
  a.lowestArcmin = low * a.arcminStep;
  a.highestArcmin = high * a.arcminStep;
  return a;
}

Raster DrawRun(const SheetLayout& layout, Screen& text, const RunPlot& plot) {
  const RunAxes a = AxesOfRun(layout, plot);
  const Marks marks = MarksFor(layout);
  PixelPen pen(layout);
  pen.colour(layout.colour);
  DrawScales(pen, a);
  const double mean = a.column(plot.meanMinutes);
  pen.line(mean, a.frameTop + 1, mean, a.frameBottom - 1, kDashedScaleLine);
  pen.colour(layout.overlayColour);
  pen.line(a.column(a.firstMinute), a.row(LineAt(plot, a.firstMinute)), a.column(a.lastMinute),
           a.row(LineAt(plot, a.lastMinute)));
  pen.colour(layout.colour);
  for (const RunPlotReading& r : plot.readings) {
    if (r.dropped) continue;
    Kept(pen, marks, a.column(r.minutes), a.row(r.interceptArcmin));
  }
  // The dropped reading last, in a colour of its own where the sheet has
  // colours, so that a kept one beside it does not hide it.
  pen.colour(layout.othersColour);
  for (const RunPlotReading& r : plot.readings) {
    if (r.dropped) Dropped(pen, marks, a.column(r.minutes), a.row(r.interceptArcmin));
  }
  DrawLegendMarks(pen, layout, marks);
  WriteTexts(text, pen.raster(), layout, a, plot);
  return std::move(pen.raster());
}

void ShowRunDrawing(Platform& platform, const RunPlot& plot) {
  CanvasDrawing drawing;
  drawing.pictures = kRunPictures;
  drawing.windowTitle = kRunWindowTitle;
  drawing.cannotShow = "The run cannot be drawn on this display. Press any key.";
  drawing.inItsWindow = "The run is drawn in its own window: Enter there or here closes it.";
  drawing.draw = [&](const SheetLayout& layout, Screen& text) {
    return DrawRun(layout, text, plot);
  };
  ShowOnSheetCanvas(platform, drawing);
}

}  // namespace sextavo
