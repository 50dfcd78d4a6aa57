#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sextavo {

// Body numbers: 1-190 catalogue stars, 191 Mercury, 192 Venus, 193 Mars,
// 194 Jupiter, 195 Saturn, 196 Moon, 197 a body typed from a printed almanac,
// 200 Sun; 0, 198 and 199 name no body.
using BodyNumber = std::int16_t;
inline constexpr BodyNumber kMercury = 191;
inline constexpr BodyNumber kVenus = 192;
inline constexpr BodyNumber kMars = 193;
inline constexpr BodyNumber kJupiter = 194;
inline constexpr BodyNumber kSaturn = 195;
inline constexpr BodyNumber kMoon = 196;
inline constexpr BodyNumber kExternalAlmanacBody = 197;
inline constexpr BodyNumber kStarUpdateSlot = 198;
inline constexpr BodyNumber kSun = 200;
inline constexpr int kBodySlots = 201;

// The almanac's result by body number, slots 0 to 200.
struct BodyTable {
  std::array<double, kBodySlots> shaDegrees{};          // sidereal hour angle, degrees, (0, 360]
  std::array<double, kBodySlots> declinationDegrees{};  // degrees, north positive
  std::array<std::int16_t, kBodySlots> catalogueNumber{};
  std::array<std::string, kBodySlots> name{};
};

// What the queries computed: the body table, the planet distances and the
// Sun and Moon scalars, each as the last query that computes it left it.
struct AlmanacResults {
  BodyTable bodies;
  // Geocentric distance, astronomical units, by body number - 190 (1 Mercury .. 5 Saturn).
  std::array<float, 6> planetDistanceAu{};
  // By body number - 190 likewise, from the same step (0 for a planet
  // without a place): the heliocentric distance r, astronomical units; the
  // phase angle Sun - planet - Earth, degrees; and the visual magnitude V
  // (PlanetMagnitude.h, Mallama and Hilton 2018).
  std::array<double, 6> planetHeliocentricDistanceAu{};
  std::array<double, 6> planetPhaseAngleDegrees{};
  std::array<double, 6> planetMagnitude{};
  float sunSemidiameterRadians = 0;
  float equationOfTimeMinutes = 0;  // of time
  float sunDistanceAu = 0;
  float moonSemidiameterDegrees = 0;
  float moonHorizontalParallaxDegrees = 0;
  float moonIlluminatedPercent = 0;    // whole percent, 0 to 100
  float moonSunElongationRadians = 0;  // Moon's longitude minus the Sun's
  double centuriesFromJ2000 = 0;       // Julian centuries of TT from JD 2451545.0
  double deltaTSeconds = 0;            // TT - UT of the last query, seconds (DeltaT.h)
  // True when Jupiter (194) and Saturn (195) hold positions from the planet
  // file of the last full query's year; false before any full query and when
  // that file was missing, short or malformed.
  bool outerPlanetsAvailable = false;
};

}  // namespace sextavo
