#include "sights/SightSteps.h"

#include <cmath>
#include <string>

#include "core/Angles.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightmath/AltitudeCorrections.h"
#include "sightmath/ComputedAltitude.h"
#include "sights/SightSeries.h"
#include "starup/SiderealTime.h"

namespace sextavo {

std::string SextantReadingProblem(double degrees) {
  if (degrees == 0) return "         No default value for this entry!";
  // The refraction formula fails toward -4.4 degrees; no sextant reads below
  // the horizon.
  if (degrees < 0) return "         A sextant reading cannot be negative!";
  // No altitude passes the zenith: a body beyond it is measured from the
  // opposite horizon.
  if (degrees > kLargestSextantReading)
    return "         A sextant reading cannot be above 90 degrees!";
  return "";
}

void SextantStep(Navigator& n) {
  const std::int16_t choice = n.activityChoice;
  if (choice < activity::kExternalAlmanac || choice > activity::kStarIdentification) return;
  const bool noon = choice == activity::kNoonSights;
  if (noon && n.work.noonMode == 2) return;
  Screen& screen = n.screen;
  screen.endLine();
  for (;;) {
    WriteAt(screen, 20, "Sextant reading   (dd.mmss)");
    if (noon) WriteAt(screen, 47, " at transit");
    screen.tab(24);
    n.work.sextantAltitude = InputDms(n.platform, "(corrected for index error): ");
    const std::string problem = SextantReadingProblem(n.work.sextantAltitude);
    if (problem.empty()) break;
    LineAt(screen, 1, problem);
  }
  ConditionsStep(n, n.work.sextantAltitude);
  if (noon && n.work.currentBody == kSun) {
    LineAt(screen, 20, "Which Limb?...............(u/l): ");
    n.work.limb = WaitForKey(n.platform, {"u", "U", "l", "L"});
    screen.endLine();
  }
}

void ConditionsStep(Navigator& n, double lowestReading) {
  Screen& screen = n.screen;
  if (lowestReading < 5) LineAt(screen, 1, "         CAUTION! Altitude very low!");
  if (lowestReading <= 15) {
    screen.tab(20);
    auto t = static_cast<std::int16_t>(
        InputNumber(n.platform, "Temperature 10 Deg C ?..........:", NumberKind::kWhole));
    n.work.airTemperature = t == 0 ? std::int16_t{10} : t;
    screen.tab(20);
    auto p = static_cast<std::int16_t>(
        InputNumber(n.platform, "Barometer 1010 millibar ?.......:", NumberKind::kWhole));
    n.work.airPressure = p == 0 ? std::int16_t{1010} : p;
  }
  for (;;) {
    screen.tab(20);
    auto eye = static_cast<float>(
        InputNumber(n.platform, "Height of eye 8 ft ?...........: ", NumberKind::kSingle));
    if (eye >= 0) {
      n.work.heightOfEye = eye == 0 ? 8.0f : eye;
      break;
    }
    // The dip is the square root of the height: no eye is below the sea.
    LineAt(screen, 1, "         A height of eye cannot be negative!");
  }
}

void AltitudeCorrectionsStep(Navigator& n) {
  if (n.activityChoice == activity::kStarList) return;
  // A sight of the series is of the body of its slot.
  if (n.activity->registerStart == RegisterStart::kSeries) {
    n.work.currentBody = n.sights.current().bodyNumber;
  }
  Observation o;
  // The navigator's own error, when its correction was taken, is a
  // correction of the reading, as the index error is.
  o.sextantAltitude = n.work.sextantAltitude + n.work.appliedCorrectionArcmin() / 60;
  o.airTemperature = n.work.airTemperature;
  o.airPressure = n.work.airPressure;
  o.heightOfEye = n.work.heightOfEye;
  o.upperLimb = n.work.limb == "u" || n.work.limb == "U";
  o.body = n.work.currentBody;
  n.work.observedAltitude = ObservedAltitude(o, n.almanac);
}

void GhaAriesStep(Navigator& n) {
  n.work.ghaAries = GreenwichHourAngleOfAries(n.work.midnightJulianDay, n.work.utHours);
}

void ComputedAltitudeStep(Navigator& n) {
  const std::int16_t choice = n.activityChoice;
  if (choice == activity::kNoonSights) return;
  if (choice == activity::kExternalAlmanac || choice == activity::kSunMoonStar) {
    n.work.drLatitude = n.sights.current().drLatitude;
    n.work.drLongitude = n.sights.current().drLongitude;
  }
  const bool typed = choice == activity::kExternalAlmanac;
  const BodyNumber body = n.work.currentBody;
  double declination = typed ? n.work.typedDeclination : n.almanac.results.bodies.declination[body];
  n.work.latitudeRadians = Radians(n.work.drLatitude);
  double gha = typed ? n.work.typedSha + n.work.typedGhaAries
                     : n.almanac.results.bodies.sha[body] + n.work.ghaAries;
  AltitudeAzimuth aa =
      ComputeAltitudeAzimuth(n.work.drLatitude, n.work.drLongitude, Normalize360(gha), declination);
  n.work.computedAltitude = aa.altitude;
  n.work.computedAzimuth = aa.azimuth;
  SightRecord& sight = n.sights.current();
  sight.intercept = static_cast<float>((aa.altitude - n.work.observedAltitude) * 60);
  sight.azimuth = static_cast<float>(aa.azimuth);
}

void ResultLines(Navigator& n) {
  Screen& screen = n.screen;
  const SightRecord& sight = n.sights.current();
  const char* direction = sight.intercept > 0 ? "Away" : "Toward";
  screen.endLine();
  screen.tab(20);
  WritePicture(screen, "The intercept is      ####.# nm ", {std::fabs(sight.intercept)});
  screen.write(direction);
  screen.endLine();
  PictureLine(screen, 20, "The azimuth is         ###.# Deg", {sight.azimuth});
  EndLines(screen, 3);
}

bool IsReduced(const SightRecord& sight) {
  return std::isfinite(sight.intercept) && std::isfinite(sight.azimuth);
}

bool CheckSightReduced(Navigator& n) {
  if (IsReduced(n.sights.current())) return true;
  n.sights.current() = SightRecord{};
  Screen& screen = n.screen;
  screen.endLine();
  LineAt(screen, 1, "     This sight cannot be reduced: it is not stored.");
  ReadLine(n.platform, "     Press return for menu? ");
  return false;
}

}  // namespace sextavo
