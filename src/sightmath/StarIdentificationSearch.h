#pragma once

#include <cstdint>
#include <vector>

#include "sightmath/ComputedAltitude.h"
#include "starup/Almanac.h"

namespace sextavo {

// Declination and sidereal hour angle that an observed body must have, from
// its observed altitude and an approximate azimuth, seen from the DR position
// at a known Greenwich hour angle of Aries. Degrees.
struct ImpliedPlace {
  double declinationDegrees = 0;    // north positive
  double meridianAngleDegrees = 0;  // west positive: the body's local hour angle, -180 to 180
  double shaDegrees = 0;            // 0 and up; below 360 for longitudes within 180
};

// observedAltitude: degrees, corrected as for a star (dip and refraction).
// approximateAzimuth: degrees true as typed (below 180 counts as east of the
// meridian, 180 and above as west; values above 360 are used as typed).
// latitude north positive, longitude west positive, ghaAries 0 to 360, all
// degrees.
ImpliedPlace ImpliedPlaceOfObservation(double observedAltitude, int approximateAzimuth,
                                       double latitude, double longitude, double ghaAries);

// How far a candidate may lie from the implied place, degrees.
inline constexpr double kDeclinationWindowDegrees = 5.0;
inline constexpr double kShaWindowDegrees = 10.0;

// The declination passes when it lies within kDeclinationWindowDegrees of the implied
// one, both ends included.
bool DeclinationInWindow(double declination, double impliedDeclination);

// The SHA passes when sha - impliedSha, measured on the circle into
// (-180, 180], is above -kShaWindowDegrees and at most +kShaWindowDegrees: a window across
// 0/360 takes bodies on both sides (implied 2 takes 355, implied 355 takes 3).
bool ShaInWindow(double sha, double impliedSha);

// True when the almanac's last query gave body a position: Jupiter and Saturn
// hold none in a year without their planet file; 0 and 197 to 199 never do.
bool BodyHasPlace(const AlmanacResults& results, int body);

// A body that fits the observation, with its computed altitude and azimuth
// from the DR position.
struct StarMatch {
  BodyNumber body = 0;
  AltitudeAzimuth place;
};

// The candidates (catalogue stars 1 to 190 and the planets 191 to 195 that hold
// a position; never the Moon or the Sun) whose declination and SHA both pass,
// in body-number order, unsorted and unlimited. The table is only read.
std::vector<StarMatch> MatchingBodies(const Almanac& almanac, const ImpliedPlace& implied,
                                      double latitude, double longitude, double ghaAries);

}  // namespace sextavo
