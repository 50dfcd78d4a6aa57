// The errors of the sights drawn against their altitude: the scales, each
// kind's mark, the limits of the altitude bands, the legend, and the
// drawing shown on the sheet's canvas (window, Braille, picture file).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "ScriptedConsole.h"
#include "platform/BrailleCanvas.h"
#include "platform/CellFont.h"
#include "plotting/DrawingChecks.h"
#include "plotting/ErrorsDrawing.h"
#include "plotting/SheetDrawing.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::Pixel;
using testing::ScriptedConsole;

// Both tests of the axes and marks loop over these two modes, so a layout change has to hold in
// each of them.
constexpr CanvasMode kModes[] = {CanvasMode::k640x480, CanvasMode::k640x200};

// A sight of each kind well apart from the others, and a legend.
ErrorsPlot FiveKinds() {
  ErrorsPlot plot;
  // Each point is kind, altitude in degrees and error in arc minutes. No altitude sits on a band
  // limit (15 or 40) and no error is zero, which keeps the marks' centres off those lines.
  plot.points = {{0, 10, 0.8}, {1, 30, -1.2}, {2, 50, 2.5}, {3, 70, -0.4}, {4, 85, 1.6}};
  const char* names[] = {"Sun lower limb", "Sun upper limb", "Moon", "Planets", "Stars"};
  // A kind without a value has only its count in the legend ("1 sight"). The names are indexed by
  // kind, so the array needs at least kErrorsPlotKinds entries.
  for (int k = 0; k < kErrorsPlotKinds; ++k) plot.kinds[k] = {names[k], 1, std::nullopt};
  // Replaces the first entry so that the legend also shows a plural count with a signed value, "24
  // sights, +0.8'".
  plot.kinds[0] = {"Sun lower limb", 24, 0.8};
  return plot;
}

TEST(ErrorsAxes, HoldZeroAndEveryErrorOnNiceStepsFromNoughtToNinetyDegrees) {
  const std::set<double> niceSteps = {0.5, 1, 2, 5, 10, 20};
  // With no points at all the axes must still reach to both sides of zero.
  ErrorsPlot none;
  ErrorsPlot blunder = FiveKinds();
  // The errors now run from -31 to +2.5, a span of 33.5. Eight steps of 2 cover only 16, so the
  // step has to grow to 5 or more.
  blunder.points.push_back({4, 20, -31});
  for (CanvasMode mode : kModes) {
    const SheetLayout& layout = SheetLayoutFor(mode);
    for (const ErrorsPlot* plot : {&none, &blunder}) {
      const ErrorsAxes a = AxesOfErrors(layout, *plot);
      EXPECT_TRUE(niceSteps.contains(a.arcminStep)) << a.arcminStep;
      EXPECT_LT(a.lowestArcmin, 0);
      EXPECT_GT(a.highestArcmin, 0);
      // remainder measures to the nearest multiple, so a value a hair under a whole step also
      // comes out near 0, where fmod would give almost a full step.
      EXPECT_NEAR(std::remainder(a.lowestArcmin, a.arcminStep), 0, 1e-9);
      EXPECT_LE((a.highestArcmin - a.lowestArcmin) / a.arcminStep, 8.0 + 1e-9);
      for (const ErrorsPlotPoint& p : plot->points) {
        // Rows grow downwards, so the largest error is the one nearest frameTop.
        EXPECT_GE(a.row(p.errorArcmin), a.frameTop + ErrorsAxes::kInset - 1e-9);
        EXPECT_LE(a.row(p.errorArcmin), a.frameBottom - ErrorsAxes::kInset + 1e-9);
      }
      EXPECT_EQ(a.column(0), a.frameLeft + ErrorsAxes::kInset);
      EXPECT_EQ(a.column(90), a.frameRight - ErrorsAxes::kInset);
      // Text row n ends at pixel row n * CellHeight - 1, so the frame ends with text row
      // closingRow - 3 and leaves two rows for the altitude figures and the caption.
      EXPECT_EQ(a.frameBottom, (layout.closingRow - 3) * CellHeight(layout) - 1);
    }
  }
}

TEST(ErrorsDrawing, EachKindItsMarkTheBandsDashedAndTheLegend) {
  const ErrorsPlot plot = FiveKinds();
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const SheetLayout& layout = SheetLayoutFor(mode);
    const bool window = mode == CanvasMode::k640x480;
    Screen text(layout.textRows);
    const Raster r = DrawErrors(layout, text, plot);
    const ErrorsAxes a = AxesOfErrors(layout, plot);
    // Indexed by kind. The flat sheet has a single colour, so there only the shape tells the kinds
    // apart.
    const std::uint8_t colours[] = {14, 11, 15, 10, 13};
    for (const ErrorsPlotPoint& p : plot.points) {
      const double c = std::round(a.column(p.altitudeDeg));
      const double w = std::round(a.row(p.errorArcmin));
      const std::uint8_t colour = window ? colours[p.kind] : layout.colour;
      // In the window every mark is 7 x 7 pixels; on the flat sheet of the
      // terminal's Braille the open square and the crosses are 17 x 9 and
      // the filled square 9 x 5.
      const int hw = window ? 3 : 8;
      // Half sizes about the centre pixel: 8 and 4 give 2 * 8 + 1 = 17 by 2 * 4 + 1 = 9, and 3
      // gives 7.
      const int hh = window ? 3 : 4;
      const int fw = window ? 3 : 4;
      const int fh = window ? 3 : 2;
      switch (p.kind) {
        case 0:
          EXPECT_EQ(Pixel(r, c, w), colour);
          EXPECT_EQ(Pixel(r, c + fw, w + fh), colour);
          EXPECT_EQ(Pixel(r, c + fw + 2, w), 0);
          break;
        case 1:
          EXPECT_EQ(Pixel(r, c, w), 0) << "open";
          EXPECT_EQ(Pixel(r, c + hw, w), colour);
          EXPECT_EQ(Pixel(r, c - hw, w + hh), colour);
          break;
        // The diagonal and upright crosses share a lit centre; the corner and the end of the level
        // arm tell them apart, each lit in one and blank in the other.
        case 2:
          EXPECT_EQ(Pixel(r, c, w), colour);
          EXPECT_EQ(Pixel(r, c + hw, w + hh), colour);
          EXPECT_EQ(Pixel(r, c + hw, w), 0) << "no level arm";
          break;
        case 3:
          EXPECT_EQ(Pixel(r, c, w), colour);
          EXPECT_EQ(Pixel(r, c + hw, w), colour);
          EXPECT_EQ(Pixel(r, c + hw, w + hh), 0) << "no diagonal";
          break;
        default:
          EXPECT_EQ(Pixel(r, c, w), colour);
          EXPECT_EQ(Pixel(r, c + 3, w), 0) << "a small dot";
      }
    }
    // The limits of the bands: dashed uprights, a quarter of them drawn.
    for (double limit : {15.0, 40.0}) {
      const long c = std::lround(a.column(limit));
      int drawn = 0;
      for (int w = a.frameTop + 1; w < a.frameBottom; ++w) drawn += Pixel(r, c, w) != 0;
      const int length = a.frameBottom - a.frameTop - 1;
      // Of 320 pixels between 40 and 120 may be drawn, so both a solid line and a missing one
      // fail.
      EXPECT_NEAR(drawn, length / 4.0, length / 8.0) << limit;
    }
    // The zero line solid from frame to frame, but where a text or mark is.
    const long zero = std::lround(a.row(0));
    int onZero = 0;
    for (int c = a.frameLeft + 1; c < a.frameRight; ++c) onZero += Pixel(r, c, zero) != 0;
    // Multiplying first matters in whole numbers, as 9 / 10 alone is 0. A frame 400 wide needs
    // more than 360 pixels drawn.
    EXPECT_GT(onZero, (a.frameRight - a.frameLeft) * 9 / 10);
    EXPECT_EQ(text.trimmedRow(1), At(10, "ERRORS OF THE SIGHTS AT KNOWN POSITIONS"));
    EXPECT_EQ(text.trimmedRow(2), "Ho less the altitude there, minutes of arc");
    EXPECT_EQ(text.trimmedRow(layout.closingRow - 1),
              At(10, "Observed altitude, degrees (bands 15 and 40)"));
    // Offset 63 is column 64. Kind k has its name on row 3 + 3k and its count on the row below, so
    // Stars, kind 4, stands on row 15.
    EXPECT_EQ(text.trimmedRow(3).substr(63), "Sun lower limb");
    EXPECT_EQ(text.trimmedRow(4).substr(63), "24 sights, +0.8'");
    EXPECT_EQ(text.trimmedRow(6).substr(63), "Sun upper limb");
    EXPECT_EQ(text.trimmedRow(7).substr(63), "1 sight");
    EXPECT_EQ(text.trimmedRow(15).substr(63), "Stars");
    const std::string altitudes = text.trimmedRow(layout.closingRow - 2);
    // The space before the 0 keeps it from matching the end of "10", "50" or "90".
    for (const char* t : {" 0", "10", "50", "90"}) {
      EXPECT_NE(altitudes.find(t), std::string::npos) << altitudes;
    }
    // Nothing from the closing rows down, and the texts clear of the drawing.
    testing::ExpectTextClearOfDrawing(text, r, layout);
  }
}

struct TerminalErrors : ScriptedConsole {
  // The base is built before this member, so the screen and keyboard it takes already exist.
  BrailleCanvas braille{screen, keyboard, true};
  TerminalErrors() { platform.canvas = &braille; }
};

TEST(ErrorsDrawingShown, InTheTerminalAndItsPictureAsTheSheetIs) {
  const ErrorsPlot plot = FiveKinds();
  TerminalErrors t;
  t.keyboard.key("s");
  // The run gives false because the keys end while the drawing still waits, which leaves the
  // screen as it stood for the checks below.
  EXPECT_FALSE(t.run([&](Platform& p) { ShowErrorsDrawing(p, plot); }));
  EXPECT_EQ(t.at(1, 10), "ERRORS OF THE SIGHTS AT KNOWN POSITIONS");
  EXPECT_EQ(t.at(22, 69), "Press <C>");
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(t.directory.path())) {
    pictures.push_back(entry.path());
  }
  // Stops the test here when nothing was saved, since pictures[0] would then read past an empty
  // vector.
  ASSERT_EQ(pictures.size(), 1u);
  const std::string name = pictures[0].filename().string();
  // The name carries the time of saving, so only its form can be checked: eight digits of date,
  // six of time.
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(errors-20\d{6}-\d{6}\.png)"))) << name;
  EXPECT_TRUE(t.at(25, 1).starts_with("Picture saved: ")) << t.at(25, 1);
  t.keyboard.key("c");
  EXPECT_TRUE(t.run([&](Platform& p) { ShowErrorsDrawing(p, plot); }));

  ScriptedConsole w;
  // An empty line, Enter alone, closes the drawing in the window, where the terminal takes "c".
  w.keyboard.line("");
  ASSERT_TRUE(w.run([&](Platform& p) { ShowErrorsDrawing(p, plot); }));
  ASSERT_EQ(w.canvas.shown().size(), 1u);
  EXPECT_EQ(w.canvas.shown()[0].mode, CanvasMode::k640x480);
  EXPECT_EQ(w.canvas.title(), kErrorsWindowTitle);

  ScriptedConsole none;
  // With no mode to set, the drawing gives way to a message, and the run is false as no key is
  // scripted to answer it.
  none.canvas.setSettableModes({});
  EXPECT_FALSE(none.run([&](Platform& p) { ShowErrorsDrawing(p, plot); }));
  EXPECT_EQ(none.row(12), At(8, "The errors cannot be drawn on this display. Press any key."));
}

}  // namespace
}  // namespace sextavo
