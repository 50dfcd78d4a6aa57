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
  double largestLatitude;  // radians
};
// Jupiter: 4.95 to 5.46 au, inclination 1.3 degrees.
constexpr OrbitBounds kJupiterOrbit = {4.90, 5.51, 0.030};
// Saturn: 9.0 to 10.1 au, inclination 2.5 degrees.
constexpr OrbitBounds kSaturnOrbit = {8.90, 10.20, 0.050};

bool OnItsOrbit(const HeliocentricPlace& place, const OrbitBounds& orbit) {
  return place.radius >= orbit.nearestAu && place.radius <= orbit.farthestAu &&
         std::fabs(place.latitude) <= orbit.largestLatitude;
}

// A planet's place as the body table holds it, with what its magnitude needs.
struct GeocentricPlace {
  double sha = 0;                   // degrees, (0, 360], true equator and equinox of date
  double declination = 0;           // degrees
  double distance = 0;              // astronomical units
  double heliocentricDistance = 0;  // r, astronomical units
  double phaseAngle = 0;            // Sun - planet - Earth, degrees
  // Saturnicentric latitudes of the Earth and of the Sun above the plane of
  // Saturn's rings, degrees (Saturn only).
  double earthRingLatitude = 0, sunRingLatitude = 0;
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
  const double R = context.sunDistance;
  const double sunLongitude = context.sunGeometricLongitude;
  const double L = planet.longitude, B = planet.latitude, r = planet.radius;
  const double cosL = std::cos(L), sinL = std::sin(L), cosB = std::cos(B), sinB = std::sin(B);
  const double cosS = std::cos(sunLongitude), sinS = std::sin(sunLongitude);
  // Geocentric ecliptic rectangular coordinates, au: the planet from the Sun
  // plus the Sun from the Earth.
  const double X = R * cosS + r * cosB * cosL;
  const double Y = R * sinS + r * cosB * sinL;
  const double Z = r * sinB;
  // Their rates, au per day.
  const double rL = r * planet.longitudeRate, rB = r * planet.latitudeRate;
  const double Rs = R * context.sunLongitudeRate;
  const double dX = context.sunDistanceRate * cosS - Rs * sinS + planet.radiusRate * cosB * cosL -
                    rL * cosB * sinL - rB * sinB * cosL;
  const double dY = context.sunDistanceRate * sinS + Rs * cosS + planet.radiusRate * cosB * sinL +
                    rL * cosB * cosL - rB * sinB * sinL;
  const double dZ = planet.radiusRate * sinB + rB * cosB;
  const double tau = std::sqrt(X * X + Y * Y + Z * Z) / kLightAuPerDay;
  const double x = X - tau * dX, y = Y - tau * dY, z = Z - tau * dZ;
  const double lambda = FullCircleArcTan(y, x) + context.deltaPsi;
  double beta = FullCircleArcTan(z, std::sqrt(x * x + y * y));
  if (beta > kPi) beta -= kTwoPi;  // south of the ecliptic
  const EquatorialPlace place =
      EclipticToEquatorial(lambda, beta, context.sinTrueObliquity, context.cosTrueObliquity);
  GeocentricPlace result;
  result.sha = ShaFromRightAscension(place.rightAscension);
  result.declination = Degrees(place.declination);
  result.distance =
      std::sqrt(R * R + r * r - 2 * R * r * std::cos(B) * std::cos(L - sunLongitude - kPi));
  result.heliocentricDistance = r;
  // The triangle Sun - planet - Earth with sides r, Delta and R.
  const double Delta = result.distance;
  result.phaseAngle = Degrees(ArcCos((r * r + Delta * Delta - R * R) / (2 * r * Delta)));
  // The ring latitudes from the geometric directions, mean ecliptic of date.
  result.earthRingLatitude = SaturnRingLatitude(FullCircleArcTan(Y, X),
                                                std::atan2(Z, std::sqrt(X * X + Y * Y)), context.T);
  result.sunRingLatitude = SaturnRingLatitude(L, B, context.T);
  return result;
}

void StorePlace(const GeocentricPlace& place, BodyNumber body, AlmanacResults& results) {
  results.bodies.sha[body] = place.sha;
  results.bodies.declination[body] = place.declination;
  const int k = body - 190;
  results.planetDistance[k] = static_cast<float>(place.distance);
  results.planetHeliocentricDistance[k] = place.heliocentricDistance;
  results.planetPhaseAngle[k] = place.phaseAngle;
  // No place, no magnitude.
  results.planetMagnitude[k] =
      place.distance > 0
          ? PlanetMagnitude(body, place.heliocentricDistance, place.distance, place.phaseAngle,
                            SaturnRingTilt(place.earthRingLatitude, place.sunRingLatitude))
          : 0;
}

bool IsFinite(const GeocentricPlace& place) {
  return std::isfinite(place.sha) && std::isfinite(place.declination) &&
         std::isfinite(place.distance);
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
    const double days = context.dynamicalJulianDay - coefficients.epoch;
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
