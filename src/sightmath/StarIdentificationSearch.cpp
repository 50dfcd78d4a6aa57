/*
 * Turns one observed altitude and a rough azimuth into the declination and SHA the body must have,
 * then lists the almanac bodies lying near that place. MatchingBodies takes the implied place as
 * an argument, so ImpliedPlaceOfObservation comes first, with the same DR and GHA of Aries. The
 * almanac's table must already be filled for the time of the sight.
 */
#include "sightmath/StarIdentificationSearch.h"

#include <cmath>

#include "core/Angles.h"

namespace sextavo {

namespace {
// Candidates are the catalogue stars and the five planets.
constexpr int kLastCandidate = kSaturn;
}  // namespace

ImpliedPlace ImpliedPlaceOfObservation(double observedAltitude, int approximateAzimuth,
                                       double latitude, double longitude, double ghaAries) {
  // The azimuth angle from the meridian, 0 to 180 either side.
  const double z = approximateAzimuth <= 180 ? approximateAzimuth : 360.0 - approximateAzimuth;
  const double phi = Radians(latitude);
  const double ho = Radians(observedAltitude);
  const double sinDelta =
      std::sin(phi) * std::sin(ho) + std::cos(phi) * std::cos(ho) * std::cos(Radians(z));
  const double delta = ArcSin(sinDelta);
  double t = 0;
  // At the pole of the sky cos(delta) would be a zero divisor, and every meridian angle fits, so t
  // stays 0.
  if (delta != kHalfPi) {
    const double cosT =
        (std::sin(ho) - std::sin(phi) * std::sin(delta)) / (std::cos(delta) * std::cos(phi));
    t = Degrees(ArcCos(cosT));
  }
  // A body east of the meridian has not yet passed it.
  if (approximateAzimuth < 180) t = -t;
  // GHA is t plus west longitude, and SHA is GHA less that of Aries: t -30, longitude 20 and Aries
  // 100 give -110, raised to 250.
  double sha = t - ghaAries + longitude;
  while (sha < 0) sha += 360;
  return {Degrees(delta), t, sha};
}

bool DeclinationInWindow(double declination, double impliedDeclination) {
  return impliedDeclination - kDeclinationWindowDegrees <= declination &&
         declination <= impliedDeclination + kDeclinationWindowDegrees;
}

bool ShaInWindow(double sha, double impliedSha) {
  // fmod keeps the sign of its dividend and stays within 360 of zero, so one turn either way is
  // enough: 355 - 2 = 353 becomes -7.
  double difference = std::fmod(sha - impliedSha, 360.0);
  if (difference > 180) difference -= 360;
  if (difference <= -180) difference += 360;
  return -kShaWindowDegrees < difference && difference <= kShaWindowDegrees;
}

bool BodyHasPlace(const AlmanacResults& results, int body) {
  if (body == kJupiter || body == kSaturn) return results.outerPlanetsAvailable;
  return (body >= 1 && body <= kMoon) || body == kSun;
}

std::vector<StarMatch> MatchingBodies(const Almanac& almanac, const ImpliedPlace& implied,
                                      double latitude, double longitude, double ghaAries) {
  std::vector<StarMatch> matches;
  const BodyTable& table = almanac.results.bodies;
  for (int n = 1; n <= kLastCandidate; ++n) {
    // Tested before the table is read, since without a place the entries of Jupiter and Saturn are
    // no position to compare.
    if (!BodyHasPlace(almanac.results, n)) continue;
    if (!DeclinationInWindow(table.declinationDegrees[n], implied.declinationDegrees)) continue;
    if (!ShaInWindow(table.shaDegrees[n], implied.shaDegrees)) continue;
    const double gha = Normalize360(table.shaDegrees[n] + ghaAries);
    matches.push_back(
        {static_cast<BodyNumber>(n),
         ComputeAltitudeAzimuth(latitude, longitude, gha, table.declinationDegrees[n])});
  }
  return matches;
}

}  // namespace sextavo
