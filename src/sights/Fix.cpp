#include "sights/Fix.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"

namespace sextavo {

namespace {

constexpr double kMilesPerDegree = 60;

// The acute crossing is under 20 degrees between the lines, either way round.
bool IsAcuteCrossing(double z1, double z2) {
  double d = std::fabs(z1 - z2);
  while (d >= 180) d -= 180;
  return d < 20 || d > 160;
}

// Why a typed pair cannot be crossed, or "" when it can.
std::string SightPairProblem(const SightRegister& sights, int first, int second) {
  const int last = sights.sightNumber;
  for (int s : {first, second}) {
    if (s < 1 || s > last) {
      return "Sight numbers run from 1 to " + std::to_string(last) + " in this series.";
    }
  }
  if (first == second) return "Choose two different sights.";
  for (int s : {first, second}) {
    if (sights.slots[s].logReading == 0) return "Sight #" + std::to_string(s) + " holds no sight.";
  }
  return "";
}

void WriteAngle(Screen& screen, std::string_view degreesPicture, double angle) {
  WriteSplitAngle(screen, degreesPicture, " Deg    ##.# min", angle);
}

FixOutcome AskReturnToTable(Navigator& navigator) {
  navigator.screen.endLine();
  WriteAt(navigator.screen, 20, "Return to the table?       (y/n): ");
  return WaitForKey(navigator.platform, {"y", "n"}) == "y" ? FixOutcome::kTable
                                                           : FixOutcome::kMainMenu;
}

}  // namespace

Fix ComputeFix(const SightRegister& sights, int first, int second) {
  const SightRecord& line1 = sights.slots[std::min(first, second)];
  const SightRecord& line2 = sights.slots[std::max(first, second)];
  const SightRecord& reference = sights.current();
  // Intercepts toward the body, nautical miles; azimuths, degrees true.
  const double a1 = -static_cast<double>(line1.intercept);
  const double a2 = -static_cast<double>(line2.intercept);
  const double z1 = line1.azimuth;
  const double z2 = line2.azimuth;

  Fix fix;
  fix.acute = IsAcuteCrossing(z1, z2);
  const double sinCrossing = std::sin(Radians(z2 - z1));
  if (std::fabs(sinCrossing) < kParallelLinesSine) {
    fix.parallel = true;
    return fix;
  }
  const double northing =
      (a1 * std::sin(Radians(z2)) - a2 * std::sin(Radians(z1))) / (kMilesPerDegree * sinCrossing);
  fix.latitude = reference.drLatitude + northing;
  // At a pole every longitude is the same place: the DR longitude stands.
  const double cosLatitude = std::cos(Radians(fix.latitude));
  double eastward = 0;
  if (std::fabs(cosLatitude) > kParallelLinesSine) {
    eastward = (a2 * std::cos(Radians(z1)) - a1 * std::cos(Radians(z2))) /
               (kMilesPerDegree * cosLatitude * sinCrossing);
  }
  fix.longitude = reference.drLongitude - eastward;
  return fix;
}

FixOutcome RunFix(Navigator& navigator) {
  Screen& screen = navigator.screen;
  const SightRegister& sights = navigator.sights;
  screen.endLine();
  if (sights.previousSightNumber == 0) {
    LineAt(screen, 10, "Sorry, no other sights available");
    ReadLine(navigator.platform, "         Press return for the main menu:   ");
    return FixOutcome::kMainMenu;
  }
  int first = 0;
  int second = 0;
  for (;;) {
    auto typed = InputNumbers(navigator.platform, "         Select two sightnumbers  (#1,#2): ",
                              {NumberKind::kWhole, NumberKind::kWhole});
    first = static_cast<int>(std::min(typed[0], typed[1]));
    second = static_cast<int>(std::max(typed[0], typed[1]));
    std::string problem = SightPairProblem(sights, first, second);
    if (problem.empty()) break;
    LineAt(screen, 10, problem);
  }

  Fix fix = ComputeFix(sights, first, second);
  screen.clear();
  if (fix.parallel) {
    screen.locate(5, 20);
    screen.write("The two lines of position are parallel: they give no fix.");
    screen.endLine();
    return AskReturnToTable(navigator);
  }
  if (fix.acute) {
    screen.endLine();
    LineAt(screen, 10, "The angle between the LOPs is very acute (<20 degrees).");
    LineAt(screen, 25, "Use this fix with caution!");
  }
  screen.locate(5, 20);
  WriteAngle(screen, "The Latitude is        +##", fix.latitude);
  screen.endLine();
  screen.tab(20);
  WriteAngle(screen, "The Longitude is      +###", fix.longitude);
  screen.endLine();
  return AskReturnToTable(navigator);
}

}  // namespace sextavo
