#include "sights/SightSteps.h"

#include <array>
#include <charconv>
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
  if (degrees > kLargestSextantReadingDegrees)
    return "         A sextant reading cannot be above 90 degrees!";
  return "";
}

void SextantStep(Navigator& n) {
  const SextantReading reading = n.activity->sextantReading;
  if (reading == SextantReading::kNone) return;
  const bool atTransit = reading == SextantReading::kAtTransit;
  Screen& screen = n.screen;
  screen.endLine();
  for (;;) {
    WriteAt(screen, 20, "Sextant reading   (dd.mmss)");
    if (atTransit) WriteAt(screen, 47, " at transit");
    screen.tab(24);
    n.work.sextantAltitudeDegrees = InputDms(n.platform, "(corrected for index error): ");
    const std::string problem = SextantReadingProblem(n.work.sextantAltitudeDegrees);
    if (problem.empty()) break;
    LineAt(screen, 1, problem);
  }
  ConditionsStep(n, n.work.sextantAltitudeDegrees);
  if (atTransit && n.work.currentBody == kSun) {
    LineAt(screen, 20, "Which Limb?...............(u/l): ");
    n.work.limb = WaitForKey(n.platform, {"u", "U", "l", "L"});
    screen.endLine();
  }
}

std::string HeightOfEyePrompt(float offeredFeet) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), offeredFeet);
  std::string prompt = "Height of eye " + std::string(digits.data(), written.ptr) + " ft ?";
  // The dots close at the column of the other prompts' colons.
  if (prompt.size() < 31) prompt.resize(31, '.');
  return prompt + ": ";
}

void ConditionsStep(Navigator& n, double lowestReading) {
  Screen& screen = n.screen;
  if (lowestReading < 5) LineAt(screen, 1, "         CAUTION! Altitude very low!");
  if (lowestReading <= 15) {
    screen.tab(20);
    auto t = static_cast<std::int16_t>(
        InputNumber(n.platform, "Temperature 10 Deg C ?..........:", NumberKind::kWhole));
    n.work.airTemperatureCelsius = t == 0 ? std::int16_t{10} : t;
    screen.tab(20);
    auto p = static_cast<std::int16_t>(
        InputNumber(n.platform, "Barometer 1010 millibar ?.......:", NumberKind::kWhole));
    n.work.airPressureMillibars = p == 0 ? std::int16_t{1010} : p;
  }
  // The height typed last in this run of the program is offered (8 ft
  // before any): the sights of a series are taken from one bridge.
  const std::string prompt = HeightOfEyePrompt(n.work.heightOfEyeFeet);
  for (;;) {
    screen.tab(20);
    auto eye = static_cast<float>(InputNumber(n.platform, prompt, NumberKind::kSingle));
    if (eye >= 0) {
      if (eye != 0) n.work.heightOfEyeFeet = eye;
      break;
    }
    // The dip is the square root of the height: no eye is below the sea.
    LineAt(screen, 1, "         A height of eye cannot be negative!");
  }
}

void AltitudeCorrectionsStep(Navigator& n) {
  if (n.activity->sextantReading == SextantReading::kNone) return;
  // A sight of the series is of the body of its slot.
  if (n.activity->registerStart == RegisterStart::kSeries) {
    n.work.currentBody = n.sights.current().bodyNumber;
  }
  Observation o;
  // The navigator's own error, when its correction was taken, is a
  // correction of the reading, as the index error is.
  o.sextantAltitudeDegrees = n.work.sextantAltitudeDegrees + n.work.appliedCorrectionArcmin() / 60;
  o.airTemperatureCelsius = n.work.airTemperatureCelsius;
  o.airPressureMillibars = n.work.airPressureMillibars;
  o.heightOfEyeFeet = n.work.heightOfEyeFeet;
  o.upperLimb = n.work.limb == "u" || n.work.limb == "U";
  o.body = n.work.currentBody;
  n.work.observedAltitudeDegrees = ObservedAltitude(o, n.almanac);
}

void GhaAriesStep(Navigator& n) {
  n.work.ghaAriesDegrees = GreenwichHourAngleOfAries(n.work.midnightJulianDay, n.work.utHours);
}

void ComputedAltitudeStep(Navigator& n) {
  // A sight of the series is worked from the DR of its slot.
  if (n.activity->registerStart == RegisterStart::kSeries) {
    n.work.drLatitudeDegrees = n.sights.current().drLatitudeDegrees;
    n.work.drLongitudeDegrees = n.sights.current().drLongitudeDegrees;
  }
  const bool typed = n.activity->typedAlmanac;
  const BodyNumber body = n.work.currentBody;
  double declination =
      typed ? n.work.typedDeclinationDegrees : n.almanac.results.bodies.declinationDegrees[body];
  n.work.latitudeRadians = Radians(n.work.drLatitudeDegrees);
  double gha = typed ? n.work.typedShaDegrees + n.work.typedGhaAriesDegrees
                     : n.almanac.results.bodies.shaDegrees[body] + n.work.ghaAriesDegrees;
  AltitudeAzimuth aa = ComputeAltitudeAzimuth(n.work.drLatitudeDegrees, n.work.drLongitudeDegrees,
                                              Normalize360(gha), declination);
  n.work.computedAltitudeDegrees = aa.altitudeDegrees;
  n.work.computedAzimuthDegrees = aa.azimuthDegrees;
  SightRecord& sight = n.sights.current();
  sight.interceptNm =
      static_cast<float>((aa.altitudeDegrees - n.work.observedAltitudeDegrees) * 60);
  sight.azimuthDegrees = static_cast<float>(aa.azimuthDegrees);
}

void ResultLines(Navigator& n) {
  Screen& screen = n.screen;
  const SightRecord& sight = n.sights.current();
  const char* direction = sight.interceptNm > 0 ? "Away" : "Toward";
  screen.endLine();
  screen.tab(20);
  WritePicture(screen, "The intercept is      ####.# nm ", {std::fabs(sight.interceptNm)});
  screen.write(direction);
  screen.endLine();
  PictureLine(screen, 20, "The azimuth is         ###.# Deg", {sight.azimuthDegrees});
  EndLines(screen, 3);
}

bool IsReduced(const SightRecord& sight) {
  return std::isfinite(sight.interceptNm) && std::isfinite(sight.azimuthDegrees);
}

bool CheckSightReduced(Navigator& n) {
  if (IsReduced(n.sights.current())) return true;
  // Resets the whole slot, DR and log reading included, but leaves sightNumber alone, so the same
  // slot is used for the next attempt. Callers must stop on false, before the store question.
  n.sights.current() = SightRecord{};
  Screen& screen = n.screen;
  screen.endLine();
  LineAt(screen, 1, "     This sight cannot be reduced: it is not stored.");
  ReadLine(n.platform, "     Press return for menu? ");
  return false;
}

}  // namespace sextavo
