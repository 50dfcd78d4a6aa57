#pragma once

#include <cstdint>

#include "starup/Almanac.h"

namespace sextavo {

// What the navigator typed about one observation.
struct Observation {
  double sextantAltitudeDegrees = 0;         // degrees, corrected for index error
  std::int16_t airTemperatureCelsius = 10;   // degrees Celsius
  std::int16_t airPressureMillibars = 1010;  // millibars
  float heightOfEyeFeet = 8;                 // feet
  bool upperLimb = false;
  BodyNumber body = 0;
};

// Observed altitude, degrees, from the sextant altitude: dip of the horizon
// (0.97' per square root of a foot of height of eye), refraction (with
// temperature and pressure below 15 degrees), and for the Moon (196) and the
// Sun (200) semidiameter by limb and parallax in altitude; Venus and Mars get
// their parallax from the planet distance. Stars, the other planets and typed
// almanac data (197) get dip and refraction only. The body numbers 198 and
// 199, which name no body, take the Sun's corrections. The semidiameters,
// parallaxes and distances come from the almanac's last query.
double ObservedAltitude(const Observation& observation, const Almanac& almanac);

// Refraction in arcminutes for the sextant altitude in degrees (Bennett 1982;
// the formulas and their accuracy are given with the definition).
double Refraction(double sextantAltitude, std::int16_t airTemperature, std::int16_t airPressure);

}  // namespace sextavo
