#pragma once

#include <functional>
#include <span>
#include <vector>

namespace sextavo {

// The general search for the moments at which a body's true altitude at a
// place crosses a given altitude (rising, setting, the twilights) and for its
// meridian passages, over an interval such as a local day. One search serves
// many latitudes of the same meridian at once (the almanac pages' table of
// 72 N to 60 S) or a single DR (the twilight planner). The search needs no
// screen and keeps no state.
//
// How it works: the body's places are sampled once at a fixed step on a grid
// shared by every latitude (BodyTrack); each latitude's altitude curve (in
// sines: sin h - sin h0) is cut at the samples and at the meridian passages
// (or, for a pass that grazes the event's altitude, at the altitude's
// extreme beside the passage) into pieces on which it runs one way; a piece
// whose ends lie on either side of the event's altitude holds one crossing,
// found on the interpolated places and then iterated on the true places to
// kCrossingToleranceDays.
//
// Frames and signs: Greenwich hour angles and declinations are those of the
// program's almanac (true equator of date); latitudes north positive,
// longitudes west positive, degrees; instants are Julian dates on the UT
// scale. Altitudes are geocentric and without refraction: what an event
// takes for refraction, semidiameter and parallax is folded into its
// EventAltitude.

// The place of a body at one instant, as the program's almanac gives it.
struct TruePlace {
  double ghaDegrees = 0;                 // Greenwich hour angle, degrees (any whole turns)
  double declinationDegrees = 0;         // degrees, north positive
  double horizontalParallaxDegrees = 0;  // equatorial horizontal parallax, degrees; 0 for none
  double semidiameterDegrees = 0;        // degrees; 0 for an event of the centre
};

// Given a Julian date (UT), returns the body's true place at that instant.
using TruePlaceAt = std::function<TruePlace(double julianDay)>;

// The altitude of the body's centre (geocentric, no refraction) at which an
// event happens, degrees:
//   h0 = degrees + parallaxFactor x HP + semidiameterFactor x SD,
// with HP and SD those of the body at the instant of the event.
struct EventAltitude {
  double degrees = 0;
  double parallaxFactor = 0;
  double semidiameterFactor = 0;
};

// The Sun's centre 50' below the horizon: 34' of refraction at the horizon
// and 16' of a mean semidiameter, as the printed almanacs take sunrise and
// sunset.
inline constexpr EventAltitude kSunriseSunsetAltitude{-50.0 / 60};
// The Sun's centre 6, 9 and 12 degrees below the horizon: civil twilight,
// the time of star sights (halfway between civil and nautical twilight) and
// nautical twilight.
inline constexpr EventAltitude kCivilTwilightAltitude{-6};
inline constexpr EventAltitude kSightTimeAltitude{-9};
inline constexpr EventAltitude kNauticalTwilightAltitude{-12};
// The Moon's upper limb on the horizon: the centre SD below it, lowered by
// 34' of refraction and raised by the parallax in altitude, which at the
// horizon is the horizontal parallax HP.
inline constexpr EventAltitude kMoonriseMoonsetAltitude{-34.0 / 60, 1, -1};

// Given an event's altitude and the body's place, returns h0, degrees.
double EventAltitudeDegrees(const EventAltitude& altitude, const TruePlace& place);

// Given the DR latitude (degrees, north positive), the body's place and the
// DR longitude (degrees, west positive), returns the body's true altitude,
// degrees: sin h = sin(lat) sin(dec) + cos(lat) cos(dec) cos(GHA - longitude).
double TrueAltitudeDegrees(double latitude, const TruePlace& place, double longitude);

// A body's places through a span of time at a fixed step, for the searches
// to interpolate in. The Greenwich hour angle is kept continuous (a whole
// turn added wherever a sample's is below the one before), so a step must be
// short enough for the hour angle to advance less than 180 degrees: at most
// 0.25 day (6 h) for the Sun, the Moon and the planets.
class BodyTrack {
 public:
  // Given the instant of the first sample (Julian date, UT), the step (days,
  // greater than 0, at most 0.25) and the places at first, first + step, ...
  // (at least four of them).
  BodyTrack(double firstJulianDay, double stepDays, std::vector<TruePlace> places);

  double first() const { return first_; }
  double last() const { return first_ + step_ * static_cast<double>(places_.size() - 1); }
  double step() const { return step_; }
  const std::vector<TruePlace>& places() const { return places_; }

  // Given an instant within [first(), last()], returns the place there by
  // cubic interpolation through the four samples about it (the first or last
  // four at the ends), GHA continuous; the derivative, when asked for, is
  // that of the same cubic, per day.
  TruePlace at(double julianDay, TruePlace* perDay = nullptr) const;

 private:
  double first_;
  double step_;
  std::vector<TruePlace> places_;
};

// Given a way to ask the body's true place, returns its track sampled at
// first, first + step, ... up to the first sample at or beyond last (at least
// four samples).
BodyTrack SampleTrack(const TruePlaceAt& placeAt, double first, double last, double stepDays);

// The span a search looks in: from start (included) to end (excluded),
// Julian dates, UT. A local day of the meridian at longitude L (degrees,
// west positive) begins at 0h UT of the date + L / 360 day.
struct SearchInterval {
  double startJulianDay = 0;
  double endJulianDay = 0;
};

// How close to the true instant an iterated crossing or passage is: 0.1
// minute of time, in days.
inline constexpr double kCrossingToleranceDays = 0.1 / 1440;

// How the body's altitude stands to the event's over the interval.
enum class DayCourse {
  kCrosses,      // at least one crossing in the interval
  kAboveAllDay,  // no crossing: above throughout (a twilight all night, a midnight Sun)
  kBelowAllDay,  // no crossing: below throughout
};

// The crossings of one latitude.
struct AltitudeCrossings {
  std::vector<double> risings;   // upward crossings in the interval, in order, Julian dates
  std::vector<double> settings;  // downward crossings, likewise
  DayCourse course = DayCourse::kCrosses;
};

// Given the body's track (covering the interval, best with a step to spare
// on either side), its true places, the interval, the latitudes (degrees,
// north positive, within +/-89), the longitude of their meridian (degrees,
// west positive) and the event's altitude, returns for each latitude, in the
// order given, the instants in the interval at which the body's true
// altitude crosses the event's altitude going up (risings) and going down
// (settings), each within kCrossingToleranceDays of the true instant, and,
// when there is none, whether the body stays above or below all through.
// Each crossing asks truePlaceAt once or twice; grazing ones a few times
// more.
std::vector<AltitudeCrossings> FindAltitudeCrossings(
    const BodyTrack& track, const TruePlaceAt& truePlaceAt, SearchInterval interval,
    std::span<const double> latitudes, double longitude, const EventAltitude& altitude);

// Which meridian passage.
enum class Passage {
  kUpper,  // local hour angle 0: the body on the meridian toward the equator side of the sky
  kLower,  // local hour angle 180
};

// Given the body's track, its true places, the interval and a longitude
// (degrees, west positive), returns the instants in the interval, in order,
// at which the body's local hour angle there (GHA less the longitude) is 0
// (upper passage) or 180 degrees (lower passage), each within
// kCrossingToleranceDays. At Greenwich (longitude 0) these are the printed
// almanac's meridian passages, in UT.
std::vector<double> FindMeridianPassages(const BodyTrack& track, const TruePlaceAt& truePlaceAt,
                                         SearchInterval interval, double longitude,
                                         Passage passage);

}  // namespace sextavo
