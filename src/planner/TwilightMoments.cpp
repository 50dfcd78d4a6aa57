#include "planner/TwilightMoments.h"

#include <cmath>
#include <optional>
#include <vector>

namespace sextavo {

namespace {

// The Sun's places are sampled every hour.
constexpr double kSampleStepDays = 1.0 / 24;
// The window's ends are looked for within this of the sight time, days: the
// Sun's lowest and highest come twelve hours apart.
constexpr double kWindowReachDays = 0.5;

// The crossings of one latitude in the interval.
AltitudeCrossings CrossingsOf(const BodyTrack& track, const TruePlaceAt& sun,
                              SearchInterval interval, double latitude, double longitude,
                              const EventAltitude& altitude) {
  const double latitudes[] = {latitude};
  return FindAltitudeCrossings(track, sun, interval, latitudes, longitude, altitude).front();
}

// The last instant of `instants` (in order) before t, or the first after it.
std::optional<double> LastBefore(const std::vector<double>& instants, double t) {
  for (auto i = instants.rbegin(); i != instants.rend(); ++i) {
    if (*i <= t) return *i;
  }
  return std::nullopt;
}

std::optional<double> FirstAfter(const std::vector<double>& instants, double t) {
  for (double instant : instants) {
    if (instant >= t) return instant;
  }
  return std::nullopt;
}

// One end of the window: the crossing of the end's altitude nearest the
// sight time on its side, in the sense of the twilight, or else the
// meridian passage there.
WindowEnd EndOfWindow(const BodyTrack& track, const TruePlaceAt& sun, double sightTime,
                      double latitude, double longitude, const EventAltitude& altitude, bool rising,
                      bool before, Passage passage) {
  const SearchInterval reach = before ? SearchInterval{sightTime - kWindowReachDays, sightTime}
                                      : SearchInterval{sightTime, sightTime + kWindowReachDays};
  const AltitudeCrossings c = CrossingsOf(track, sun, reach, latitude, longitude, altitude);
  const std::vector<double>& wanted = rising ? c.risings : c.settings;
  if (std::optional<double> t =
          before ? LastBefore(wanted, sightTime) : FirstAfter(wanted, sightTime)) {
    return {*t, false};
  }
  const std::vector<double> passages = FindMeridianPassages(track, sun, reach, longitude, passage);
  std::optional<double> t =
      before ? LastBefore(passages, sightTime) : FirstAfter(passages, sightTime);
  return {t.value_or(before ? reach.startJulianDay : reach.endJulianDay), true};
}

// Where the Sun stays above -9 degrees: its lowest moment of this twilight,
// the lower passage nearest the end of the local day (evening) or its start
// (morning), when it is below -6 there.
std::optional<TwilightMoments> AtLowest(const BodyTrack& track, const TruePlaceAt& sun,
                                        const SearchInterval& day, double latitude,
                                        double longitude, bool morning) {
  const SearchInterval reach{day.startJulianDay - kWindowReachDays,
                             day.endJulianDay + kWindowReachDays};
  const double edge = morning ? day.startJulianDay : day.endJulianDay;
  std::optional<double> lowest;
  for (double t : FindMeridianPassages(track, sun, reach, longitude, Passage::kLower)) {
    if (!lowest || std::fabs(t - edge) < std::fabs(*lowest - edge)) lowest = t;
  }
  if (!lowest) return std::nullopt;
  const double altitude = TrueAltitudeDegrees(latitude, sun(*lowest), longitude);
  if (!(altitude < kCivilTwilightAltitude.degrees)) return std::nullopt;
  TwilightMoments m;
  m.sightJulianDay = *lowest;
  m.atLowest = true;
  m.lowestAltitudeDegrees = altitude;
  const WindowEnd here{*lowest, true};
  const WindowEnd civil = EndOfWindow(track, sun, *lowest, latitude, longitude,
                                      kCivilTwilightAltitude, morning, !morning, Passage::kUpper);
  m.windowStart = morning ? here : civil;
  m.windowEnd = morning ? civil : here;
  return m;
}

}  // namespace

SearchInterval LocalDay(double midnightJulianDay, double longitude) {
  const double start = midnightJulianDay + longitude / 360;
  return {start, start + 1};
}

TwilightMoments FindTwilightMoments(const TruePlaceAt& sun, double midnightJulianDay,
                                    double latitude, double longitude, Twilight twilight) {
  const SearchInterval day = LocalDay(midnightJulianDay, longitude);
  const BodyTrack track =
      SampleTrack(sun, day.startJulianDay - kWindowReachDays - kSampleStepDays,
                  day.endJulianDay + kWindowReachDays + kSampleStepDays, kSampleStepDays);
  const bool morning = twilight == Twilight::kMorning;
  const AltitudeCrossings sight =
      CrossingsOf(track, sun, day, latitude, longitude, kSightTimeAltitude);

  TwilightMoments moments;
  const std::vector<double>& wanted = morning ? sight.risings : sight.settings;
  if (wanted.empty()) {
    switch (sight.course) {
      case DayCourse::kAboveAllDay:
        if (std::optional<TwilightMoments> lowest =
                AtLowest(track, sun, day, latitude, longitude, morning)) {
          return *lowest;
        }
        moments.course = SightTimeCourse::kSunAboveAllDay;
        break;
      case DayCourse::kBelowAllDay:
        moments.course = SightTimeCourse::kSunBelowAllDay;
        break;
      case DayCourse::kCrosses:
        moments.course = SightTimeCourse::kOtherWayOnly;
        break;
    }
    return moments;
  }
  moments.sightJulianDay = morning ? wanted.front() : wanted.back();
  // Morning: from the Sun at -12 (or its lowest) rising to -6 (or its
  // highest); evening: from -6 (or highest) setting to -12 (or lowest).
  const EventAltitude& first = morning ? kNauticalTwilightAltitude : kCivilTwilightAltitude;
  const EventAltitude& last = morning ? kCivilTwilightAltitude : kNauticalTwilightAltitude;
  const Passage firstPassage = morning ? Passage::kLower : Passage::kUpper;
  const Passage lastPassage = morning ? Passage::kUpper : Passage::kLower;
  moments.windowStart = EndOfWindow(track, sun, moments.sightJulianDay, latitude, longitude, first,
                                    morning, true, firstPassage);
  moments.windowEnd = EndOfWindow(track, sun, moments.sightJulianDay, latitude, longitude, last,
                                  morning, false, lastPassage);
  return moments;
}

}  // namespace sextavo
