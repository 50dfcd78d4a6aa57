#include "starup/Planets.h"

#include <cmath>
#include <string>

#include "core/Angles.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/InnerPlanets.h"
#include "starup/PlanetMagnitude.h"
#include "starup/QueryContextSetup.h"

namespace sextavo {

namespace {

struct PlanetSlot {
  BodyNumber body;
  std::int16_t catalogueNumber;
  const char* name;
};
// How far from its epoch a planet file's polynomials are taken to reach, days.
constexpr double kPlanetFileReachDays = 2000;

constexpr PlanetSlot kPlanetSlots[] = {{kMercury, 2001, "MERCURY"},
                                       {kVenus, 2002, "VENUS"},
                                       {kMars, 2003, "MARS"},
                                       {kJupiter, 2004, "JUPITER"},
                                       {kSaturn, 2005, "SATURN"}};

// Where a planet's heliocentric place can lie: its distance from the Sun
// between perihelion and aphelion and its latitude within the inclination of
// its orbit, each with a margin for the polynomials' fit and the changes of
// the orbit over the millennia of the series. A place outside comes from
// numbers that are no planet's.
struct OrbitBounds {
  double nearestAu;
  double farthestAu;
  double largestLatitudeRadians;
};
// Jupiter: 4.95 to 5.46 au, inclination 1.3 degrees.
constexpr OrbitBounds kJupiterOrbit = {4.90, 5.51, 0.030};
// Saturn: 9.0 to 10.1 au, inclination 2.5 degrees.
constexpr OrbitBounds kSaturnOrbit = {8.90, 10.20, 0.050};

bool OnItsOrbit(const HeliocentricPlace& place, const OrbitBounds& orbit) {
  return place.radiusAu >= orbit.nearestAu && place.radiusAu <= orbit.farthestAu &&
         std::fabs(place.latitudeRadians) <= orbit.largestLatitudeRadians;
}

// A planet's place as the body table holds it, with what its magnitude needs.
struct GeocentricPlace {
  double shaDegrees = 0;  // (0, 360], true equator and equinox of date
  double declinationDegrees = 0;
  double distanceAu = 0;
  double heliocentricDistanceAu = 0;  // r
  double phaseAngleDegrees = 0;       // Sun - planet - Earth
  // Saturnicentric latitudes of the Earth and of the Sun above the plane of
  // Saturn's rings (Saturn only).
  double earthRingLatitudeDegrees = 0, sunRingLatitudeDegrees = 0;
};

// The speed of light, astronomical units per day (IAU 2012: 299792.458 km/s,
// 149597870.7 km).
constexpr double kLightAuPerDay = 173.1446326846693;

// Given a planet's heliocentric place of date with its rates and, from the
// same query, the Sun's geometric longitude (rad, mean equinox of date), the
// Earth-Sun distance R (au) and their rates, the nutation in longitude and the
// true obliquity, returns the planet's apparent SHA and declination, its
// geocentric and heliocentric distances, its phase angle and the ring
// latitudes of Saturn (worked out for every planet, used for Saturn alone).
// The apparent direction is that of the planet at t - tau seen from the Earth
// at t - tau, tau the light time: that allows for the light time and the
// annual aberration together (to first order in the velocities, the planetary
// aberration), each place carried back along its velocity.
GeocentricPlace GeocentricPlaceOf(const HeliocentricPlace& planet, const QueryContext& context) {
  const double R = context.sunDistanceAu;
  const double sunLongitude = context.sunGeometricLongitudeRadians;
  const double L = planet.longitudeRadians, B = planet.latitudeRadians, r = planet.radiusAu;
  const double cosL = std::cos(L), sinL = std::sin(L), cosB = std::cos(B), sinB = std::sin(B);
  const double cosS = std::cos(sunLongitude), sinS = std::sin(sunLongitude);
  // Geocentric ecliptic rectangular coordinates, au: the planet from the Sun
  // plus the Sun from the Earth.
  const double X = R * cosS + r * cosB * cosL;
  const double Y = R * sinS + r * cosB * sinL;
  const double Z = r * sinB;
  // Their rates, au per day.
  const double rL = r * planet.longitudeRateRadiansPerDay,
               rB = r * planet.latitudeRateRadiansPerDay;
  const double Rs = R * context.sunLongitudeRateRadiansPerDay;
  const double dX = context.sunDistanceRateAuPerDay * cosS - Rs * sinS +
                    planet.radiusRateAuPerDay * cosB * cosL - rL * cosB * sinL - rB * sinB * cosL;
  const double dY = context.sunDistanceRateAuPerDay * sinS + Rs * cosS +
                    planet.radiusRateAuPerDay * cosB * sinL + rL * cosB * cosL - rB * sinB * sinL;
  const double dZ = planet.radiusRateAuPerDay * sinB + rB * cosB;
  const double tau = std::sqrt(X * X + Y * Y + Z * Z) / kLightAuPerDay;
  const double x = X - tau * dX, y = Y - tau * dY, z = Z - tau * dZ;
  const double lambda = FullCircleArcTan(y, x) + context.deltaPsiRadians;
  double beta = FullCircleArcTan(z, std::sqrt(x * x + y * y));
  if (beta > kPi) beta -= kTwoPi;  // south of the ecliptic
  const EquatorialPlace place =
      EclipticToEquatorial(lambda, beta, context.sinTrueObliquity, context.cosTrueObliquity);
  GeocentricPlace result;
  result.shaDegrees = ShaFromRightAscension(place.rightAscensionRadians);
  result.declinationDegrees = Degrees(place.declinationRadians);
  result.distanceAu =
      std::sqrt(R * R + r * r - 2 * R * r * std::cos(B) * std::cos(L - sunLongitude - kPi));
  result.heliocentricDistanceAu = r;
  // The triangle Sun - planet - Earth with sides r, Delta and R.
  const double Delta = result.distanceAu;
  result.phaseAngleDegrees = Degrees(ArcCos((r * r + Delta * Delta - R * R) / (2 * r * Delta)));
  // The ring latitudes from the geometric directions, mean ecliptic of date.
  result.earthRingLatitudeDegrees = SaturnRingLatitude(
      FullCircleArcTan(Y, X), std::atan2(Z, std::sqrt(X * X + Y * Y)), context.T);
  result.sunRingLatitudeDegrees = SaturnRingLatitude(L, B, context.T);
  return result;
}

void StorePlace(const GeocentricPlace& place, BodyNumber body, AlmanacResults& results) {
  results.bodies.shaDegrees[body] = place.shaDegrees;
  results.bodies.declinationDegrees[body] = place.declinationDegrees;
  const int k = body - 190;
  results.planetDistanceAu[k] = static_cast<float>(place.distanceAu);
  results.planetHeliocentricDistanceAu[k] = place.heliocentricDistanceAu;
  results.planetPhaseAngleDegrees[k] = place.phaseAngleDegrees;
  // No place, no magnitude.
  results.planetMagnitude[k] =
      place.distanceAu > 0
          ? PlanetMagnitude(
                body, place.heliocentricDistanceAu, place.distanceAu, place.phaseAngleDegrees,
                SaturnRingTilt(place.earthRingLatitudeDegrees, place.sunRingLatitudeDegrees))
          : 0;
}

bool IsFinite(const GeocentricPlace& place) {
  return std::isfinite(place.shaDegrees) && std::isfinite(place.declinationDegrees) &&
         std::isfinite(place.distanceAu);
}

void NameSlot(const PlanetSlot& slot, BodyTable& bodies) {
  bodies.catalogueNumber[slot.body] = slot.catalogueNumber;
  bodies.name[slot.body] = slot.name;
}

}  // namespace

FileResult<> ComputePlanets(const QueryContext& context, std::int16_t year,
                            const FileResult<PlanetFileCoefficients>& outer,
                            AlmanacResults& results) {
  FileResult<> report;
  if (!outer) report = outer.problem();

  const double U = context.U;
  const HeliocentricPlace inner[] = {MercuryHeliocentric(kMercurySeries, U),
                                     VenusHeliocentric(kVenusSeries, U),
                                     MarsHeliocentric(kMarsSeries, U)};
  for (int k = 0; k < 3; ++k) {
    NameSlot(kPlanetSlots[k], results.bodies);
    StorePlace(GeocentricPlaceOf(inner[k], context), kPlanetSlots[k].body, results);
  }

  NameSlot(kPlanetSlots[3], results.bodies);
  NameSlot(kPlanetSlots[4], results.bodies);
  GeocentricPlace jupiter, saturn;
  if (outer) {
    const PlanetFileCoefficients& coefficients = outer.value();
    // The polynomials run in units of 2000 days of dynamical time from the
    // file's epoch.
    const double days = context.dynamicalJulianDay - coefficients.epochJulianDay;
    HeliocentricPlace heliocentric = EvaluatePlanetPolynomials(coefficients.jupiter, days / 2000);
    const bool jupiterOnItsOrbit = OnItsOrbit(heliocentric, kJupiterOrbit);
    jupiter = GeocentricPlaceOf(heliocentric, context);
    heliocentric = EvaluatePlanetPolynomials(coefficients.saturn, days / 2000);
    const bool saturnOnItsOrbit = OnItsOrbit(heliocentric, kSaturnOrbit);
    saturn = GeocentricPlaceOf(heliocentric, context);
    // A degree-6 polynomial serves a few years about its epoch; a file whose
    // epoch lies further from the date was made for other years.
    const std::string planetFile =
        PlanetsNotAvailableText(year) + "planet file " + PlanetFileName(year);
    if (std::abs(days) > kPlanetFileReachDays) {
      report = Failed(FileFault::kDamaged, planetFile + " is for other years");
    } else if (!IsFinite(jupiter) || !IsFinite(saturn)) {
      report = Failed(FileFault::kDamaged, planetFile + " gives no place");
    } else if (!jupiterOnItsOrbit || !saturnOnItsOrbit) {
      report = Failed(FileFault::kDamaged, planetFile + " gives " +
                                               (jupiterOnItsOrbit ? "Saturn" : "Jupiter") +
                                               " a place off its orbit");
    }
  }
  results.outerPlanetsAvailable = report.ok();
  if (!results.outerPlanetsAvailable) {
    // No place at all: an SHA of 0 lies outside (0, 360] and a distance of 0
    // is no planet's, so neither can pass for a computed value.
    jupiter = saturn = GeocentricPlace{};
  }
  StorePlace(jupiter, kJupiter, results);
  StorePlace(saturn, kSaturn, results);
  return report;
}

}  // namespace sextavo
