#include "sights/NoonSights.h"

#include <array>
#include <string_view>
#include <vector>

#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightmath/NoonSightComputation.h"
#include "sights/ApproximateAzimuth.h"
#include "sights/LearnedErrors.h"
#include "sights/RegisterOperations.h"
#include "sights/SightLogging.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"

namespace sextavo {

namespace {

constexpr std::int16_t kLatitudeMode = 1;
constexpr std::int16_t kLongitudeMode = 2;
constexpr std::string_view kRule = "===========================================";

std::int16_t ModeQuestion(Navigator& n) {
  Screen& screen = n.screen;
  screen.endLine();
  LineAt(screen, 20, "Do you want to determine");
  LineAt(screen, 22, "(1) Latitude");
  LineAt(screen, 19, "or (2) Longitude?");
  screen.endLine();
  WriteAt(screen, 14, "Your choice:");
  return WaitForKey(n.platform, {"1", "2"}) == "1" ? kLatitudeMode : kLongitudeMode;
}

// The expected transit box from row 4; hours past 24 (or below 0) are shown
// as they come, so the navigator sees the transit falls on the next (or the
// previous) UT day.
void ExpectedTransitBox(Navigator& n, double transitHours) {
  Screen& screen = n.screen;
  screen.clear();
  screen.locate(4, 18);
  screen.write(kRule);
  EndLines(screen, 2);
  SplitAngleLine(screen, 18, "EXPECT TRANSIT AT ## Hr ##.# min UTC Time", transitHours);
  LineAt(screen, 18, kRule);
}

// The three pictures of a result screen: DR latitude, DR longitude, the fix.
struct ResultPictures {
  std::string_view drLatitude, drLongitude, fix;
};

// One angle of a result screen at column 15, split into degrees and minutes.
void AngleLine(Screen& screen, std::string_view picture, double angle) {
  SplitAngleLine(screen, 15, picture, angle);
}

// The result screen from row 4: the DR position, an empty line and the fix.
void ResultScreen(Screen& screen, const ResultPictures& pictures, const SightRecord& sight,
                  double fix) {
  screen.clear();
  EndLines(screen, 3);
  AngleLine(screen, pictures.drLatitude, sight.drLatitudeDegrees);
  AngleLine(screen, pictures.drLongitude, sight.drLongitudeDegrees);
  screen.endLine();
  AngleLine(screen, pictures.fix, fix);
}

void PutLine(SightRecord& sight, const NoonLineOfPosition& line) {
  sight.interceptNm = static_cast<float>(line.interceptNm);
  sight.azimuthDegrees = static_cast<float>(line.azimuthDegrees);
}

void LatitudeByTransit(Navigator& n) {
  std::int16_t approximateAzimuth = ApproximateAzimuthEntry(n);
  AltitudeCorrectionsStep(n);
  SightRecord& sight = n.sights.current();
  double latitude =
      LatitudeAtTransit(n.work.observedAltitudeDegrees,
                        n.almanac.results.bodies.declinationDegrees[kSun], approximateAzimuth);
  PutLine(sight, LatitudeLine(latitude, sight.drLatitudeDegrees));
  if (!IsReduced(sight)) return;
  ResultScreen(n.screen,
               {"The DR Latitude is           +## deg, ##.# min",
                "The DR Longitude is         +### deg, ##.# min",
                "The Latitude fix is          +## deg, ##.# min"},
               sight, latitude);
}

double EqualAltitudeTime(Navigator& n, std::string_view prompt) {
  n.screen.tab(20);
  return InputPackedTime(n.platform, prompt);
}

// The longitude by equal altitudes; answers the two times typed, hours.
std::array<double, 2> LongitudeByEqualAltitudes(Navigator& n) {
  Screen& screen = n.screen;
  screen.endLine();
  LineAt(screen, 10, "Determine times of equal altitudes before and after transit:");
  screen.endLine();
  double first = EqualAltitudeTime(n, "UTC time of first sight (hh.mmss): ");
  double second = EqualAltitudeTime(n, "UTC time of second sight(hh.mmss): ");
  double longitude = LongitudeFromTransit(TransitFromEqualAltitudes(first, second),
                                          n.almanac.results.equationOfTimeMinutes);
  SightRecord& sight = n.sights.current();
  PutLine(sight, LongitudeLine(longitude, sight.drLongitudeDegrees, sight.drLatitudeDegrees));
  if (!IsReduced(sight)) return {first, second};
  ResultScreen(screen,
               {"The DR Latitude is              ### deg, ##.# min",
                "The DR Longitude is             ### deg, ##.# min",
                "The Longitude fix is            ### deg, ##.# min"},
               sight, longitude);
  return {first, second};
}

}  // namespace

void RunNoonSights(Navigator& n) {
  n.work.currentBody = kSun;
  SightHeader(n);
  n.work.noonMode = ModeQuestion(n);
  SightRecord& sight = n.sights.current();
  sight.bodyNumber = kSun;
  n.screen.clear();
  LogStep(n);
  // The almanac is asked for the Sun at local mean noon of the DR meridian.
  n.work.utHours = ApproximateNoonHours(sight.drLongitudeDegrees);
  DateStep(n, DateScale::kUtc);
  AlmanacStep(n);
  GhaAriesStep(n);
  ExpectedTransitBox(
      n, ExpectedTransitHours(sight.drLongitudeDegrees, n.almanac.results.equationOfTimeMinutes));
  std::vector<LoggedReading> times;
  if (n.work.noonMode == kLatitudeMode) {
    SextantStep(n);
    OfferPersonalCorrection(n);
    LatitudeByTransit(n);
  } else {
    for (double hours : LongitudeByEqualAltitudes(n)) times.push_back({hours, std::nullopt, false});
  }
  if (!CheckSightReduced(n)) return;
  ResultLines(n);
  LoggedSight entry =
      CurrentSightEntry(n, n.work.noonMode == kLatitudeMode ? SightMethod::kNoonLatitude
                                                            : SightMethod::kNoonLongitude);
  entry.readings = times;
  StoreQuestionAndTable(n, entry);
}

}  // namespace sextavo
