#include "ActivityTable.h"

#include "events/SunAzimuth.h"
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

// The activities of the sight series: the register is asked for, and their
// sights are numbered.
constexpr Activity SeriesActivity(std::int16_t choice, std::span<const HeadingLine> heading) {
  return {choice, heading, RegisterStart::kSeries, true};
}

// The others start from an empty register in memory.
constexpr Activity PlainActivity(std::int16_t choice, std::span<const HeadingLine> heading = {}) {
  return {choice, heading, RegisterStart::kEmptyInMemory, false};
}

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

// An activity that always ends at the main menu.
template <void (*run)(Navigator&)>
bool ThenMainMenu(Navigator& n) {
  run(n);
  return true;
}

constexpr ActivityEntry kActivities[] = {
    {{"1", {11, 17, "(1) Great Circle Sailing"}},
     PlainActivity(activity::kGreatCircleSailing),
     RunSailingActivity},
    {{"2", {12, 17, "(2) Rhumbline Sailing"}},
     PlainActivity(activity::kRhumblineSailing),
     RunSailingActivity},
    {{"3", {13, 17, "(3) Dead Reckoning"}},
     PlainActivity(activity::kDeadReckoning),
     RunSailingActivity},
    {{"4", {14, 17, "(4) Sight Reduction using ext. Almanac"}},
     SeriesActivity(activity::kExternalAlmanac, kExternalAlmanacHeading),
     ThenMainMenu<RunExternalAlmanacReduction>},
    {{"5", {15, 17, "(5) Sun, Moon and Star Reduction"}},
     SeriesActivity(activity::kSunMoonStar, kSunMoonStarHeading),
     RunSunMoonStarActivity},
    {{"6", {16, 17, "(6) Noon Sights"}},
     SeriesActivity(activity::kNoonSights, kNoonSightsHeading),
     ThenMainMenu<RunNoonSights>},
    {{"7", {17, 17, "(7) Star Identification"}},
     PlainActivity(activity::kStarIdentification, kStarIdentificationHeading),
     ThenMainMenu<RunStarIdentification>},
    {{"8", {18, 17, "(8) List Location of Stars"}},
     PlainActivity(activity::kStarList, kStarListHeading),
     RunStarLocations},
    {{"9", {19, 17, "(9) Sun Azimuth, Rise & Set Events"}},
     PlainActivity(activity::kSunEvents, kSunEventsHeading),
     ThenMainMenu<RunSunAzimuth>},
    // The letter activities of row 24: the twilight planner at column 17
    // (it takes the date and DR as choice 9 does, without its time), the run
    // of sights at column 40, the almanac pages at column 60.
    {{"Tt", {24, 17, "(T) Twilight Planner"}},
     PlainActivity(activity::kSunEvents, kTwilightPlannerHeading),
     RunTwilightPlanner},
    {{"Rr", {24, 40, "(R) Run of Sights"}},
     SeriesActivity(activity::kSunMoonStar, kRunOfSightsHeading),
     RunRunOfSightsActivity},
    {{"Aa", {24, 60, "(A) Almanac Pages"}},
     PlainActivity(activity::kSunEvents, kAlmanacPagesHeading),
     RunAlmanacPages},
    // Row 23: the compass check at column 17 (the date, time and DR as
    // choice 9 takes them; every body, so full almanac queries).
    {{"Cc", {23, 17, "(C) Compass Check"}},
     PlainActivity(activity::kSunEvents, kCompassCheckHeading),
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
