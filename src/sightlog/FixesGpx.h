#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sightlog/LoggedSight.h"

namespace sextavo {

// The fixes as a GPX 1.1 file for a chart plotter: one waypoint a fix, in
// the order given, at its latitude and longitude (GPX's longitude east
// positive, -180 to 180) with nine decimals, its UTC time (a fix of typed
// almanac data has none), the name "Fix" and its number, and what it was
// found from ("Best fix of sights 1-4, series 2"). creator names the
// program that wrote it.
std::string FixesGpx(std::span<const LoggedFix> fixes, std::string_view creator);

}  // namespace sextavo
