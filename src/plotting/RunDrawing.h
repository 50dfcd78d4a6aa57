#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"
#include "plotting/SheetPictureFile.h"

namespace sextavo {

// The pictures of a run: run-YYYYMMDD-HHMMSS.png.
inline constexpr PictureKind kRunPictures{"run", "Picture"};
// The title of its window, where the display has windows.
inline constexpr const char* kRunWindowTitle = "Sextavo run of sights";

// One reading of a run as it is drawn.
struct RunPlotReading {
  double minutes = 0;          // of time from the first reading
  double interceptArcmin = 0;  // Ho - Hc, minutes of arc
  bool dropped = false;
};

// What the drawing of a run shows: the readings, the line fitted to the
// kept ones, p = a + b (t - mean t), and the texts about them.
struct RunPlot {
  std::vector<RunPlotReading> readings;
  double meanMinutes = 0;          // mean t of the kept readings
  double interceptArcmin = 0;      // a
  double rateArcminPerMinute = 0;  // b
  double sigmaArcmin = 0;          // the spread of the kept readings
  std::string body;                // the body's name
  std::string firstTime;           // the time of the first reading, "15:00:10"
};

// Where the drawing lies on the raster of a layout, pixels (columns from the
// left, rows from the top), and the scales of its two axes: time across,
// Ho - Hc up, both ranges whole multiples of their tick steps that hold
// every reading and the fitted line.
struct RunAxes {
  // The frame around the drawing.
  int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;
  double firstMinute = 0, lastMinute = 0;  // the time at the left and right ends
  double minuteStep = 1;                   // between the ticks of time
  double lowestArcmin = 0, highestArcmin = 0;
  double arcminStep = 1;  // between the ticks of Ho - Hc
  // The pixel of a time and of an intercept, before rounding.
  double column(double minutes) const;
  double row(double arcmin) const;
  // Inside the frame the data keep this many pixels from it.
  static constexpr int kInset = 8;
};

// The axes of a run drawn on a layout.
RunAxes AxesOfRun(const SheetLayout& layout, const RunPlot& plot);

// The drawing of a run on a layout: the frame, the ticks and dotted lines
// of both scales, a dashed upright at the mean time, the fitted line solid
// in the layout's overlay colour, each kept reading a filled square and the
// dropped one a larger open square (crossed in the window), in the colour of
// the fix without a suspect; the legend on the right. Its texts go on `text`, every cell they
// cover cleared of the drawing, all but the closing rows.
Raster DrawRun(const SheetLayout& layout, Screen& text, const RunPlot& plot);

// The drawing of a run on the sheet's canvas, shown and closed as the
// plotting sheet is; "s" and "S" write run-YYYYMMDD-HHMMSS.png.
void ShowRunDrawing(Platform& platform, const RunPlot& plot);

}  // namespace sextavo
