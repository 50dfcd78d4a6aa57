#include "events/AltitudeCrossings.h"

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
// bisecting between the piece's ends.
constexpr int kNewtonPasses = 8;
// Step of the numerical slope of an interpolated altitude curve, days (8.6 s).
constexpr double kSlopeStepDays = 1e-4;
// How far on either side of a meridian passage the altitude's extreme is
// looked for, days: the declination's own motion moves it off the meridian
// by up to about 20 minutes at 72 degrees of latitude for the Moon.
constexpr double kExtremeWindowDays = 0.15;

// The altitude curve of one latitude over the track: f(t) = h(t) - h0(t),
// degrees, from the interpolated places.
class AltitudeCurve {
 public:
  AltitudeCurve(const BodyTrack& track, double latitude, double longitude,
                const EventAltitude& altitude)
      : track_(track),
        latitude_(latitude),
        longitude_(longitude),
        altitude_(altitude),
        sinLatitude_(std::sin(Radians(latitude))),
        cosLatitude_(std::cos(Radians(latitude))) {}

  double operator()(double t) const { return of(track_.at(Clamp(t))); }

  // The same from a place: the true one when refining.
  double of(const TruePlace& p) const {
    const double delta = Radians(p.declination);
    const double cosH = std::cos(Radians(p.gha - longitude_));
    const double sinH = sinLatitude_ * std::sin(delta) + cosLatitude_ * std::cos(delta) * cosH;
    return Degrees(ArcSin(sinH)) - EventAltitudeDegrees(altitude_, p);
  }

  // Degrees per day, from the interpolated curve.
  double slope(double t) const {
    const double a = Clamp(t - kSlopeStepDays);
    const double b = Clamp(t + kSlopeStepDays);
    return ((*this)(b) - (*this)(a)) / (b - a);
  }

  double latitude() const { return latitude_; }
  double sinLatitude() const { return sinLatitude_; }
  double cosLatitude() const { return cosLatitude_; }
  double longitude() const { return longitude_; }
  const BodyTrack& track() const { return track_; }

 private:
  double Clamp(double t) const { return std::clamp(t, track_.first(), track_.last()); }

  const BodyTrack& track_;
  double latitude_;
  double longitude_;
  EventAltitude altitude_;
  double sinLatitude_;
  double cosLatitude_;
};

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

// Given the curve, an estimate of a crossing between the knots a and b and a
// way to ask true places, iterates t <- t - f(t) / f'(t) on the true
// altitude (the slope from the interpolated curve) until a pass moves t by
// less than the tolerance. A pass that would leave the piece, or a slope of
// 0, turns the search into false position on the true altitude between a and
// b. Returns the instant.
double RefineOnTruePlaces(const AltitudeCurve& curve, const TruePlaceAt& truePlaceAt, double t,
                          double a, double b) {
  const auto trueF = [&](double instant) { return curve.of(truePlaceAt(instant)); };
  for (int pass = 0; pass < kNewtonPasses; ++pass) {
    const double slope = curve.slope(t);
    if (slope == 0 || !std::isfinite(slope)) break;
    const double step = -trueF(t) / slope;
    const double next = t + step;
    if (!(next >= a - kCrossingToleranceDays && next <= b + kCrossingToleranceDays)) break;
    t = next;
    if (std::fabs(step) < kCrossingToleranceDays) return t;
  }
  const double fa = trueF(a);
  const double fb = trueF(b);
  if ((fa < 0) == (fb < 0) && fa != 0 && fb != 0) return t;
  return RootBetween(trueF, a, b, fa, fb, kCrossingToleranceDays / 4);
}

// Given the track and an unwrapped hour angle to reach, returns the instant
// between the samples a and b (whose hour angles lie on either side) at
// which the interpolated GHA equals it.
double InstantOfGha(const BodyTrack& track, double target, double a, double b) {
  const auto f = [&](double t) { return track.at(t).gha - target; };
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
    const double ga = places[i].gha - offset;
    const double gb = places[i + 1].gha - offset;
    // Every whole turn k with ga <= 360 k < gb.
    for (double k = std::ceil(ga / 360); 360 * k < gb; ++k) {
      const double t = InstantOfGha(track, 360 * k + offset, ta, tb);
      if (t >= from && t <= to) instants.push_back(t);
    }
  }
  return instants;
}

// Given the curve and an instant of a meridian passage, returns the instant
// near it at which the altitude is at its extreme (greatest for an upper
// passage, least for a lower one): the declination's own motion moves it off
// the meridian where d(sin h)/dt = 0, that is where
//   sin H = d'(sin lat cos d - cos lat sin d cos H) / (cos lat cos d H'),
// which a few passes of that expression find. Where the ratio is not small
// (near a pole) a search of the window about the passage takes over.
double ExtremeNear(const AltitudeCurve& curve, double passage, bool upper, double from, double to) {
  const BodyTrack& track = curve.track();
  const double lo = std::max({from, track.first(), passage - kExtremeWindowDays});
  const double hi = std::min({to, track.last(), passage + kExtremeWindowDays});
  if (lo >= hi) return std::clamp(passage, from, to);
  double t = std::clamp(passage, lo, hi);
  bool settled = false;
  for (int pass = 0; pass < 4; ++pass) {
    TruePlace rate;
    const TruePlace p = track.at(t, &rate);
    const double delta = Radians(p.declination);
    const double deltaRate = Radians(rate.declination);
    const double hourAngle = p.gha - curve.longitude();
    const double cosH = std::cos(Radians(hourAngle));
    const double ratio =
        deltaRate *
        (curve.sinLatitude() * std::cos(delta) - curve.cosLatitude() * std::sin(delta) * cosH) /
        (curve.cosLatitude() * std::cos(delta) * Radians(rate.gha));
    if (!(std::fabs(ratio) < 0.5) || rate.gha <= 0) break;
    const double wanted = upper ? Degrees(std::asin(ratio)) : 180 - Degrees(std::asin(ratio));
    const double step = Within180(wanted - hourAngle) / rate.gha;
    t = std::clamp(t + step, lo, hi);
    if (std::fabs(step) < 1e-7) {
      settled = true;
      break;
    }
  }
  if (settled) return t;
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

// The instants at which one latitude's curve is cut into pieces that run
// one way: the ends of the interval, the samples inside it and the
// altitude's extremes near the meridian passages.
std::vector<double> Knots(const AltitudeCurve& curve, SearchInterval interval,
                          const std::vector<double>& upper, const std::vector<double>& lower) {
  const BodyTrack& track = curve.track();
  std::vector<double> knots{interval.start, interval.end};
  for (std::size_t i = 0; i < track.places().size(); ++i) {
    const double t = track.first() + track.step() * static_cast<double>(i);
    if (t > interval.start && t < interval.end) knots.push_back(t);
  }
  for (int kind = 0; kind < 2; ++kind) {
    for (double passage : kind == 0 ? upper : lower) {
      const double t = ExtremeNear(curve, passage, kind == 0, interval.start, interval.end);
      if (t > interval.start && t < interval.end) knots.push_back(t);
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
  return altitude.degrees + altitude.parallaxFactor * place.horizontalParallax +
         altitude.semidiameterFactor * place.semidiameter;
}

double TrueAltitudeDegrees(double latitude, const TruePlace& place, double longitude) {
  const double phi = Radians(latitude);
  const double delta = Radians(place.declination);
  return Degrees(
      ArcSin(std::sin(phi) * std::sin(delta) +
             std::cos(phi) * std::cos(delta) * std::cos(Radians(place.gha - longitude))));
}

BodyTrack::BodyTrack(double firstJulianDay, double stepDays, std::vector<TruePlace> places)
    : first_(firstJulianDay), step_(stepDays), places_(std::move(places)) {
  if (places_.size() < 4 || !(step_ > 0 && step_ <= 0.25)) {
    throw std::invalid_argument(
        "a body track needs four places or more and a step of 0.25 day or less");
  }
  for (std::size_t i = 1; i < places_.size(); ++i) {
    const double turns = std::floor((places_[i - 1].gha - places_[i].gha) / 360) + 1;
    if (places_[i].gha < places_[i - 1].gha) places_[i].gha += 360 * turns;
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
    p.gha += w.value[k] * s.gha;
    p.declination += w.value[k] * s.declination;
    p.horizontalParallax += w.value[k] * s.horizontalParallax;
    p.semidiameter += w.value[k] * s.semidiameter;
    rate.gha += w.slope[k] * s.gha;
    rate.declination += w.slope[k] * s.declination;
    rate.horizontalParallax += w.slope[k] * s.horizontalParallax;
    rate.semidiameter += w.slope[k] * s.semidiameter;
  }
  if (perDay != nullptr) {
    *perDay = {rate.gha / step_, rate.declination / step_, rate.horizontalParallax / step_,
               rate.semidiameter / step_};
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
  // The meridian passages near the interval, shared by every latitude.
  const double from = interval.start - kExtremeWindowDays;
  const double to = interval.end + kExtremeWindowDays;
  const std::vector<double> upper = PassagesOnTrack(track, longitude, Passage::kUpper, from, to);
  const std::vector<double> lower = PassagesOnTrack(track, longitude, Passage::kLower, from, to);

  std::vector<AltitudeCrossings> result;
  result.reserve(latitudes.size());
  for (double latitude : latitudes) {
    const AltitudeCurve curve(track, latitude, longitude, altitude);
    const std::vector<double> knots = Knots(curve, interval, upper, lower);
    std::vector<double> values;
    values.reserve(knots.size());
    for (double t : knots) values.push_back(curve(t));

    AltitudeCrossings crossings;
    for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
      const double a = knots[k], b = knots[k + 1];
      const double fa = values[k], fb = values[k + 1];
      // A piece holds a crossing when its ends lie on either side; an end
      // exactly on the altitude counts as above it.
      if ((fa >= 0) == (fb >= 0) || b <= a) continue;
      const double estimate = RootBetween(curve, a, b, fa, fb, 1e-8);
      const double t = RefineOnTruePlaces(curve, truePlaceAt, estimate, a, b);
      if (t < interval.start || t >= interval.end) continue;
      (fb >= 0 ? crossings.risings : crossings.settings).push_back(t);
    }
    if (crossings.risings.empty() && crossings.settings.empty()) {
      // No crossing: the curve stays on one side; its middle tells which.
      const double middle = values[values.size() / 2];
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
  for (double estimate :
       PassagesOnTrack(track, longitude, passage, interval.start - 0.05, interval.end + 0.05)) {
    double t = estimate;
    for (int pass = 0; pass < kNewtonPasses; ++pass) {
      TruePlace rate;
      track.at(std::clamp(t, track.first(), track.last()), &rate);
      const double step = -Within180(truePlaceAt(t).gha - offset) / rate.gha;
      t += step;
      if (std::fabs(step) < kCrossingToleranceDays) break;
    }
    if (t >= interval.start && t < interval.end) instants.push_back(t);
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

}  // namespace sextavo
