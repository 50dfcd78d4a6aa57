#include "eventmath/AltitudeCrossings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/Angles.h"

namespace sextavo {

namespace {

// A local hour angle's difference brought into [-180, 180), degrees.
double Within180(double degrees) {
  double d = std::fmod(degrees + 180, 360.0);
  if (d < 0) d += 360;
  return d - 180;
}

// The most passes of the iteration on true places before it falls back to
// false position between the piece's ends.
constexpr int kNewtonPasses = 8;
// How far on either side of a meridian passage the altitude's extreme is
// looked for, days: the declination's own motion moves it off the meridian
// by up to about 20 minutes at 72 degrees of latitude for the Moon.
constexpr double kExtremeWindowDays = 0.15;
// The interpolated crossing is found to this, days (0.01 s): far inside
// what the true places then move it.
constexpr double kInterpolatedToleranceDays = 1e-7;

// Given a function with values of opposite signs (or a zero) at a and b,
// returns a root between them by the Illinois form of false position, to
// within tolerance days.
template <typename F>
double RootBetween(const F& f, double a, double b, double fa, double fb, double tolerance) {
  if (fa == 0) return a;
  if (fb == 0) return b;
  int side = 0;
  double c = a;
  for (int i = 0; i < 60 && b - a > tolerance; ++i) {
    c = (a * fb - b * fa) / (fb - fa);
    if (!(c > a && c < b)) c = (a + b) / 2;
    const double fc = f(c);
    if (fc == 0) return c;
    if ((fc < 0) == (fb < 0)) {
      b = c;
      fb = fc;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = c;
      fa = fc;
      if (side == 1) fb /= 2;
      side = 1;
    }
  }
  return (a * fb - b * fa) / (fb - fa);
}

// What the altitude curve needs of the body at one instant, whatever the
// latitude: the sine and cosine of the declination, the cosine and sine of
// the local hour angle, the sine of the event's altitude, and their rates
// per day (radians).
struct LatitudeFree {
  double t = 0;
  double sinDelta = 0, cosDelta = 0;
  double cosH = 0, sinH = 0;
  double sinEvent = 0;
  double deltaRate = 0, hourAngleRate = 0, eventSineRate = 0;
};

// The sine of the body's altitude less the sine of the event's altitude,
// g = sin h - sin h0 = sin(lat) sin(dec) + cos(lat) cos(dec) cos(H) - sin h0,
// of one latitude: it has the sign of h - h0 and the same zeros, and asks
// for no inverse sine.
class AltitudeCurve {
 public:
  AltitudeCurve(const BodyTrack& track, double latitude, double longitude,
                const EventAltitude& altitude)
      : track_(track),
        longitude_(longitude),
        altitude_(altitude),
        sinLatitude_(std::sin(Radians(latitude))),
        cosLatitude_(std::cos(Radians(latitude))),
        fixedEventSine_(altitude.parallaxFactor == 0 && altitude.semidiameterFactor == 0),
        eventSine_(std::sin(Radians(altitude.degrees))) {}

  // The body at an instant of the track, interpolated, with its rates.
  LatitudeFree at(double t) const {
    TruePlace rate;
    const TruePlace p = track_.at(std::clamp(t, track_.first(), track_.last()), &rate);
    LatitudeFree f = of(p);
    f.t = t;
    f.deltaRate = Radians(rate.declinationDegrees);
    f.hourAngleRate = Radians(rate.ghaDegrees);
    if (!fixedEventSine_) {
      f.eventSineRate = std::cos(Radians(EventAltitudeDegrees(altitude_, p))) *
                        Radians(altitude_.parallaxFactor * rate.horizontalParallaxDegrees +
                                altitude_.semidiameterFactor * rate.semidiameterDegrees);
    }
    return f;
  }

  // The body at a place (a sample's, or a true one), without rates.
  LatitudeFree of(const TruePlace& p) const {
    LatitudeFree f;
    const double delta = Radians(p.declinationDegrees);
    const double h = Radians(p.ghaDegrees - longitude_);
    f.sinDelta = std::sin(delta);
    f.cosDelta = std::cos(delta);
    f.cosH = std::cos(h);
    f.sinH = std::sin(h);
    f.sinEvent =
        fixedEventSine_ ? eventSine_ : std::sin(Radians(EventAltitudeDegrees(altitude_, p)));
    return f;
  }

  double value(const LatitudeFree& f) const {
    return sinLatitude_ * f.sinDelta + cosLatitude_ * f.cosDelta * f.cosH - f.sinEvent;
  }
  // dg/dt, per day.
  double slope(const LatitudeFree& f) const {
    return sinLatitude_ * f.cosDelta * f.deltaRate -
           cosLatitude_ *
               (f.sinDelta * f.cosH * f.deltaRate + f.cosDelta * f.sinH * f.hourAngleRate) -
           f.eventSineRate;
  }
  double operator()(double t) const { return value(at(t)); }

  double sinLatitude() const { return sinLatitude_; }
  double cosLatitude() const { return cosLatitude_; }
  double longitude() const { return longitude_; }
  const BodyTrack& track() const { return track_; }

 private:
  const BodyTrack& track_;
  double longitude_;
  EventAltitude altitude_;
  double sinLatitude_;
  double cosLatitude_;
  bool fixedEventSine_;
  double eventSine_;
};

// Given the curve and a piece [a, b] whose ends lie on either side of 0,
// returns the zero of the interpolated curve in it, and the curve's slope
// there: Newton's steps from the chord's estimate, a step that leaves the
// piece replaced by halving it.
std::pair<double, double> RootOfCurve(const AltitudeCurve& curve, double a, double b, double ga,
                                      double gb) {
  double t = ga == gb ? (a + b) / 2 : a - ga * (b - a) / (gb - ga);
  double slope = 0;
  for (int i = 0; i < 30; ++i) {
    const LatitudeFree f = curve.at(t);
    const double g = curve.value(f);
    slope = curve.slope(f);
    if ((g < 0) == (ga < 0)) {
      a = t;
    } else {
      b = t;
    }
    double next = slope != 0 ? t - g / slope : (a + b) / 2;
    if (!(next > a && next < b)) next = (a + b) / 2;
    const bool done = std::fabs(next - t) < kInterpolatedToleranceDays || g == 0;
    t = next;
    if (done) break;
  }
  return {t, slope};
}

// Given the curve, an estimate of a crossing between the knots a and b with
// the interpolated slope there, and a way to ask true places, iterates
// t <- t - g(t) / g' on the true altitude until a pass moves t by less than
// the tolerance (from a good estimate, one pass). A pass that would leave
// the piece, or a slope of 0, turns the search into false position on the
// true altitude between a and b. Returns the instant.
double RefineOnTruePlaces(const AltitudeCurve& curve, const TruePlaceAt& truePlaceAt, double t,
                          double slope, double a, double b) {
  const auto trueG = [&](double instant) { return curve.value(curve.of(truePlaceAt(instant))); };
  for (int pass = 0; pass < kNewtonPasses; ++pass) {
    if (pass > 0) slope = curve.slope(curve.at(t));
    if (slope == 0 || !std::isfinite(slope)) break;
    const double step = -trueG(t) / slope;
    const double next = t + step;
    if (!(next >= a - kCrossingToleranceDays && next <= b + kCrossingToleranceDays)) break;
    t = next;
    if (std::fabs(step) < kCrossingToleranceDays) return t;
  }
  const double ga = trueG(a);
  const double gb = trueG(b);
  if ((ga < 0) == (gb < 0) && ga != 0 && gb != 0) return t;
  return RootBetween(trueG, a, b, ga, gb, kCrossingToleranceDays / 4);
}

// Given the track and an unwrapped hour angle to reach, returns the instant
// between the samples a and b (whose hour angles lie on either side) at
// which the interpolated GHA equals it.
double InstantOfGha(const BodyTrack& track, double target, double a, double b) {
  const auto f = [&](double t) { return track.at(t).ghaDegrees - target; };
  return RootBetween(f, a, b, f(a), f(b), 1e-9);
}

// The unwrapped hour angles to reach for a passage at longitude: L + 360 k
// (upper) or L + 180 + 360 k (lower), and the instants of the track at which
// its GHA reaches them, in [from, to].
std::vector<double> PassagesOnTrack(const BodyTrack& track, double longitude, Passage passage,
                                    double from, double to) {
  const double offset = longitude + (passage == Passage::kLower ? 180 : 0);
  std::vector<double> instants;
  const std::vector<TruePlace>& places = track.places();
  for (std::size_t i = 0; i + 1 < places.size(); ++i) {
    const double ta = track.first() + track.step() * static_cast<double>(i);
    const double tb = ta + track.step();
    if (tb < from || ta > to) continue;
    const double ga = places[i].ghaDegrees - offset;
    const double gb = places[i + 1].ghaDegrees - offset;
    // Every whole turn k with ga <= 360 k < gb.
    for (double k = std::ceil(ga / 360); 360 * k < gb; ++k) {
      const double t = InstantOfGha(track, 360 * k + offset, ta, tb);
      if (t >= from && t <= to) instants.push_back(t);
    }
  }
  return instants;
}

// Given the curve and the body at a meridian passage, returns the instant
// near it at which the altitude is at its extreme (greatest for an upper
// passage, least for a lower one): the declination's own motion moves it off
// the meridian where dg/dt = 0, that is where
//   sin H = d'(sin lat cos d - cos lat sin d cos H) / (cos lat cos d H'),
// which a few passes of that expression find. Where the ratio is not small
// (near a pole) a search of the window about the passage takes over.
double ExtremeNear(const AltitudeCurve& curve, double passage, bool upper, double from, double to) {
  const BodyTrack& track = curve.track();
  const double lo = std::max({from, track.first(), passage - kExtremeWindowDays});
  const double hi = std::min({to, track.last(), passage + kExtremeWindowDays});
  if (lo >= hi) return std::clamp(passage, from, to);
  double t = std::clamp(passage, lo, hi);
  for (int pass = 0; pass < 6; ++pass) {
    const LatitudeFree f = curve.at(t);
    const double ratio =
        f.deltaRate *
        (curve.sinLatitude() * f.cosDelta - curve.cosLatitude() * f.sinDelta * f.cosH) /
        (curve.cosLatitude() * f.cosDelta * f.hourAngleRate);
    if (!(std::fabs(ratio) < 0.5) || f.hourAngleRate <= 0) break;
    const double hourAngle = Degrees(std::atan2(f.sinH, f.cosH));
    const double wanted = upper ? Degrees(std::asin(ratio)) : 180 - Degrees(std::asin(ratio));
    const double step = Within180(wanted - hourAngle) / Degrees(f.hourAngleRate);
    t = std::clamp(t + step, lo, hi);
    // The extreme is a knot: a second of time is close enough.
    if (std::fabs(step) < 1e-5) return t;
  }
  // A search by golden sections of the window for the extreme.
  const double g = (std::sqrt(5.0) - 1) / 2;
  const double sign = upper ? 1 : -1;
  double a = lo, b = hi;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = sign * curve(c), fd = sign * curve(d);
  for (int i = 0; i < 40 && b - a > 1e-7; ++i) {
    if (fc > fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - g * (b - a);
      fc = sign * curve(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + g * (b - a);
      fd = sign * curve(d);
    }
  }
  return (a + b) / 2;
}

// A knot of one latitude's curve: an instant and the curve's value there.
struct Knot {
  double t = 0;
  double g = 0;
  bool operator<(const Knot& other) const { return t < other.t; }
};

// A meridian passage near the interval and the body there.
struct PassagePoint {
  LatitudeFree body;
  bool upper = true;
};

// The knots at which one latitude's curve is cut into pieces that run one
// way: the ends of the interval and the samples inside it, then, for each
// meridian passage, the altitude's extreme. The extreme lies off the
// passage by dt = g'/g'' and above (or below) it by at most g'^2 / (2 g''),
// with g'' = cos(lat) cos(dec) H'^2 near the meridian: where the curve at
// the passage is further than twice that from 0, the passage itself stands
// for the extreme (the two lie on the same side of the event's altitude);
// only a pass that grazes it has its extreme found (ExtremeNear).
std::vector<Knot> Knots(const AltitudeCurve& curve, SearchInterval interval,
                        const std::vector<LatitudeFree>& fixed,
                        const std::vector<PassagePoint>& passages) {
  std::vector<Knot> knots;
  knots.reserve(fixed.size() + passages.size());
  for (const LatitudeFree& f : fixed) knots.push_back({f.t, curve.value(f)});
  for (const PassagePoint& p : passages) {
    const double g = curve.value(p.body);
    const double slope = curve.slope(p.body);
    const double curvature =
        curve.cosLatitude() * p.body.cosDelta * p.body.hourAngleRate * p.body.hourAngleRate;
    double t = p.body.t;
    if (!(curvature > 0 && std::fabs(g) > slope * slope / curvature + 1e-9)) {
      t = ExtremeNear(curve, t, p.upper, interval.startJulianDay, interval.endJulianDay);
      if (t > interval.startJulianDay && t < interval.endJulianDay) knots.push_back({t, curve(t)});
    } else if (t > interval.startJulianDay && t < interval.endJulianDay) {
      knots.push_back({t, g});
    }
  }
  std::sort(knots.begin(), knots.end());
  return knots;
}

// Lagrange weights of the samples at -1, 0, 1 and 2 for the point u, and of
// their derivatives by u.
struct CubicWeights {
  std::array<double, 4> value;
  std::array<double, 4> slope;
};

CubicWeights WeightsAt(double u) {
  const double u2 = u * u;
  return {{-(u2 * u - 3 * u2 + 2 * u) / 6, (u2 * u - 2 * u2 - u + 2) / 2,
           -(u2 * u - u2 - 2 * u) / 2, (u2 * u - u) / 6},
          {-(3 * u2 - 6 * u + 2) / 6, (3 * u2 - 4 * u - 1) / 2, -(3 * u2 - 2 * u - 2) / 2,
           (3 * u2 - 1) / 6}};
}

}  // namespace

double EventAltitudeDegrees(const EventAltitude& altitude, const TruePlace& place) {
  return altitude.degrees + altitude.parallaxFactor * place.horizontalParallaxDegrees +
         altitude.semidiameterFactor * place.semidiameterDegrees;
}

double TrueAltitudeDegrees(double latitude, const TruePlace& place, double longitude) {
  const double phi = Radians(latitude);
  const double delta = Radians(place.declinationDegrees);
  return Degrees(
      ArcSin(std::sin(phi) * std::sin(delta) +
             std::cos(phi) * std::cos(delta) * std::cos(Radians(place.ghaDegrees - longitude))));
}

BodyTrack::BodyTrack(double firstJulianDay, double stepDays, std::vector<TruePlace> places)
    : first_(firstJulianDay), step_(stepDays), places_(std::move(places)) {
  if (places_.size() < 4 || !(step_ > 0 && step_ <= 0.25)) {
    throw std::invalid_argument(
        "a body track needs four places or more and a step of 0.25 day or less");
  }
  for (std::size_t i = 1; i < places_.size(); ++i) {
    const double turns = std::floor((places_[i - 1].ghaDegrees - places_[i].ghaDegrees) / 360) + 1;
    if (places_[i].ghaDegrees < places_[i - 1].ghaDegrees) places_[i].ghaDegrees += 360 * turns;
  }
}

TruePlace BodyTrack::at(double julianDay, TruePlace* perDay) const {
  const double x = (julianDay - first_) / step_;
  const auto last = static_cast<std::ptrdiff_t>(places_.size()) - 3;
  const std::ptrdiff_t i =
      std::clamp(static_cast<std::ptrdiff_t>(std::floor(x)), std::ptrdiff_t{1}, last);
  const CubicWeights w = WeightsAt(x - static_cast<double>(i));
  TruePlace p, rate;
  for (int k = 0; k < 4; ++k) {
    const TruePlace& s = places_[static_cast<std::size_t>(i - 1 + k)];
    p.ghaDegrees += w.value[k] * s.ghaDegrees;
    p.declinationDegrees += w.value[k] * s.declinationDegrees;
    p.horizontalParallaxDegrees += w.value[k] * s.horizontalParallaxDegrees;
    p.semidiameterDegrees += w.value[k] * s.semidiameterDegrees;
    rate.ghaDegrees += w.slope[k] * s.ghaDegrees;
    rate.declinationDegrees += w.slope[k] * s.declinationDegrees;
    rate.horizontalParallaxDegrees += w.slope[k] * s.horizontalParallaxDegrees;
    rate.semidiameterDegrees += w.slope[k] * s.semidiameterDegrees;
  }
  if (perDay != nullptr) {
    *perDay = {rate.ghaDegrees / step_, rate.declinationDegrees / step_,
               rate.horizontalParallaxDegrees / step_, rate.semidiameterDegrees / step_};
  }
  return p;
}

BodyTrack SampleTrack(const TruePlaceAt& placeAt, double first, double last, double stepDays) {
  std::vector<TruePlace> places;
  for (int i = 0;; ++i) {
    const double t = first + stepDays * i;
    places.push_back(placeAt(t));
    if (t >= last && places.size() >= 4) break;
  }
  return BodyTrack(first, stepDays, std::move(places));
}

std::vector<AltitudeCrossings> FindAltitudeCrossings(
    const BodyTrack& track, const TruePlaceAt& truePlaceAt, SearchInterval interval,
    std::span<const double> latitudes, double longitude, const EventAltitude& altitude) {
  // What every latitude shares: the body at the ends of the interval, at the
  // samples inside it and at the meridian passages near it.
  const AltitudeCurve any(track, 0, longitude, altitude);
  std::vector<LatitudeFree> fixed{any.at(interval.startJulianDay), any.at(interval.endJulianDay)};
  for (std::size_t i = 0; i < track.places().size(); ++i) {
    const double t = track.first() + track.step() * static_cast<double>(i);
    if (!(t > interval.startJulianDay && t < interval.endJulianDay)) continue;
    LatitudeFree f = any.of(track.places()[i]);
    f.t = t;
    fixed.push_back(f);
  }
  std::vector<PassagePoint> passages;
  for (const Passage passage : {Passage::kUpper, Passage::kLower}) {
    for (double t :
         PassagesOnTrack(track, longitude, passage, interval.startJulianDay - kExtremeWindowDays,
                         interval.endJulianDay + kExtremeWindowDays)) {
      passages.push_back({any.at(t), passage == Passage::kUpper});
    }
  }

  std::vector<AltitudeCrossings> result;
  result.reserve(latitudes.size());
  for (double latitude : latitudes) {
    const AltitudeCurve curve(track, latitude, longitude, altitude);
    const std::vector<Knot> knots = Knots(curve, interval, fixed, passages);

    AltitudeCrossings crossings;
    for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
      const Knot &a = knots[k], &b = knots[k + 1];
      // A piece holds a crossing when its ends lie on either side; an end
      // exactly on the altitude counts as above it.
      if ((a.g >= 0) == (b.g >= 0) || b.t <= a.t) continue;
      const auto [estimate, slope] = RootOfCurve(curve, a.t, b.t, a.g, b.g);
      const double t = RefineOnTruePlaces(curve, truePlaceAt, estimate, slope, a.t, b.t);
      if (t < interval.startJulianDay || t >= interval.endJulianDay) continue;
      (b.g >= 0 ? crossings.risings : crossings.settings).push_back(t);
    }
    if (crossings.risings.empty() && crossings.settings.empty()) {
      // No crossing: the curve stays on one side; its middle tells which.
      const double middle = knots[knots.size() / 2].g;
      crossings.course = middle >= 0 ? DayCourse::kAboveAllDay : DayCourse::kBelowAllDay;
    }
    result.push_back(std::move(crossings));
  }
  return result;
}

std::vector<double> FindMeridianPassages(const BodyTrack& track, const TruePlaceAt& truePlaceAt,
                                         SearchInterval interval, double longitude,
                                         Passage passage) {
  const double offset = longitude + (passage == Passage::kLower ? 180 : 0);
  std::vector<double> instants;
  for (double estimate : PassagesOnTrack(track, longitude, passage, interval.startJulianDay - 0.05,
                                         interval.endJulianDay + 0.05)) {
    double t = estimate;
    for (int pass = 0; pass < kNewtonPasses; ++pass) {
      TruePlace rate;
      track.at(std::clamp(t, track.first(), track.last()), &rate);
      const double step = -Within180(truePlaceAt(t).ghaDegrees - offset) / rate.ghaDegrees;
      t += step;
      if (std::fabs(step) < kCrossingToleranceDays) break;
    }
    if (t >= interval.startJulianDay && t < interval.endJulianDay) instants.push_back(t);
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

}  // namespace sextavo
