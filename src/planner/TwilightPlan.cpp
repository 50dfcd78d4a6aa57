/*
 * Builds the plan of one twilight in a fixed order: the Sun's moments first, then the UT date and
 * hour of the sight time, the almanac for that instant, the star list, the candidates and the best
 * sets. Each step reads what the one before it left in the plan or the almanac.
 */
#include "planner/TwilightPlan.h"

#include <cmath>

#include "eventmath/AlmanacTruePlaces.h"
#include "sightmath/JulianDay.h"

namespace sextavo {

namespace {

// The UT date and time of an instant near 0h UT of the local date.
StarListMoment MomentOf(const TwilightPlanRequest& r, double localMidnight, double julianDay) {
  StarListMoment at;
  // Julian dates turn at noon, so 0h UT ends in .5: 2460000.7 gives midnight 2460000.5 and 4.8
  // hours.
  at.midnightJulianDay = std::floor(julianDay - 0.5) + 0.5;
  at.utHours = (julianDay - at.midnightJulianDay) * 24;
  // The UT date can differ from the local one: 18h local mean time at 150 W is 4h UT a day later.
  at.date = DaysAfter(r.date, static_cast<int>(std::lround(at.midnightJulianDay - localMidnight)));
  at.drLatitudeDegrees = r.latitudeDegrees;
  at.drLongitudeDegrees = r.longitudeDegrees;
  return at;
}

}  // namespace

TwilightPlan PlanTwilight(const TwilightPlanRequest& request, Almanac& almanac,
                          std::vector<KindSigma> ownSigmas) {
  TwilightPlan plan;
  plan.request = request;
  plan.ownSigmas = std::move(ownSigmas);
  const double localMidnight = MidnightJulianDay(request.date);
  plan.moments = FindTwilightMoments(SunTruePlaces(), localMidnight, request.latitudeDegrees,
                                     request.longitudeDegrees, request.twilight);
  // Without a sight time the almanac stays untouched and the plan has no candidates.
  if (plan.moments.course != SightTimeCourse::kFound) return plan;

  plan.at = MomentOf(request, localMidnight, plan.moments.sightJulianDay);
  // The year is that of the UT date, which on 31 December may already be the next.
  QueryAlmanac(plan.moments.sightJulianDay, static_cast<std::int16_t>(YearNumber(plan.at.date)),
               QueryScope::kFull, almanac);
  const StarList list = ComputeStarList(plan.at, almanac.results, almanac.caches.starDirections);
  plan.candidates = SelectCandidates(list, almanac.results);
  plan.bestThree = FindBestSet(plan.candidates, 3, plan.ownSigmas);
  plan.bestFour = FindBestSet(plan.candidates, 4, plan.ownSigmas);
  return plan;
}

}  // namespace sextavo
