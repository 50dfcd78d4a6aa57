/*
 * Crosses two lines of position from a sight series and runs the dialogue that asks for the pair
 * and shows the result. RunFix checks the typed pair, then ComputeFix turns both sights into
 * lines, intersects them on a flat sheet in nautical miles and converts the offset to latitude and
 * longitude. The offset is applied to the DR position of the series' last sight, whichever pair
 * was chosen. Parallel lines come back as a flag instead of a position.
 */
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

// Why a typed pair cannot be crossed, or "" when it can.
std::string SightPairProblem(const SightRegister& sights, int first, int second) {
  const int last = sights.sightNumber;
  for (int s : {first, second}) {
    // Both numbers must pass this range test before the loop below uses them as slot indexes.
    if (s < 1 || s > last) {
      return "Sight numbers run from 1 to " + std::to_string(last) + " in this series.";
    }
  }
  if (first == second) return "Choose two different sights.";
  for (int s : {first, second}) {
    // A log reading of 0 marks an empty slot.
    if (sights.slots[s].logReading == 0) return "Sight #" + std::to_string(s) + " holds no sight.";
  }
  return "";
}

}  // namespace

void WriteFixAngle(Screen& screen, std::string_view degreesPicture, double angle) {
  WriteSplitAngle(screen, degreesPicture, " Deg    ##.# min", angle);
}

// Flips the sign: the record counts the intercept positive away from the body, the line equation
// positive toward it.
PositionLine LineOfSight(const SightRecord& sight) {
  return {-static_cast<double>(sight.intercept), sight.azimuth};
}

// The clamp keeps the result a valid slot index: a sight number of 0 gives slot 1.
int LastSightOfSeries(const SightRegister& sights) {
  return std::clamp<int>(sights.sightNumber, 1, SightRegister::kLastSight);
}

// Solves north cos Z + east sin Z = a for both lines by Cramer's rule; sin(Z2 - Z1) is the
// determinant, so near-parallel lines must be rejected before dividing. With a1 = 3 at azimuth 0
// and a2 = 4 at azimuth 90, the crossing lies 3 miles north and 4 east.
std::optional<PlaneOffset> CrossLines(const PositionLine& first, const PositionLine& second) {
  const double a1 = first.towardNm;
  const double a2 = second.towardNm;
  const double z1 = first.azimuthDeg;
  const double z2 = second.azimuthDeg;
  const double sinCrossing = std::sin(Radians(z2 - z1));
  if (std::fabs(sinCrossing) < kParallelLinesSine) return std::nullopt;
  return PlaneOffset{(a1 * std::sin(Radians(z2)) - a2 * std::sin(Radians(z1))) / sinCrossing,
                     (a2 * std::cos(Radians(z1)) - a1 * std::cos(Radians(z2))) / sinCrossing};
}

Position OffsetPosition(const SightRecord& reference, const PlaneOffset& offset) {
  Position p;
  p.latitude = reference.drLatitude + offset.northNm / kMilesPerDegree;
  // At a pole every longitude is the same place: the DR longitude stands.
  const double cosLatitude = std::cos(Radians(p.latitude));
  double eastward = 0;  // degrees
  if (std::fabs(cosLatitude) > kParallelLinesSine) {
    // A degree of longitude shrinks with the cosine of the new latitude: at 60 degrees, 30 miles
    // east make 30 / (60 * 0.5) = 1 degree. West is positive, so the eastward shift is subtracted
    // below.
    eastward = offset.eastNm / (kMilesPerDegree * cosLatitude);
  }
  p.longitude = reference.drLongitude - eastward;
  return p;
}

// Lines have no direction, so azimuths 180 degrees apart count as the same line and the result
// lies between 0 and 90. For 355 and 10, the difference 345 reduces to 165 and gives 15.
double CrossingAngle(double z1, double z2) {
  double d = std::fabs(z1 - z2);
  while (d >= 180) d -= 180;
  return std::min(d, 180 - d);
}

bool IsAcuteCrossing(double z1, double z2) { return CrossingAngle(z1, z2) < kAcuteCrossingDegrees; }

Fix ComputeFix(const SightRegister& sights, int first, int second) {
  const PositionLine line1 = LineOfSight(sights.slots[std::min(first, second)]);
  const PositionLine line2 = LineOfSight(sights.slots[std::max(first, second)]);
  Fix fix;
  // Set before the parallel test, so parallel lines carry the acute flag too.
  fix.acute = IsAcuteCrossing(line1.azimuthDeg, line2.azimuthDeg);
  const std::optional<PlaneOffset> crossing = CrossLines(line1, line2);
  if (!crossing) {
    fix.parallel = true;
    return fix;
  }
  const Position p = OffsetPosition(sights.slots[LastSightOfSeries(sights)], *crossing);
  fix.latitude = p.latitude;
  fix.longitude = p.longitude;
  return fix;
}

void SayNoOtherSights(Navigator& navigator) {
  navigator.screen.endLine();
  LineAt(navigator.screen, 10, "Sorry, no other sights available");
  ReadLine(navigator.platform, "         Press return for the main menu:   ");
}

FixOutcome AskReturnToTable(Navigator& navigator) {
  navigator.screen.endLine();
  WriteAt(navigator.screen, 20, "Return to the table?       (y/n): ");
  return WaitForKey(navigator.platform, {"y", "n"}) == "y" ? FixOutcome::kTable
                                                           : FixOutcome::kMainMenu;
}

FixOutcome RunFix(Navigator& navigator) {
  Screen& screen = navigator.screen;
  const SightRegister& sights = navigator.sights;
  if (sights.previousSightNumber == 0) {
    SayNoOtherSights(navigator);
    return FixOutcome::kMainMenu;
  }
  screen.endLine();
  int first = 0;
  int second = 0;
  for (;;) {
    auto typed = InputNumbers(navigator.platform, "         Select two sightnumbers  (#1,#2): ",
                              {NumberKind::kWhole, NumberKind::kWhole});
    // Sorted, so "5,2" and "2,5" name the same pair.
    first = static_cast<int>(std::min(typed[0], typed[1]));
    second = static_cast<int>(std::max(typed[0], typed[1]));
    std::string problem = SightPairProblem(sights, first, second);
    if (problem.empty()) break;
    LineAt(screen, 10, problem);
  }

  Fix fix = ComputeFix(sights, first, second);
  screen.clear();
  // Must be tested before the acute flag, as a parallel result leaves latitude and longitude at 0.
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
  WriteFixAngle(screen, "The Latitude is        +##", fix.latitude);
  screen.endLine();
  screen.tab(20);
  WriteFixAngle(screen, "The Longitude is      +###", fix.longitude);
  screen.endLine();
  return AskReturnToTable(navigator);
}

}  // namespace sextavo
