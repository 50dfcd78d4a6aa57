/*
 * Asks for a starting position and works one sailing from it. Dead reckoning then takes a distance
 * and a course and shows the position reached; the other two choices take a destination and show
 * distance and course. RunSailing clears the screen and reads the start, hands it to one of the
 * two result functions, and repeats the round until "n" is pressed. Positions travel as decimal
 * degrees, with north and west positive. The prompts refuse bad entries themselves, so only a
 * track over a pole has to be asked again here.
 */
#include "sailings/Sailings.h"

#include "sailings/DeadReckoning.h"
#include "sailings/GreatCircle.h"
#include "sailings/Rhumbline.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"

namespace sextavo {

namespace {

constexpr std::int16_t kGreatCircle = 1;
constexpr std::int16_t kRhumbline = 2;
constexpr std::int16_t kDeadReckoning = 3;

// A typed position: latitude within +/-90, longitude within +/-180 degrees.
double PositionPrompt(Platform& platform, const char* prompt, double largest) {
  // The tab comes before the read because InputDms notes the cursor's column on entry and asks
  // again at that column after a refusal.
  platform.screen.tab(20);
  return InputDms(platform, prompt, largest);
}

// Reads a number with no range test: a blank line counts as 0, and a negative distance or a course
// beyond 360 goes into the calculation as typed.
double PlainPrompt(Platform& platform, const char* prompt) {
  platform.screen.tab(20);
  return InputNumber(platform, prompt);
}

void WriteTitle(Screen& screen, std::int16_t choice) {
  switch (choice) {
    case kGreatCircle:
      LineAt(screen, 28, "GREAT CIRCLE SAILING");
      break;
    case kRhumbline:
      LineAt(screen, 28, "RHUMBLINE SAILING");
      break;
    default:
      LineAt(screen, 30, "DEAD RECKONING");
      break;
  }
  EndLines(screen, 2);
}

void DeadReckoningResult(Platform& platform, double latitude1, double longitude1) {
  Screen& screen = platform.screen;
  EndLines(screen, 1);
  Position reached;
  // Asks for distance and course again together, keeping the start, while the mean latitude is at
  // a pole. From latitude 89, 120 nm on course 0 adds 2 degrees; the mean is 90, its cosine is
  // practically zero and the step is refused. With 60 nm the mean is 89.5 and it passes.
  for (;;) {
    double distance = PlainPrompt(platform, "Distance travelled..........(nm): ");
    double course = PlainPrompt(platform, "True course................(ddd): ");
    if (DeadReckoningStep(latitude1, longitude1, distance, course, reached)) break;
    LineAt(screen, 1, kTrackOverPoleMessage);
  }
  EndLines(screen, 1);
  SplitAngleLine(screen, 20, "Destination latitude          +##  Deg ##.# min",
                 reached.latitudeDegrees);
  SplitAngleLine(screen, 20, "Destination longitude        +###  Deg ##.# min",
                 reached.longitudeDegrees);
}

void DestinationResult(Platform& platform, std::int16_t choice, double latitude1,
                       double longitude1) {
  Screen& screen = platform.screen;
  double latitude2 =
      PositionPrompt(platform, "Destination lat.....(+/-dd.mmss): ", kLargestLatitudeDegrees);
  double longitude2 =
      PositionPrompt(platform, "Destination long...(+/-ddd.mmss): ", kLargestLongitudeDegrees);
  EndLines(screen, 1);
  EndLines(screen, 2);
  // The else branch is rhumbline sailing, as RunSailing sends dead reckoning elsewhere.
  if (choice == kGreatCircle) {
    SailingResult r = GreatCircleSailing(latitude1, longitude1, latitude2, longitude2);
    PictureLine(screen, 10, "Great circle distance           ####.#  nm", {r.distanceNm});
    PictureLine(screen, 10, "Initial course                   ###.#  Deg true", {r.courseDegrees});
  } else {
    SailingResult r = RhumblineSailing(latitude1, longitude1, latitude2, longitude2);
    PictureLine(screen, 20, "Distance ####.# nm", {r.distanceNm});
    PictureLine(screen, 20, "Course    ###.# Deg true", {r.courseDegrees});
  }
}

}  // namespace

void RunSailing(Platform& platform, std::int16_t choice) {
  Screen& screen = platform.screen;
  bool withTitle = true;
  for (;;) {
    screen.clear();
    if (withTitle) WriteTitle(screen, choice);
    // The other two sailings work by mean latitude, where a small error near a pole becomes a
    // large one in longitude or course.
    if (choice != kGreatCircle) {
      LineAt(screen, 1, "       This procedure is invalid for courses close to the Poles!");
      EndLines(screen, 1);
    }
    double latitude1 =
        PositionPrompt(platform, "Starting latitude...(+/-dd.mmss): ", kLargestLatitudeDegrees);
    double longitude1 =
        PositionPrompt(platform, "Starting longitude.(+/-ddd.mmss): ", kLargestLongitudeDegrees);
    EndLines(screen, 1);
    if (choice == kDeadReckoning) {
      DeadReckoningResult(platform, latitude1, longitude1);
    } else {
      DestinationResult(platform, choice, latitude1, longitude1);
    }
    EndLines(screen, 1);
    WriteAt(screen, 14, choice == kGreatCircle ? "Do another? (y/n): " : "Do another? (y/n)");
    // The result stays on the screen until a key is accepted, since the next round begins by
    // clearing it.
    if (WaitForKey(platform, {"y", "n"}) == "n") return;
    // Rhumbline sailing repeats without its title.
    withTitle = choice != kRhumbline;
  }
}

}  // namespace sextavo
