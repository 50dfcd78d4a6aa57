/*
 * Draws voyages at random and writes them to a sight log as series of sights with their fixes. A
 * single seeded generator feeds every draw, so adding or moving a draw changes everything made
 * after it for a given seed. Each pass of the outer loop makes one series: the ship's true
 * position is carried forward, a body is placed in its sky, and the altitude there plus a drawn
 * error becomes Ho, while intercept and azimuth come from a nearby DR. The date, log reading and
 * true position run on from one series to the next.
 */
#include "SimulatedSightLog.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/Angles.h"
#include "sightlog/SightLog.h"
#include "sightmath/ComputedAltitude.h"

namespace sextavo {

namespace {

constexpr double kFirstJulianDay = 2451545.0;  // 2000-01-01 12h UT
constexpr double kMilesPerDegree = 60;

// A body of the kind, with its limb, name and a declination range.
struct SimulatedBody {
  BodyNumber number = 0;
  std::optional<bool> upperLimb;
  const char* name = "";
  double largestDeclination = 0;
};

// The caller scales its declination draw by largestDeclination, so the last value is a limit on
// both sides of the equator.
SimulatedBody BodyOf(SightKind kind, std::mt19937_64& random) {
  static constexpr const char* kPlanets[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
  switch (kind) {
    case SightKind::kSunLowerLimb:
      return {kSun, false, "Sun", 23.4};
    case SightKind::kSunUpperLimb:
      return {kSun, true, "Sun", 23.4};
    case SightKind::kMoon:
      return {kMoon, std::uniform_int_distribution<int>(0, 1)(random) == 1, "Moon", 28.5};
    case SightKind::kPlanet: {
      const int planet = std::uniform_int_distribution<int>(0, 4)(random);
      // The planets' body numbers must run on from kMercury in the order of kPlanets, or name and
      // number disagree.
      return {static_cast<BodyNumber>(kMercury + planet), std::nullopt, kPlanets[planet], 27};
    }
    case SightKind::kStar:
      return {static_cast<BodyNumber>(std::uniform_int_distribution<int>(1, 190)(random)),
              std::nullopt, "Star", 70};
  }
  return {};
}

// A position moved by distance (nm) on course (degrees true), plane sailing.
Position Moved(const Position& from, double distanceNm, double courseDeg) {
  Position to;
  to.latitudeDegrees =
      from.latitudeDegrees + distanceNm * std::cos(Radians(courseDeg)) / kMilesPerDegree;
  // Longitude counts positive to the west, so an easterly course lowers it. The cosine of the new
  // latitude widens the step: at 60 degrees, 30 miles east is 30 / (60 * 0.5) = 1 degree.
  to.longitudeDegrees =
      from.longitudeDegrees - distanceNm * std::sin(Radians(courseDeg)) /
                                  (kMilesPerDegree * std::cos(Radians(to.latitudeDegrees)));
  return to;
}

}  // namespace

FileResult<int> WriteSimulatedSightLog(const std::filesystem::path& path,
                                       const SightLogSimulation& simulation) {
  FileResult<SightLog> opened = SightLog::Open(path);
  if (!opened) return opened.problem();
  SightLog& log = opened.value();
  std::mt19937_64 random(simulation.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> normal(0, 1);
  // Weights in percent. The index drawn is cast to SightKind and also picks the entry of
  // simulation.errors, so all three must keep one order.
  std::discrete_distribution<int> kindOf({30, 10, 10, 15, 35});
  int fixes = 0;
  FileResult<> written = log.inOneTransaction([&]() -> FileResult<> {
    int made = 0;
    double julianDay = kFirstJulianDay;
    float logReading = 100;
    Position truth{unit(random) * 100 - 50, unit(random) * 360 - 180};
    while (made < simulation.sights) {
      // The last series is cut short to land on the exact number of sights; if one sight is left,
      // it gets no fix.
      const int count =
          std::min(std::uniform_int_distribution<int>(1, 6)(random), simulation.sights - made);
      const bool known = unit(random) < simulation.knownShare;
      const double course = unit(random) * 360;
      const double speed = 2 + unit(random) * 8;
      std::vector<SightRecord> series;
      for (int k = 1; k <= count; ++k, ++made) {
        const double hours = k == 1 ? 0 : 0.5 + unit(random) * 3;
        julianDay += hours / 24;
        truth = Moved(truth, speed * hours, course);
        // Keeps the cosine that Moved divides by well above zero.
        truth.latitudeDegrees = std::clamp(truth.latitudeDegrees, -70.0, 70.0);
        logReading += static_cast<float>(speed * hours);
        const Position dr = Moved(truth, unit(random) * 6, unit(random) * 360);
        const SightKind kind = static_cast<SightKind>(kindOf(random));
        const SimulatedBody body = BodyOf(kind, random);
        // A place of the body that stands between 3 and 85 degrees high.
        double gha = 0, declination = 0;
        AltitudeAzimuth atTruth;
        do {
          gha = unit(random) * 360;
          declination = (unit(random) * 2 - 1) * body.largestDeclination;
          atTruth = ComputeAltitudeAzimuth(truth.latitudeDegrees, truth.longitudeDegrees, gha,
                                           declination);
        } while (atTruth.altitudeDegrees < 3 || atTruth.altitudeDegrees > 85);
        const SimulatedError& e = simulation.errors[static_cast<int>(kind)];
        // Arcminutes, positive when the sight reads high: bias 0.8 and sigma 0.6 with a draw of 1
        // give 1.4, so Ho stands 1.4 / 60 degree above the true altitude.
        const double error = e.biasArcmin + e.sigmaArcmin * normal(random);
        const double ho = atTruth.altitudeDegrees + error / 60;
        const AltitudeAzimuth atDr =
            ComputeAltitudeAzimuth(dr.latitudeDegrees, dr.longitudeDegrees, gha, declination);

        LoggedSight s;
        s.sightNumber = k;
        s.method = unit(random) < 0.1 ? SightMethod::kRunOfSights : SightMethod::kBuiltInAlmanac;
        // The intercept is computed minus observed, in miles: 40.00 at the DR against an Ho of
        // 40.05 gives -3, towards the body.
        s.record = {logReading,
                    dr.latitudeDegrees,
                    dr.longitudeDegrees,
                    julianDay,
                    body.number,
                    static_cast<float>((atDr.altitudeDegrees - ho) * 60),
                    static_cast<float>(atDr.azimuthDegrees)};
        s.bodyName = body.name;
        s.upperLimb = body.upperLimb;
        s.heightOfEyeFeet = static_cast<float>(std::round(6 + unit(random) * 14));
        if (s.method == SightMethod::kRunOfSights) {
          // Julian days begin at noon, so half a day is added to get hours from 0h UT: a fraction
          // of .25 gives 18h, and the first reading falls at 17.96.
          const double first = std::fmod(julianDay + 0.5, 1.0) * 24 - 0.04;
          const int dropped = unit(random) < 0.3 ? 2 : -1;
          for (int r = 0; r < 5; ++r) {
            // Readings a minute apart rise evenly about Ho, and only the middle one can be
            // dropped, so the mean of those kept is still Ho. The dropped one stands 3 arcminutes
            // high.
            s.readings.push_back(
                {first + r / 60.0, ho + (r - 2) * 0.002 + (r == dropped ? 0.05 : 0), r == dropped});
          }
        } else {
          s.sextantDegrees = ho + 0.05;
        }
        if (ho <= 15) {
          s.airTemperatureCelsius = static_cast<std::int16_t>(std::round(unit(random) * 30 - 5));
          s.airPressureMillibars = static_cast<std::int16_t>(std::round(995 + unit(random) * 35));
        }
        s.observedAltitudeDegrees = ho;
        s.computedAltitudeDegrees = atDr.altitudeDegrees;
        s.ghaDegrees = gha;
        s.declinationDegrees = declination;
        if (k > 1) {
          s.trueCourseDegrees = std::round(course);
          s.speedKnots = speed;
        }
        if (known) s.known = KnownPositionError{truth, error};
        // The series passed holds only the earlier sights; this one's record joins it after the
        // add.
        FileResult<std::int64_t> added = log.add(s, series);
        if (!added) return added.problem();
        series.push_back(s.record);
      }
      if (count >= 2) {
        LoggedFix fix;
        // The series identifier is not set here, so it is read back from the log through the last
        // sight, found by its number and record.
        FileResult<std::optional<std::int64_t>> last = log.find(count, series.back());
        if (!last || !last.value()) return Failed(FileFault::kNotWritten, "a series was lost");
        FileResult<LoggedSight> lastSight = log.sight(*last.value());
        if (!lastSight) return lastSight.problem();
        fix.series = lastSight.value().series;
        fix.julianDay = julianDay;
        fix.position = Moved(truth, std::fabs(normal(random)), unit(random) * 360);
        // Brings a longitude carried past the 180th meridian back into range: 181.5 becomes
        // -178.5.
        fix.position.longitudeDegrees = std::remainder(fix.position.longitudeDegrees, 360.0);
        for (int k = 1; k <= count; ++k) fix.sightNumbers.push_back(k);
        if (known) fix.knownPosition = truth;
        FileResult<std::int64_t> added = log.addFix(fix);
        if (!added) return added.problem();
        if (fix.knownPosition) {
          FileResult<> set = log.setFixKnown(added.value(), fix.knownPosition);
          if (!set) return set;
        }
        ++fixes;
      }
      // Half a day to two and a half days pass between series, so 10,000 sights spread over
      // roughly 13 years. The ship stays where it was meanwhile.
      julianDay += 0.5 + unit(random) * 2;
    }
    return {};
  });
  if (!written) return written.problem();
  return fixes;
}

}  // namespace sextavo
