#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/CalendarDate.h"
#include "planner/BestSets.h"
#include "planner/PlannerCandidates.h"
#include "planner/TwilightMoments.h"
#include "startools/StarList.h"
#include "starup/Almanac.h"

namespace sextavo {

// What the navigator asks the planner for.
struct TwilightPlanRequest {
  // The local date at the DR of the twilight: an evening at 170 W is the
  // evening of this date, although it falls on the next date in UT.
  CalendarDate date{};
  double latitudeDegrees = 0;   // DR, degrees, north positive
  double longitudeDegrees = 0;  // DR, degrees, west positive
  Twilight twilight = Twilight::kEvening;
  // The ship's zone, hours: zone time + zoneDescription = UT.
  int zoneDescription = 0;
};

// Everything the planner shows and prints.
struct TwilightPlan {
  TwilightPlanRequest request;
  TwilightMoments moments;
  // The moment of the list: the sight time's UT date and time (only with a
  // sight time).
  StarListMoment at;
  // The candidates at the sight time, in the order of azimuth, and the best
  // three and four of them (none with too few).
  std::vector<Candidate> candidates;
  std::optional<BodySet> bestThree;
  std::optional<BodySet> bestFour;
  // The navigator's own set of three or four candidates, once chosen ("O"
  // at the planner's screen); PlanTwilight leaves it empty.
  std::optional<BodySet> ownSet;
  // The navigator's own sigmas of the kinds of sight, learned from the sight
  // log, which the sets' ellipses take (none: 1' lines).
  std::vector<KindSigma> ownSigmas;
};

// Given the request and the program's almanac, returns the plan: the
// twilight's moments from the Sun's places on results of their own
// (SunTruePlaces), then at the sight time one full query of almanac (which
// may bring the stars up to date and write the star cache, as the star list
// does), the star list, the candidates and the best sets. That query is the
// only use of almanac: it leaves almanac.results (and its messages) as the
// query left them; with no sight time almanac is untouched.
// The sets' ellipses take ownSigmas.
TwilightPlan PlanTwilight(const TwilightPlanRequest& request, Almanac& almanac,
                          std::vector<KindSigma> ownSigmas = {});

}  // namespace sextavo
