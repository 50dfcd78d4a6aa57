#include "ActivityTable.h"

#include "CommandLine.h"
#include "events/SunAzimuth.h"
#include "logbook/SightLogActivity.h"
#include "pages/AlmanacPages.h"
#include "planner/TwilightPlanner.h"
#include "sailings/Sailings.h"
#include "sights/CompassCheckScreen.h"
#include "sights/ExternalAlmanacReduction.h"
#include "sights/NoonSights.h"
#include "sights/RunOfSightsScreen.h"
#include "sights/SunMoonStarReduction.h"
#include "startools/StarIdentification.h"
#include "startools/StarLocations.h"

namespace sextavo {

namespace {

constexpr HeadingLine kExternalAlmanacHeading[] = {
    {18, "SIGHT REDUCTION FOR EXTERNAL ALMANAC DATA"},
    {1, ""},
    {13, "This program does not calculate sd for the Sun or Moon."},
};
constexpr HeadingLine kSunMoonStarHeading[] = {{21, "SUN, MOON AND STAR REDUCTION"}};
constexpr HeadingLine kNoonSightsHeading[] = {{18, "LATITUDE AND LONGITUDE BY NOONSIGHTS"}};
constexpr HeadingLine kStarIdentificationHeading[] = {{28, "STARIDENTIFICATION"}};
constexpr HeadingLine kStarListHeading[] = {{28, "STARLOCATIONS"}};
constexpr HeadingLine kSunEventsHeading[] = {{32, "SUN AZIMUTH"}, {29, "RISE & SET EVENTS"}};
constexpr HeadingLine kRunOfSightsHeading[] = {{28, "RUN OF SIGHTS"}};
constexpr HeadingLine kAlmanacPagesHeading[] = {{34, "ALMANAC PAGES"}};
constexpr HeadingLine kTwilightPlannerHeading[] = {{30, "TWILIGHT STAR PLANNER"}};
constexpr HeadingLine kCompassCheckHeading[] = {{34, "COMPASS CHECK"}};

bool RunSailingActivity(Navigator& n) {
  RunSailing(n.platform, n.activityChoice);
  return true;
}

// The star identification is handed to the reduction as its computer entry.
bool RunSunMoonStarActivity(Navigator& n) {
  RunSunMoonStarReduction(n, IdentifyBodyForSight);
  return true;
}

// The run of sights takes the star identification as activity 5 does.
bool RunRunOfSightsActivity(Navigator& n) {
  RunRunOfSights(n, IdentifyBodyForSight);
  return true;
}

// The sight log's export names the program and its version.
bool RunSightLogActivity(Navigator& n) {
  RunSightLog(n, "Sextavo " + std::string(ProgramVersion()));
  return true;
}

// An activity that always ends at the main menu.
template <void (*run)(Navigator&)>
bool ThenMainMenu(Navigator& n) {
  run(n);
  return true;
}

// Each entry says what its activity is: the fields of Activity left out
// are those of an activity that starts from an empty register in memory,
// reads no sextant and asks the almanac in full.
constexpr ActivityEntry kActivities[] = {
    {{"1", {11, 17, "(1) Great Circle Sailing"}},
     {.choice = activity::kGreatCircleSailing},
     RunSailingActivity},
    {{"2", {12, 17, "(2) Rhumbline Sailing"}},
     {.choice = activity::kRhumblineSailing},
     RunSailingActivity},
    {{"3", {13, 17, "(3) Dead Reckoning"}},
     {.choice = activity::kDeadReckoning},
     RunSailingActivity},
    {{"4", {14, 17, "(4) Sight Reduction using ext. Almanac"}},
     {.choice = activity::kExternalAlmanac,
      .heading = kExternalAlmanacHeading,
      .registerStart = RegisterStart::kSeries,
      .sextantReading = SextantReading::kOfTheSight,
      .typedAlmanac = true},
     ThenMainMenu<RunExternalAlmanacReduction>},
    {{"5", {15, 17, "(5) Sun, Moon and Star Reduction"}},
     {.choice = activity::kSunMoonStar,
      .heading = kSunMoonStarHeading,
      .registerStart = RegisterStart::kSeries,
      .sextantReading = SextantReading::kOfTheSight},
     RunSunMoonStarActivity},
    {{"6", {16, 17, "(6) Noon Sights"}},
     {.choice = activity::kNoonSights,
      .heading = kNoonSightsHeading,
      .registerStart = RegisterStart::kSeries,
      .sextantReading = SextantReading::kAtTransit,
      .sunAndMoonOnly = true},
     ThenMainMenu<RunNoonSights>},
    {{"7", {17, 17, "(7) Star Identification"}},
     {.choice = activity::kStarIdentification,
      .heading = kStarIdentificationHeading,
      .sextantReading = SextantReading::kOfTheSight},
     ThenMainMenu<RunStarIdentification>},
    {{"8", {18, 17, "(8) List Location of Stars"}},
     {.choice = activity::kStarList, .heading = kStarListHeading},
     RunStarLocations},
    {{"9", {19, 17, "(9) Sun Azimuth, Rise & Set Events"}},
     {.choice = activity::kSunEvents, .heading = kSunEventsHeading, .sunAndMoonOnly = true},
     ThenMainMenu<RunSunAzimuth>},
    // The letter activities stand at columns 17, 40 and 60 (at most 23, 20
    // and 21 characters), row 24 first: the twilight planner at column 17
    // (it takes the date and DR as choice 9 does, without its time), the run
    // of sights at column 40, the almanac pages at column 60. Row 24 is
    // full: the letter activities to come go on row 23, at the same columns.
    {{"Tt", {24, 17, "(T) Twilight Planner"}},
     {.choice = activity::kSunEvents, .heading = kTwilightPlannerHeading},
     RunTwilightPlanner},
    {{"Rr", {24, 40, "(R) Run of Sights"}},
     {.choice = activity::kSunMoonStar,
      .heading = kRunOfSightsHeading,
      .registerStart = RegisterStart::kSeries,
      .sextantReading = SextantReading::kOfTheSight},
     RunRunOfSightsActivity},
    {{"Aa", {24, 60, "(A) Almanac Pages"}},
     {.choice = activity::kSunEvents, .heading = kAlmanacPagesHeading},
     RunAlmanacPages},
    // Row 23: the sight log at column 17 (its own screens; no sight header).
    {{"Ll", {23, 17, "(L) Sight Log"}}, {}, RunSightLogActivity},
    // Row 23: the compass check at column 40 (the date, time and DR as
    // choice 9 takes them; any body, so full almanac queries).
    {{"Cc", {23, 40, "(C) Compass Check"}},
     {.choice = activity::kSunEvents, .heading = kCompassCheckHeading},
     ThenMainMenu<RunCompassCheck>},
};

}  // namespace

std::span<const ActivityEntry> ProgramActivities() { return kActivities; }

const ActivityEntry* FindActivity(std::span<const ActivityEntry> activities, std::string_view key) {
  for (const ActivityEntry& entry : activities) {
    if (IsKeyOf(entry.menu, key)) return &entry;
  }
  return nullptr;
}

}  // namespace sextavo
