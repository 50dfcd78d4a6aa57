#include "plotting/WorldRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sextavo {
namespace {

// Ends of a line farther than this from the raster (pixels) are first
// brought in along the line, so that pixel numbers stay exact in a double and
// fit a 64-bit integer.
constexpr double kPixelReach = 268435456.0;  // 2^28

std::int64_t Nearest(double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); }

// Liang-Barsky: shortens the segment (x1, y1)-(x2, y2) to the box
// [lo, hiX] x [lo, hiY]; false when nothing of it is inside. An end that is
// moved lands exactly on the edge that cut it, and only its other coordinate
// is interpolated, so that an end a long way out along one axis costs no
// precision on the other.
bool ClipToBox(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  struct Cut {
    double t;
    int edge;  // 0 none, 1 x = lo, 2 x = hiX, 3 y = lo, 4 y = hiY
  };
  Cut enter{0, 0};
  Cut leave{1, 0};
  auto edge = [&](double p, double q, int which) {
    if (p == 0) return q >= 0;
    double t = q / p;
    if (p < 0) {
      if (t > leave.t) return false;
      if (t > enter.t) enter = {t, which};
    } else {
      if (t < enter.t) return false;
      if (t < leave.t) leave = {t, which};
    }
    return true;
  };
  if (!edge(-dx, x1 - lo, 1) || !edge(dx, hiX - x1, 2) || !edge(-dy, y1 - lo, 3) ||
      !edge(dy, hiY - y1, 4)) {
    return false;
  }
  const double ox = x1;
  const double oy = y1;
  auto place = [&](const Cut& cut, double& x, double& y) {
    if (cut.edge == 0) return;
    x = cut.edge == 1 ? lo : cut.edge == 2 ? hiX : ox + cut.t * dx;
    y = cut.edge == 3 ? lo : cut.edge == 4 ? hiY : oy + cut.t * dy;
  };
  place(leave, x2, y2);
  place(enter, x1, y1);
  return true;
}

bool MaskDraws(LineMask mask, std::int64_t step) {
  return (mask >> (15 - static_cast<int>(step % 16))) & 1;
}

}  // namespace

WorldRaster::WorldRaster(int width, int height, WorldWindow window) : window_(window) {
  raster_.width = width;
  raster_.height = height;
  raster_.pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

void WorldRaster::clear() { std::fill(raster_.pixels.begin(), raster_.pixels.end(), 0); }

double WorldRaster::column(double x) const {
  return (x - window_.left) * (raster_.width - 1) / (window_.right - window_.left);
}

double WorldRaster::row(double y) const {
  return (window_.top - y) * (raster_.height - 1) / (window_.top - window_.bottom);
}

std::int64_t WorldRaster::pixelColumn(double x) const {
  const double c = column(x);
  if (std::isnan(c) || c < -kPixelReach) return -1;
  if (c > kPixelReach) return raster_.width;
  return std::clamp<std::int64_t>(Nearest(c), -1, raster_.width);
}

void WorldRaster::plot(std::int64_t column, std::int64_t row) {
  if (column < 0 || row < 0 || column >= raster_.width || row >= raster_.height) return;
  raster_.pixels[static_cast<std::size_t>(row) * raster_.width + column] = colour_;
}

void WorldRaster::point(double x, double y) {
  double c = column(x);
  double r = row(y);
  if (!std::isfinite(c) || !std::isfinite(r)) return;
  if (std::fabs(c) > kPixelReach || std::fabs(r) > kPixelReach) return;
  plot(Nearest(c), Nearest(r));
}

void WorldRaster::line(double x1, double y1, double x2, double y2, LineMask mask) {
  double c1 = column(x1);
  double r1 = row(y1);
  double c2 = column(x2);
  double r2 = row(y2);
  if (!std::isfinite(c1) || !std::isfinite(r1) || !std::isfinite(c2) || !std::isfinite(r2)) {
    return;
  }
  if (!ClipToBox(c1, r1, c2, r2, -kPixelReach, raster_.width + kPixelReach,
                 raster_.height + kPixelReach)) {
    return;
  }
  // Step along the longer axis one pixel at a time, and only over the part
  // of it that lies on the raster; each pixel is the one nearest to the line
  // there. The step count from the first end keeps the pattern in place
  // however much of the line is cut off.
  const bool alongColumns = std::fabs(c2 - c1) >= std::fabs(r2 - r1);
  const double major1 = alongColumns ? c1 : r1;
  const double major2 = alongColumns ? c2 : r2;
  const double minor1 = alongColumns ? r1 : c1;
  const double minor2 = alongColumns ? r2 : c2;
  const std::int64_t first = Nearest(major1);
  const std::int64_t last = Nearest(major2);
  if (first == last) {
    if (MaskDraws(mask, 0)) {
      std::int64_t minor = Nearest((minor1 + minor2) / 2);
      alongColumns ? plot(first, minor) : plot(minor, first);
    }
    return;
  }
  const double slope = (minor2 - minor1) / (major2 - major1);
  const std::int64_t size = alongColumns ? raster_.width : raster_.height;
  const std::int64_t from = std::max<std::int64_t>(std::min(first, last), 0);
  const std::int64_t to = std::min<std::int64_t>(std::max(first, last), size - 1);
  for (std::int64_t m = from; m <= to; ++m) {
    if (!MaskDraws(mask, std::llabs(m - first))) continue;
    const std::int64_t minor = Nearest(minor1 + (static_cast<double>(m) - major1) * slope);
    alongColumns ? plot(m, minor) : plot(minor, m);
  }
}

void WorldRaster::rectangle(double x1, double y1, double x2, double y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
}

}  // namespace sextavo
