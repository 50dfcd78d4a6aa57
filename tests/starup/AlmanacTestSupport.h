#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../ScriptedConsole.h"
#include "../TestFiles.h"
#include "starup/Almanac.h"

namespace sextavo::testing {

// An almanac whose working directory is a fresh folder of its own (removed
// when the test ends) and whose data directory is the source tree's data/.
class AlmanacInScratchDirectory {
 public:
  AlmanacInScratchDirectory() {
    almanac.files.workingDirectory = scratch_.path();
    almanac.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  }

  const std::filesystem::path& directory() const { return scratch_.path(); }

  // One query as the sight steps make it; the flags are 1 (on) or 0 (off).
  void query(double julianDay, std::int16_t year, std::int16_t eventPass = 0,
             std::int16_t sunAndMoonOnly = 0) {
    AlmanacQuery(julianDay, year, eventPass, sunAndMoonOnly, prepared_, almanac);
  }

  Almanac almanac;

 private:
  ScratchDirectory scratch_;
  std::int16_t prepared_ = 0;
};

// a - b for two angles in degrees, brought into [-180, 180), in arcminutes.
inline double AngleDifferenceArcmin(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d >= 180) d -= 360;
  if (d < -180) d += 360;
  return d * 60;
}

}  // namespace sextavo::testing
