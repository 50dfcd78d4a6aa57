#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/FileResult.h"
#include "sightmath/PersonalError.h"

namespace sextavo {

// The true error of one kind of sight in a simulated log: its bias and
// sigma, arcminutes (positive bias: the sights read high).
struct SimulatedError {
  double biasArcmin = 0;
  double sigmaArcmin = 1;
};

// What a simulated sight log holds: series of one to six sights of every
// kind of body (the Sun's two limbs, the Moon, planets, stars) over the
// years from 2000, a tenth of them runs of five readings (now and then one
// dropped), with the ship's true position known for knownShare of the
// series; each sight's Ho is the altitude at the true position, worked
// from its own GHA and declination, plus its kind's error, and its
// intercept and azimuth are worked from a DR a few miles off. Every series
// of two sights or more has its best fix near the true position.
struct SightLogSimulation {
  int sights = 10000;
  std::uint64_t seed = 1;
  double knownShare = 0.6;
  std::array<SimulatedError, kSightKinds> errors = {
      {{0.8, 0.6}, {-0.3, 0.9}, {0.0, 1.5}, {0.4, 1.0}, {-0.2, 1.2}}};
};

// Adds the simulated sights (in one transaction) to the log at path, made
// when missing. Answers how many fixes were added with them.
FileResult<int> WriteSimulatedSightLog(const std::filesystem::path& path,
                                       const SightLogSimulation& simulation);

}  // namespace sextavo
