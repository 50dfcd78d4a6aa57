#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "starup/PlanetFile.h"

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
  std::array<double, kBodySlots> sha{};          // sidereal hour angle, degrees, (0, 360]
  std::array<double, kBodySlots> declination{};  // degrees, north positive
  std::array<std::int16_t, kBodySlots> catalogueNumber{};
  std::array<std::string, kBodySlots> name{};
};

// The apparent direction of a catalogue star as its last update left it: the
// unit vector referred to the true equator and equinox of date (x toward the
// equinox, z toward the pole), with the SHA and declination (degrees) the
// update gave it. A reader that turns many stars into altitudes and azimuths
// uses the vector instead of the sines and cosines of the table's angles,
// where the table still holds those same angles.
struct StarDirection {
  double x = 0, y = 0, z = 0;
  double sha = 0, declination = 0;
};

// Everything one run of the program keeps of the almanac: the body table, the
// planet distances and the Sun and Moon scalars, plus where its files are and
// what the last query found wrong with them (the almanac itself writes nothing
// on the screen; the sight screens word these reports).
struct Almanac {
  BodyTable bodies;
  // Geocentric distance, astronomical units, by body number - 190 (1 Mercury .. 5 Saturn).
  std::array<float, 6> planetDistance{};
  float sunSemidiameter = 0;         // radians
  float equationOfTime = 0;          // minutes of time
  float sunDistance = 0;             // astronomical units
  float moonSemidiameter = 0;        // degrees
  float moonHorizontalParallax = 0;  // degrees
  float moonIlluminatedPercent = 0;  // whole percent, 0 to 100
  float moonSunElongation = 0;       // radians, Moon's longitude minus the Sun's
  double centuriesFromJ2000 = 0;     // Julian centuries from JD 2451545.0, UT scale

  // Planet files are read from the working directory first, then from the data
  // directory; the star cache "Star.fle" is written in the working directory.
  std::filesystem::path workingDirectory{"."};
  std::filesystem::path dataDirectory;

  // True when Jupiter (194) and Saturn (195) hold positions from the planet
  // file of the last full query's year; false before any full query and when
  // that file was missing, short or malformed.
  bool outerPlanetsAvailable = false;
  // One plain line saying what was wrong with the planet file of the last full
  // query ("" when it was read).
  std::string planetFileProblem;
  // One plain line saying why the star cache could not be written by the last
  // update ("" when it was written or no update was due).
  std::string starCacheProblem;
  PlanetFileMemo planetFileMemo;
  // By body number, slots 1 to 190.
  std::array<StarDirection, kBodySlots> starDirections{};
};

// The single call into the almanac. Fills almanac for the instant julianDay
// (Julian date, UT scale); year is the four-digit calendar year of that date
// and chooses the planet file. eventPass = 1: only the Sun's and the Moon's SHA
// and declination, nothing that depends on distance, no planets and no stars.
// sunAndMoonOnly = 1: the Sun and the Moon in full, no planets and no stars.
// almanacPrepared other than 1: the tables are zero-filled first; the query
// sets it to 1. Any value other than 1 in the flags counts as off.
void AlmanacQuery(double& julianDay, std::int16_t& year, std::int16_t& eventPass,
                  std::int16_t& sunAndMoonOnly, std::int16_t& almanacPrepared, Almanac& almanac);

}  // namespace sextavo
