#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"
#include "plotting/SheetPictureFile.h"

namespace sextavo {

// The pictures of the errors drawn: errors-YYYYMMDD-HHMMSS.png.
inline constexpr PictureKind kErrorsPictures{"errors", "Picture"};
// The title of its window, where the display has windows.
inline constexpr const char* kErrorsWindowTitle = "Sextavo errors of the sights";

// The kinds of sight drawn, each with a mark of its own: 0 a filled
// square, 1 an open square, 2 a diagonal cross, 3 an upright cross, 4 a
// small dot (in the window each in a colour of its own too).
inline constexpr int kErrorsPlotKinds = 5;

// One sight's error at its altitude.
struct ErrorsPlotPoint {
  int kind = 0;            // 0 to kErrorsPlotKinds - 1
  double altitudeDeg = 0;  // Ho, degrees
  double errorArcmin = 0;  // minutes of arc, positive: the sight read high
};

// A kind as the legend tells it.
struct ErrorsPlotKind {
  std::string name;  // "Sun lower limb"
  int count = 0;
  std::optional<double> meanArcmin;  // when there are sights enough to tell it
};

struct ErrorsPlot {
  std::vector<ErrorsPlotPoint> points;
  std::array<ErrorsPlotKind, kErrorsPlotKinds> kinds;
};

// Where the drawing lies on the raster of a layout, pixels, and its scales:
// altitude across from 0 to 90 degrees, the error up over a range that is a
// whole number of its steps and holds 0 and every point.
struct ErrorsAxes {
  int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;
  double lowestArcmin = 0, highestArcmin = 0;
  double arcminStep = 1;
  double column(double altitudeDeg) const;
  double row(double arcmin) const;
  // Inside the frame the points keep this many pixels from it.
  static constexpr int kInset = 6;
};

ErrorsAxes AxesOfErrors(const SheetLayout& layout, const ErrorsPlot& plot);

// The drawing: the frame, the ticks of both scales with dotted lines of
// the errors, the zero line solid, the limits of the altitude bands (15
// and 40 degrees) dashed, each sight its kind's mark; the legend on the
// right with each kind's count and mean error. Its texts go on `text`.
Raster DrawErrors(const SheetLayout& layout, Screen& text, const ErrorsPlot& plot);

// The drawing on the sheet's canvas, shown and closed as the plotting
// sheet is; "s" and "S" write errors-YYYYMMDD-HHMMSS.png.
void ShowErrorsDrawing(Platform& platform, const ErrorsPlot& plot);

}  // namespace sextavo
