#pragma once

#include <cstdint>

#include "planner/TwilightPlan.h"
#include "platform/Canvas.h"
#include "platform/Screen.h"
#include "plotting/SheetLayout.h"

namespace sextavo {

// The sky at the sight time as a radar view, drawn on the plotting sheet's
// surface: the zenith at the centre, the horizon the outer circle, the
// altitudes 15 and 70 degrees dotted circles, north up and east to the
// right, ticks on the horizon every 30 degrees of azimuth. A body is drawn
// at a distance from the centre proportional to its zenith distance.

// The title of its window, where the display has windows.
inline constexpr const char* kSkyWindowTitle = "Sextavo twilight sky";

// Where the sky lies on the raster of a mode: the zenith's pixel and the
// horizon's radius across and down, pixels (the 640 x 200 mode's pixels are
// twice as tall as they are wide, so its circle is half as many pixels
// high as wide).
struct SkyGeometry {
  int centreColumn = 0;
  int centreRow = 0;
  double radiusAcross = 0;
  double radiusDown = 0;
};
SkyGeometry SkyGeometryFor(CanvasMode mode);

// The pixel (column from the left, row from the top, before rounding) of a
// point of the sky at altitude and azimuth (degrees).
struct SkyPixel {
  double column = 0;
  double row = 0;
};
SkyPixel SkyPixelOf(const SkyGeometry& sky, double altitude, double azimuth);

// The colours of the 16-colour mode; the two-colour mode shows all as its
// foreground.
namespace sky_colour {
inline constexpr std::uint8_t kCircles = 7;  // light grey: circles and ticks
inline constexpr std::uint8_t kStar = 15;    // white
inline constexpr std::uint8_t kPlanet = 14;  // yellow
inline constexpr std::uint8_t kMoon = 11;    // light cyan
}  // namespace sky_colour

// The radius of a body's dot across, pixels: larger for brighter bodies,
// from 1 (tall mode) or 0 (flat mode, one Braille dot) for magnitude 2.5;
// down it is the geometry's share of that. The Moon is a ring of its own.
int DotRadiusAcross(CanvasMode mode, double magnitude);

// The length of the azimuth ticks, pixels across, inward from the horizon.
double TickLengthAcross(CanvasMode mode);

// Given the layout of the mode that was set, the plan (with a sight time)
// and the text grid of the mode, returns the raster of the sky with its text
// written over it: the cardinal points, the twilight and the sight time,
// the legend and the names of the bodies of the best three and four beside
// their dots, each followed by the sets it is in: "VEGA (3)", "SPICA (3,4)",
// "RIGEL (4)". The closing rows and the row above them ("<S> to save") are
// left to the showing.
Raster DrawSky(const SheetLayout& layout, const TwilightPlan& plan, Screen& text);

}  // namespace sextavo
