// The drawing of a run of sights: its scales, the pixels of its readings,
// line and legend on both sheets, and its showing on the sheet's canvas (the
// terminal's Braille, the window, the picture file).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "PngPicture.h"
#include "ScriptedConsole.h"
#include "platform/BrailleCanvas.h"
#include "platform/CellFont.h"
#include "platform/TextOverRaster.h"
#include "plotting/DrawingChecks.h"
#include "plotting/RunDrawing.h"
#include "plotting/SheetDrawing.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::Pixel;
using testing::ScriptedConsole;

// The axes and drawing tests loop over both modes, because the expected mark sizes, cell height
// and closing rows differ between the tall sheet and the flat one.
constexpr CanvasMode kModes[] = {CanvasMode::k640x480, CanvasMode::k640x200};

// Five readings a minute or so apart on a gentle slope, the fourth 3' high.
RunPlot FiveReadings() {
  // The mean time and mean intercept below leave out the dropped fourth reading. That gives 7.75 /
  // 4 = 1.9375 minutes and -7.7 / 4 = -1.925', the point the fitted line passes through. At 3.2
  // minutes the line stands at about -1.84', so the reading of 1.2' is some 3' above it. A change
  // to a kept reading needs the same change in both sums.
  RunPlot plot;
  plot.readings = {{0, -2.1, false},
                   {1.1, -1.9, false},
                   {2.25, -1.95, false},
                   {3.2, 1.2, true},
                   {4.4, -1.75, false}};
  plot.meanMinutes = (0 + 1.1 + 2.25 + 4.4) / 4;
  plot.interceptArcmin = (-2.1 - 1.9 - 1.95 - 1.75) / 4;
  plot.rateArcminPerMinute = 0.07;
  plot.sigmaArcmin = 0.1;
  plot.body = "SUN";
  plot.firstTime = "16:00:05";
  return plot;
}

// Runs four plots of very different spread through AxesOfRun on both sheets and checks what the
// scales must keep: readings and line within the inset frame, round steps, and limits that are
// whole multiples of those steps.
TEST(RunAxes, EveryReadingAndTheLineLieInsideOnNiceSteps) {
  struct Case {
    const char* what;
    RunPlot plot;
  };
  RunPlot tight;
  // Only 0.02' and half a minute separate these two readings, so a scale taken straight from their
  // spread would be far finer than the smallest step allowed, 0.1'.
  tight.readings = {{0, 0.31, false}, {0.5, 0.33, false}};
  tight.meanMinutes = 0.25;
  tight.interceptArcmin = 0.32;
  RunPlot long30;
  // Times run from -10 to 20 minutes, so the scale must also start below zero. The line is close
  // to the fit of these three: mean time 5, mean intercept about 117.6, and a fall of 6.3' in 30
  // minutes, which is -0.21' a minute.
  long30.readings = {{-10, 120.5, false}, {5, 118.0, false}, {20, 114.2, false}};
  long30.meanMinutes = 5;
  long30.interceptArcmin = 117.6;
  long30.rateArcminPerMinute = -0.21;
  RunPlot blunder = FiveReadings();
  // The changed reading is the one marked dropped. It still has to lie inside the frame, so the
  // scale may not be chosen from the kept readings alone.
  blunder.readings[3].interceptArcmin = 60;
  const Case cases[] = {{"five", FiveReadings()},
                        {"two close together", tight},
                        {"half an hour about midnight", long30},
                        {"a blunder of a degree", blunder}};
  // The set is searched by exact value, so the step must be the very double of one of these
  // literals, not a sum or product that comes out a hair beside it.
  const std::set<double> niceSteps = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
  for (CanvasMode mode : kModes) {
    const SheetLayout& layout = SheetLayoutFor(mode);
    for (const Case& c : cases) {
      const RunAxes a = AxesOfRun(layout, c.plot);
      const double left = a.frameLeft + RunAxes::kInset, right = a.frameRight - RunAxes::kInset;
      const double top = a.frameTop + RunAxes::kInset, bottom = a.frameBottom - RunAxes::kInset;
      // Pixel rows grow downwards, so the top edge is the smaller bound. The 1e-9 only forgives
      // rounding where a point falls exactly on the inset edge.
      auto inside = [&](double t, double p) {
        return a.column(t) >= left - 1e-9 && a.column(t) <= right + 1e-9 &&
               a.row(p) >= top - 1e-9 && a.row(p) <= bottom + 1e-9;
      };
      for (const RunPlotReading& r : c.plot.readings) {
        EXPECT_TRUE(inside(r.minutes, r.interceptArcmin)) << c.what << " " << r.minutes;
      }
      // The line is straight, so its highest and lowest points are at its ends. With both ends
      // inside, the stretch between them is inside as well.
      for (double t : {a.firstMinute, a.lastMinute}) {
        const double p =
            c.plot.interceptArcmin + c.plot.rateArcminPerMinute * (t - c.plot.meanMinutes);
        EXPECT_TRUE(inside(t, p)) << c.what << " line at " << t;
      }
      EXPECT_TRUE(niceSteps.contains(a.arcminStep)) << c.what << " " << a.arcminStep;
      // The range must be a whole number of steps, from 2 to 6. With the blunder at 60' and the
      // rest near -2', a step of 10 would need -10 to 60, which is 7 steps and too many; a step of
      // 20 manages with -20 to 60, which is 4.
      const double steps = (a.highestArcmin - a.lowestArcmin) / a.arcminStep;
      EXPECT_NEAR(steps, std::round(steps), 1e-9) << c.what;
      EXPECT_GE(steps, 2) << c.what;
      EXPECT_LE(steps, 6) << c.what;
      // std::remainder measures to the nearest multiple, on either side and for negative limits
      // too. With fmod, a value a hair under a multiple, such as 0.3 against 0.1, would leave
      // almost a full step instead of almost nothing.
      EXPECT_NEAR(std::remainder(a.lowestArcmin, a.arcminStep), 0, 1e-9) << c.what;
      EXPECT_TRUE(a.minuteStep == 1 || a.minuteStep == 2 || a.minuteStep == 5) << c.what;
      EXPECT_NEAR(std::remainder(a.firstMinute, a.minuteStep), 0, 1e-9) << c.what;
      // The frame stands between the labels and the legend, above the rows
      // of the times and the closing.
      EXPECT_EQ(a.frameLeft, 72);
      EXPECT_EQ(a.frameRight, 527);
      // Two text rows stay free above the frame, and its last pixel row ends text row closingRow -
      // 3. On the flat sheet, with cells 8 pixels high and closing row 22, the frame runs from
      // pixel row 16 to 151.
      EXPECT_EQ(a.frameTop, 2 * CellHeight(layout));
      EXPECT_EQ(a.frameBottom, (layout.closingRow - 3) * CellHeight(layout) - 1);
    }
  }
}

TEST(RunDrawing, EachReadingItsMarkTheLineAndTheMeanTime) {
  const RunPlot plot = FiveReadings();
  for (CanvasMode mode : kModes) {
    SCOPED_TRACE(mode == CanvasMode::k640x480 ? "640 x 480" : "640 x 200");
    const SheetLayout& layout = SheetLayoutFor(mode);
    const bool tall = mode == CanvasMode::k640x480;
    Screen text(layout.textRows);
    const Raster r = DrawRun(layout, text, plot);
    ASSERT_EQ(r.width, 640);
    ASSERT_EQ(r.height, layout.height);
    const RunAxes a = AxesOfRun(layout, plot);
    // The kept readings: filled squares, 7 x 7 pixels (7 x 5 on the flat
    // sheet, whose pixels are twice as tall), in the sheet's colour.
    const int halfHeight = tall ? 3 : 2;
    const int halfWidth = tall ? 3 : 4;
    for (const RunPlotReading& reading : plot.readings) {
      const double c = std::round(a.column(reading.minutes));
      const double w = std::round(a.row(reading.interceptArcmin));
      if (reading.dropped) {
        // An open square, in the colour of the fix without a suspect:
        // crossed in the window, open in the middle in the terminal.
        const int hw = tall ? 6 : 8;
        const int hh = tall ? 6 : 4;
        for (int d = -hw; d <= hw; ++d) {
          EXPECT_EQ(Pixel(r, c + d, w - hh), layout.othersColour) << d;
          EXPECT_EQ(Pixel(r, c + d, w + hh), layout.othersColour) << d;
        }
        for (int d = -hh; d <= hh; ++d) {
          EXPECT_EQ(Pixel(r, c - hw, w + d), layout.othersColour) << d;
          EXPECT_EQ(Pixel(r, c + hw, w + d), layout.othersColour) << d;
        }
        EXPECT_EQ(Pixel(r, c, w), tall ? layout.othersColour : 0);
        continue;
      }
      for (int dy = -halfHeight; dy <= halfHeight; ++dy) {
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
          ASSERT_EQ(Pixel(r, c + dx, w + dy), layout.colour) << reading.minutes << " " << dx << dy;
        }
      }
    }
    // The fitted line, within a pixel of its course, clear of the marks.
    int onLine = 0;
    int samples = 0;
    for (double t = a.firstMinute; t <= a.lastMinute; t += 0.05) {
      bool nearMark = false;
      for (const RunPlotReading& reading : plot.readings) {
        nearMark |= std::fabs(a.column(t) - a.column(reading.minutes)) < 10;
      }
      if (nearMark || std::fabs(t - plot.meanMinutes) < 0.1) continue;
      const double w =
          a.row(plot.interceptArcmin + plot.rateArcminPerMinute * (t - plot.meanMinutes));
      ++samples;
      for (int dy = -1; dy <= 1; ++dy) {
        if (Pixel(r, a.column(t), w + dy) == layout.overlayColour) {
          ++onLine;
          break;
        }
      }
    }
    EXPECT_GT(samples, 20);
    // The dotted lines of the scale may take a pixel of it.
    EXPECT_GE(onLine, samples - 2);
    // The upright at the mean time: dashed, a quarter of it drawn.
    const long mean = std::lround(a.column(plot.meanMinutes));
    int drawn = 0;
    for (int w = a.frameTop + 1; w < a.frameBottom; ++w)
      drawn += Pixel(r, mean, w) == layout.colour;
    const int length = a.frameBottom - a.frameTop - 1;
    EXPECT_NEAR(drawn, length / 4.0, length / 8.0);
    // The frame's corners.
    for (auto [c, w] : {std::pair{a.frameLeft, a.frameTop},
                        {a.frameRight, a.frameTop},
                        {a.frameLeft, a.frameBottom},
                        {a.frameRight, a.frameBottom}}) {
      EXPECT_EQ(Pixel(r, c, w), layout.colour);
    }
    // The texts.
    EXPECT_EQ(text.trimmedRow(1), At(10, "RUN OF SIGHTS   SUN"));
    EXPECT_EQ(text.trimmedRow(2), "Ho - Hc, minutes of arc");
    EXPECT_EQ(text.trimmedRow(layout.closingRow - 1),
              At(10, "Minutes of time from the first reading, 16:00:05 UTC"));
    const std::string times = text.trimmedRow(layout.closingRow - 2);
    for (const char* t : {"0", "1", "2", "3", "4", "5"}) {
      EXPECT_NE(times.find(t), std::string::npos) << times;
    }
    EXPECT_EQ(text.trimmedRow(3).substr(69), "reading");
    EXPECT_EQ(text.trimmedRow(5).substr(69), "dropped");
    EXPECT_EQ(text.trimmedRow(7).substr(69), "fitted");
    EXPECT_EQ(text.trimmedRow(9).substr(69), "mean time");
    EXPECT_EQ(text.trimmedRow(11).substr(67), "Sigma 0.1'");
    EXPECT_EQ(text.trimmedRow(12).substr(67), "Rate +0.07'");
    // Nothing from the closing rows down, and the texts clear of the drawing.
    testing::ExpectTextClearOfDrawing(text, r, layout);
    // The labels of Ho - Hc stand on the rows of their ticks.
    for (long k = std::lround(a.lowestArcmin / a.arcminStep);
         k <= std::lround(a.highestArcmin / a.arcminStep); ++k) {
      const int row =
          static_cast<int>(std::round(a.row(k * a.arcminStep))) / CellHeight(layout) + 1;
      EXPECT_NE(text.trimmedRow(row).substr(0, 8).find_first_not_of(' '), std::string::npos) << row;
    }
  }
}

// The terminal's run: the program's own screen of the scripted console, its
// keys, and a terminal that shows Braille.
struct TerminalRun : ScriptedConsole {
  // Built on the base's screen and keyboard, which exist by then because a base is constructed
  // before the members. The platform then points to this member, so the canvas lasts as long as
  // the console using it.
  BrailleCanvas braille{screen, keyboard, true};
  TerminalRun() { platform.canvas = &braille; }
};

// A rate that rounds to zero is written without a sign, either way.
TEST(RunDrawing, ARateThatRoundsToZeroHasNoSign) {
  for (double rate : {0.004, -0.004, 0.0}) {
    RunPlot plot = FiveReadings();
    plot.rateArcminPerMinute = rate;
    const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x480);
    Screen text(layout.textRows);
    DrawRun(layout, text, plot);
    EXPECT_EQ(text.trimmedRow(12).substr(67), "Rate 0.00'") << rate;
  }
}

TEST(RunDrawingShown, InTheTerminalEveryCellIsItsTextOrTheBrailleOfItsPixels) {
  const RunPlot plot = FiveReadings();
  TerminalRun t;
  t.keyboard.key("x").key(keys::kEnter);  // not the closing keys: it stays
  // The run is false because the keys give out while the drawing is still open. Further down, with
  // "C" in the script, it returns true.
  EXPECT_FALSE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x200);
  Screen text(layout.textRows);
  Raster expected = DrawRun(layout, text, plot);
  // The closing lines go in after DrawRun, which leaves those rows empty, and into both the grid
  // and the raster, as the comparison below reads both.
  WriteOverSheet(text, expected, 22, 69, "Press <C>");
  WriteOverSheet(text, expected, 23, 69, "to continue ");
  int braille = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const char32_t typed = text.cell(row, column);
      const char32_t want = typed != U' ' ? typed : BrailleCell(expected, row - 1, column - 1);
      ASSERT_EQ(t.screen.cell(row, column), want) << row << "," << column;
      braille += want >= U'\u2800' && want <= U'\u28FF';
    }
  }
  // A floor on the Braille cells, so that an empty drawing on both sides cannot pass the
  // comparison.
  EXPECT_GT(braille, 150);
  EXPECT_EQ(t.at(1, 10), "RUN OF SIGHTS   SUN");
  EXPECT_EQ(t.at(22, 69), "Press <C>");
  EXPECT_EQ(t.at(23, 69), "to continue");
  t.keyboard.key("C");
  EXPECT_TRUE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  EXPECT_EQ(t.screen.dump(), Screen().dump());
}

TEST(RunDrawingShown, SWritesTheRunPictureAndSaysWhere) {
  const RunPlot plot = FiveReadings();
  TerminalRun t;
  t.keyboard.key("s");
  EXPECT_FALSE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(t.directory.path())) {
    pictures.push_back(entry.path());
  }
  ASSERT_EQ(pictures.size(), 1u);
  const std::string name = pictures[0].filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(run-20\d{6}-\d{6}\.png)"))) << name;
  const std::string last = t.at(25, 1);
  EXPECT_TRUE(last.starts_with("Picture saved: ")) << last;
  EXPECT_NE(last.find(name), std::string::npos) << last;
  // The drawing with its text, without the closing, each of its 200 rows
  // twice.
  const testing::PngPicture picture = testing::ReadPng(pictures[0]);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  const SheetLayout& layout = SheetLayoutFor(CanvasMode::k640x200);
  Screen text(layout.textRows);
  const Raster expected = DrawRun(layout, text, plot);
  const Raster seen = ComposeTextOverRaster(expected, text, layout.colour);
  EXPECT_EQ(testing::PixelsUnlike(picture, seen, 2), 0);
  t.keyboard.key("S").key("c");
  EXPECT_TRUE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  EXPECT_EQ(std::distance(fs::directory_iterator(t.directory.path()), fs::directory_iterator()), 2);
}

// In the window the drawing is closed by a line entry ended with Enter, not by the single key "c"
// as in the terminal. The script must be used up, which shows that "c" did not close it early.
TEST(RunDrawingShown, TheWindowClosesWithEnterAsTheSheetDoes) {
  const RunPlot plot = FiveReadings();
  ScriptedConsole t;
  t.keyboard.key("c").line("typed");  // "c" is a character of the line here
  ASSERT_TRUE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  EXPECT_TRUE(t.keyboard.empty());
  // One showing is required before element 0 is read. Row 28 is then checked in the grid as shown,
  // and row 29 in the grid kept from when the canvas was left.
  ASSERT_EQ(t.canvas.shown().size(), 1u);
  const ScriptedCanvas::Shown& shown = t.canvas.shown()[0];
  EXPECT_EQ(shown.mode, CanvasMode::k640x480);
  EXPECT_EQ(shown.raster.height, 480);
  EXPECT_EQ(shown.textColour, 7);
  // Its window is named as the run, not as the plotting sheet.
  EXPECT_EQ(t.canvas.title(), kRunWindowTitle);
  EXPECT_EQ(shown.text.trimmedRow(28), At(69, "Press ENTER"));
  EXPECT_EQ(t.canvas.timesLeft(), 1);
  EXPECT_EQ(t.canvas.textWhenLeft()[0].trimmedRow(29), At(69, "to continue"));
  EXPECT_EQ(t.screen.dump(), Screen().dump());
}

TEST(RunDrawingShown, WithoutEitherModeOnePlainLineAndAKey) {
  const RunPlot plot = FiveReadings();
  ScriptedConsole t;
  // With no mode to set, the message goes to the text screen and waits for a key. The first run
  // has none and does not finish; the second gets "z", returns, and leaves the screen blank.
  t.canvas.setSettableModes({});
  EXPECT_FALSE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  EXPECT_EQ(t.row(12), At(8, "The run cannot be drawn on this display. Press any key."));
  t.keyboard.key("z");
  EXPECT_TRUE(t.run([&](Platform& p) { ShowRunDrawing(p, plot); }));
  EXPECT_EQ(t.screen.dump(), Screen().dump());
}

}  // namespace
}  // namespace sextavo
