#include "plotting/ErrorsDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/CellFont.h"
#include "plotting/PixelPlot.h"
#include "plotting/PlottingSheet.h"
#include "plotting/SheetDrawing.h"

namespace sextavo {
namespace {

// The drawing's columns of text: the labels of the errors end in column 8,
// the frame runs from column 10 to 58, the legend stands from column 60 on.
constexpr int kLabelEndColumn = 8;
constexpr int kFrameFirstColumn = 10;
constexpr int kFrameLastColumn = 58;
constexpr int kLegendMarkColumn = 61;
constexpr int kLegendTextColumn = 64;
constexpr int kFirstLegendRow = 3;
constexpr int kLegendRowsPerKind = 3;

constexpr double kHighestAltitude = 90;
constexpr double kAltitudeStep = 10;
constexpr double kBandLimits[] = {15, 40};
constexpr int kMostArcminSteps = 8;
constexpr int kTickPixels = 4;

// The colours of the kinds in the 16 colours of the window: yellow, light
// cyan, white, light green, light magenta. The two-colour sheet draws them
// all in its one colour; their marks tell them apart.
constexpr std::uint8_t kKindColours[kErrorsPlotKinds] = {14, 11, 15, 10, 13};

std::uint8_t KindColour(const SheetLayout& layout, int kind) {
  return layout.mode == CanvasMode::k640x480 ? kKindColours[kind] : layout.colour;
}

// A kind's mark about a pixel. In the window each is 7 x 7 pixels. The
// terminal's Braille has a dot for every 4 x 2 pixels of the flat sheet,
// which would make every small mark one blob: there the filled square is
// small and the open square and the crosses span three cells, large
// enough to show a ring and two kinds of cross.
void Mark(PixelPen& pen, const SheetLayout& layout, int kind, double c, double r) {
  const bool window = layout.mode == CanvasMode::k640x480;
  const int hw = window ? 3 : 8;
  const int hh = window ? 3 : 4;
  switch (kind) {
    case 0:
      if (window) {
        pen.box(c, r, hw, hh, true);
      } else {
        pen.box(c, r, 4, 2, true);
      }
      break;
    case 1:
      pen.box(c, r, hw, hh, false);
      break;
    case 2:
      pen.cross(c, r, hw, hh);
      break;
    case 3:
      pen.plus(c, r, hw, hh);
      break;
    default:
      pen.box(c, r, 1, window ? 1 : 0, true);
      break;
  }
}

std::string Label(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value + 0.0);
  return text;
}

void DrawScales(PixelPen& pen, const ErrorsAxes& a) {
  pen.frame(a.frameLeft, a.frameTop, a.frameRight, a.frameBottom);
  for (double altitude = 0; altitude <= kHighestAltitude; altitude += kAltitudeStep) {
    const double c = std::round(a.column(altitude));
    pen.line(c, a.frameBottom, c, a.frameBottom - kTickPixels);
  }
  for (double limit : kBandLimits) {
    const double c = std::round(a.column(limit));
    pen.line(c, a.frameTop + 1, c, a.frameBottom - 1, kDashedScaleLine);
  }
  const long low = std::lround(a.lowestArcmin / a.arcminStep);
  const long high = std::lround(a.highestArcmin / a.arcminStep);
  for (long k = low; k <= high; ++k) {
    const double r = std::round(a.row(k * a.arcminStep));
    pen.line(a.frameLeft, r, a.frameLeft + kTickPixels, r);
    if (k == 0) {
      pen.line(a.frameLeft + 1, r, a.frameRight - 1, r);
    } else {
      pen.line(a.frameLeft + kTickPixels + 2, r, a.frameRight - 2, r, kDottedScaleLine);
    }
  }
}

int LegendRow(int kind) { return kFirstLegendRow + kind * kLegendRowsPerKind; }

void WriteTexts(Screen& text, Raster& raster, const SheetLayout& layout, const ErrorsAxes& a,
                const ErrorsPlot& plot) {
  auto put = [&](int row, int column, std::string_view s) {
    WriteOverSheet(text, raster, row, std::max(column, 1), s);
  };
  put(1, kFrameFirstColumn, "ERRORS OF THE SIGHTS AT KNOWN POSITIONS");
  put(2, 1, "Ho less the altitude there, minutes of arc");
  const long low = std::lround(a.lowestArcmin / a.arcminStep);
  const long high = std::lround(a.highestArcmin / a.arcminStep);
  for (long k = low; k <= high; ++k) {
    const std::string label = Label(a.arcminStep < 1 ? "%+.1f" : "%+.0f", k * a.arcminStep);
    put(TextRowOfPixel(layout, std::round(a.row(k * a.arcminStep))),
        kLabelEndColumn + 1 - static_cast<int>(label.size()), label);
  }
  const int altitudeRow = TextRowOfPixel(layout, a.frameBottom) + 1;
  for (double altitude = 0; altitude <= kHighestAltitude; altitude += kAltitudeStep) {
    const std::string label = Label("%.0f", altitude);
    put(altitudeRow, TextColumnOfPixel(a.column(altitude)) - static_cast<int>(label.size() - 1) / 2,
        label);
  }
  put(altitudeRow + 1, kFrameFirstColumn, "Observed altitude, degrees (bands 15 and 40)");
  for (int kind = 0; kind < kErrorsPlotKinds; ++kind) {
    const ErrorsPlotKind& k = plot.kinds[kind];
    put(LegendRow(kind), kLegendTextColumn, k.name);
    std::string figures = std::to_string(k.count) + (k.count == 1 ? " sight" : " sights");
    if (k.meanArcmin) figures += Label(", %+.1f'", *k.meanArcmin);
    put(LegendRow(kind) + 1, kLegendTextColumn, figures);
  }
}

}  // namespace

double ErrorsAxes::column(double altitudeDeg) const {
  const double width = frameRight - frameLeft - 2 * kInset;
  return frameLeft + kInset +
         std::clamp(altitudeDeg, 0.0, kHighestAltitude) / kHighestAltitude * width;
}

double ErrorsAxes::row(double arcmin) const {
  const double height = frameBottom - frameTop - 2 * kInset;
  return frameBottom - kInset - (arcmin - lowestArcmin) / (highestArcmin - lowestArcmin) * height;
}

ErrorsAxes AxesOfErrors(const SheetLayout& layout, const ErrorsPlot& plot) {
  ErrorsAxes a;
  a.frameLeft = (kFrameFirstColumn - 1) * kCellWidth;
  a.frameRight = kFrameLastColumn * kCellWidth - 1;
  a.frameTop = 2 * CellHeight(layout);
  // Three rows above the closing: the altitudes of the ticks and their caption.
  a.frameBottom = (layout.closingRow - 3) * CellHeight(layout) - 1;
  double lowest = 0, highest = 0;
  for (const ErrorsPlotPoint& p : plot.points) {
    if (!std::isfinite(p.errorArcmin)) continue;
    lowest = std::min(lowest, p.errorArcmin);
    highest = std::max(highest, p.errorArcmin);
  }
  // Errors of a few tenths are drawn on a scale of a minute of arc or so.
  const double spread = std::max(highest - lowest, 2.0);
  a.arcminStep = NiceStep(spread, kMostArcminSteps - 2);
  a.lowestArcmin = std::floor(lowest / a.arcminStep) * a.arcminStep;
  a.highestArcmin = std::ceil(highest / a.arcminStep) * a.arcminStep;
  if (a.lowestArcmin == 0) a.lowestArcmin = -a.arcminStep;
  if (a.highestArcmin == 0) a.highestArcmin = a.arcminStep;
  return a;
}

Raster DrawErrors(const SheetLayout& layout, Screen& text, const ErrorsPlot& plot) {
  const ErrorsAxes a = AxesOfErrors(layout, plot);
  PixelPen pen(layout);
  pen.colour(layout.colour);
  DrawScales(pen, a);
  for (const ErrorsPlotPoint& p : plot.points) {
    if (p.kind < 0 || p.kind >= kErrorsPlotKinds || !std::isfinite(p.errorArcmin)) continue;
    pen.colour(KindColour(layout, p.kind));
    Mark(pen, layout, p.kind, a.column(p.altitudeDeg), a.row(p.errorArcmin));
  }
  for (int kind = 0; kind < kErrorsPlotKinds; ++kind) {
    pen.colour(KindColour(layout, kind));
    Mark(pen, layout, kind, CellMiddleColumn(kLegendMarkColumn),
         CellMiddleRow(layout, LegendRow(kind)));
  }
  WriteTexts(text, pen.raster(), layout, a, plot);
  return std::move(pen.raster());
}

void ShowErrorsDrawing(Platform& platform, const ErrorsPlot& plot) {
  CanvasDrawing drawing;
  drawing.pictures = kErrorsPictures;
  drawing.windowTitle = kErrorsWindowTitle;
  drawing.cannotShow = "The errors cannot be drawn on this display. Press any key.";
  drawing.inItsWindow = "The errors are drawn in their own window: Enter there or here closes it.";
  drawing.draw = [&](const SheetLayout& layout, Screen& text) {
    return DrawErrors(layout, text, plot);
  };
  ShowOnSheetCanvas(platform, drawing);
}

}  // namespace sextavo
