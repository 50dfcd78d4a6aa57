#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sightmath/Fix.h"
#include "starup/AlmanacResults.h"

namespace sextavo {

// The navigator's own error, learned from sights taken where the ship's
// position was known: each such sight's error is Ho less the altitude
// computed at the known position, minutes of arc, positive when the sight
// reads high. The errors of one kind of sight are taken as a sample of a
// normal error: their mean is the navigator's personal error, their
// standard deviation the scatter of a line of that kind.

// The kinds of sight whose errors are told apart: each limb of the Sun has
// its own (a personal error of the limb's contact is as common as one of
// the reading), the Moon's limbs are one kind, and so are all planets and
// all stars.
enum class SightKind { kSunLowerLimb, kSunUpperLimb, kMoon, kPlanet, kStar };
inline constexpr int kSightKinds = 5;
inline constexpr std::array<SightKind, kSightKinds> kAllSightKinds = {
    SightKind::kSunLowerLimb, SightKind::kSunUpperLimb, SightKind::kMoon, SightKind::kPlanet,
    SightKind::kStar};

// The kind of a sight of this body (and limb, for the Sun); none for a body
// of typed almanac data, whose kind the program is not told.
std::optional<SightKind> KindOfSight(BodyNumber body, bool upperLimb);

// "Sun lower limb", "Sun upper limb", "Moon", "Planets", "Stars".
std::string_view KindHeading(SightKind kind);
// As a sentence names the sights: "Sun lower-limb", "Sun upper-limb",
// "Moon", "planet", "star" ("Your star sights read ...").
std::string_view KindInSentence(SightKind kind);

// Bands of observed altitude: below 15 degrees, 15 to 40 degrees (both
// ends in it), above 40 degrees.
enum class AltitudeBand { kLow, kMiddle, kHigh };
inline constexpr int kAltitudeBands = 3;
AltitudeBand BandOfAltitude(double observedAltitudeDeg);
std::string_view BandHeading(AltitudeBand band);  // "below 15", "15-40", "above 40"

// A sample of fewer sights than this tells nothing the navigator should
// act on: its figures are not shown.
inline constexpr int kFewestSightsToTell = 5;
// The sigma of a kind replaces the assumed 1' of a line from this many
// sights on.
inline constexpr int kFewestSightsForSigma = 10;
// The probability of every interval of the summary.
inline constexpr double kIntervalProbability = 0.95;

struct Interval {
  double low = 0;
  double high = 0;
  bool holds(double value) const { return low <= value && value <= high; }
};

// What a sample of errors (arcminutes) says.
struct ErrorSummary {
  int count = 0;
  double meanArcmin = 0;
  double sdArcmin = 0;  // the sample's standard deviation, on count - 1 degrees
  // With two sights or more: the 95 % interval of the mean, by Student's t
  // on count - 1 degrees (mean -/+ t s / sqrt(count)), and that of the
  // standard deviation, by chi-square on count - 1 degrees
  // (s sqrt((count - 1) / chi2(0.975)) to s sqrt((count - 1) / chi2(0.025))).
  Interval mean;
  Interval sd;

  bool enoughToTell() const { return count >= kFewestSightsToTell; }
  // Enough sights, and the mean's interval leaves 0 out.
  bool meanIsSignificant() const { return enoughToTell() && (mean.low > 0 || mean.high < 0); }
};

ErrorSummary SummariseErrors(std::span<const double> errorsArcmin);

// One sight's error as the summaries take it: the error of the reading as
// it was taken, before any correction of the navigator's own error was
// applied to it (so that sights worked with and without the correction
// measure the same thing).
struct ErrorSample {
  SightKind kind = SightKind::kStar;
  double observedAltitudeDeg = 0;
  double errorArcmin = 0;
};

// The summaries of the errors by kind, and by kind and altitude band.
struct PersonalErrors {
  std::array<ErrorSummary, kSightKinds> byKind{};
  std::array<std::array<ErrorSummary, kAltitudeBands>, kSightKinds> byKindAndBand{};

  const ErrorSummary& of(SightKind kind) const { return byKind[static_cast<int>(kind)]; }
  const ErrorSummary& of(SightKind kind, AltitudeBand band) const {
    return byKindAndBand[static_cast<int>(kind)][static_cast<int>(band)];
  }
};

PersonalErrors SummarisePersonalErrors(std::span<const ErrorSample> samples);

// The smallest sigma a line is given from the log: a sextant is read to a
// tenth of a minute at best, and a sample that agrees closer than that
// (or not at all) must not make a line all but exact.
inline constexpr double kSmallestLearnedSigmaArcmin = 0.1;

// The sigma of a line of this kind learned from the log (arcminutes, a
// nautical mile to the minute): the sample's standard deviation from
// kFewestSightsForSigma sights on, kSmallestLearnedSigmaArcmin at least;
// none before.
std::optional<double> LearnedSigma(const ErrorSummary& summary);

// The navigator's own sigma of a kind of sight, and the sights at known
// positions it was learned from.
struct KindSigma {
  SightKind kind = SightKind::kStar;
  double sigmaNm = kLineSigmaAtSeaNm;
  int sights = 0;
};

// The kinds whose sigma the errors tell (LearnedSigma), in the order of
// the kinds.
std::vector<KindSigma> KindSigmasOf(const PersonalErrors& errors);

// The sigma a line of the kind takes: its own among `learned`, else
// kLineSigmaAtSeaNm (and for no kind).
double SigmaOfKind(std::span<const KindSigma> learned, std::optional<SightKind> kind);

// The correction to offer for a sight of this kind, arcminutes, to be added
// to the sextant reading: minus the mean error, when it is significant and
// shows as at least 0.1'; none otherwise.
std::optional<double> OfferedCorrection(const ErrorSummary& summary);

}  // namespace sextavo
