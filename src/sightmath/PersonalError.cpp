/*
 * Sorts the errors of sights taken at known positions by kind of sight and altitude band, and sums
 * up each group as a mean and standard deviation with their intervals. Those summaries feed two
 * separate results. The standard deviation becomes the sigma of lines of that kind once there are
 * enough sights, and the mean becomes a correction to offer when it is significant. SigmaOfKind
 * falls back on the general sea value, so a kind without a learned sigma still gets one.
 */
#include "sightmath/PersonalError.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sightmath/Quantiles.h"

namespace sextavo {

// The Sun and Moon are settled before the number ranges are tested: numbers from 1 up to kMercury
// are stars, kMercury to kSaturn planets, and others have no kind. The limb matters for the Sun
// alone.
std::optional<SightKind> KindOfSight(BodyNumber body, bool upperLimb) {
  if (body == kSun) return upperLimb ? SightKind::kSunUpperLimb : SightKind::kSunLowerLimb;
  if (body == kMoon) return SightKind::kMoon;
  if (body >= kMercury && body <= kSaturn) return SightKind::kPlanet;
  if (body >= 1 && body < kMercury) return SightKind::kStar;
  return std::nullopt;
}

std::string_view KindHeading(SightKind kind) {
  switch (kind) {
    case SightKind::kSunLowerLimb:
      return "Sun lower limb";
    case SightKind::kSunUpperLimb:
      return "Sun upper limb";
    case SightKind::kMoon:
      return "Moon";
    case SightKind::kPlanet:
      return "Planets";
    case SightKind::kStar:
      return "Stars";
  }
  return "";
}

std::string_view KindInSentence(SightKind kind) {
  switch (kind) {
    case SightKind::kSunLowerLimb:
      return "Sun lower-limb";
    case SightKind::kSunUpperLimb:
      return "Sun upper-limb";
    case SightKind::kMoon:
      return "Moon";
    case SightKind::kPlanet:
      return "planet";
    case SightKind::kStar:
      return "star";
  }
  return "";
}

// Both limits belong to the middle band: 15 and 40 give kMiddle, 14.9 gives kLow and 40.1 kHigh.
AltitudeBand BandOfAltitude(double observedAltitudeDeg) {
  if (observedAltitudeDeg < 15) return AltitudeBand::kLow;
  if (observedAltitudeDeg <= 40) return AltitudeBand::kMiddle;
  return AltitudeBand::kHigh;
}

std::string_view BandHeading(AltitudeBand band) {
  switch (band) {
    case AltitudeBand::kLow:
      return "below 15";
    case AltitudeBand::kMiddle:
      return "15-40";
    case AltitudeBand::kHigh:
      return "above 40";
  }
  return "";
}

ErrorSummary SummariseErrors(std::span<const double> errorsArcmin) {
  ErrorSummary summary;
  summary.count = static_cast<int>(errorsArcmin.size());
  if (summary.count == 0) return summary;
  // Two passes: the mean, then the squares about it (no cancellation).
  double sum = 0;
  for (double e : errorsArcmin) sum += e;
  const double n = summary.count;
  summary.meanArcmin = sum / n;
  // A single sight gives no spread, so its interval shrinks to the mean itself.
  summary.mean = {summary.meanArcmin, summary.meanArcmin};
  if (summary.count < 2) return summary;
  double squares = 0;
  for (double e : errorsArcmin) squares += (e - summary.meanArcmin) * (e - summary.meanArcmin);
  const int degrees = summary.count - 1;
  summary.sdArcmin = std::sqrt(squares / degrees);
  const double tail = (1 - kIntervalProbability) / 2;
  const double t = StudentTQuantile(1 - tail, degrees);
  const double halfWidth = t * summary.sdArcmin / std::sqrt(n);
  summary.mean = {summary.meanArcmin - halfWidth, summary.meanArcmin + halfWidth};
  // The larger chi-square quantile is the divisor of the lower limit and the smaller one of the
  // upper, so the interval lies unevenly about sdArcmin, reaching further upward.
  summary.sd = {summary.sdArcmin * std::sqrt(degrees / ChiSquareQuantile(1 - tail, degrees)),
                summary.sdArcmin * std::sqrt(degrees / ChiSquareQuantile(tail, degrees))};
  return summary;
}

PersonalErrors SummarisePersonalErrors(std::span<const ErrorSample> samples) {
  std::array<std::vector<double>, kSightKinds> byKind;
  std::array<std::array<std::vector<double>, kAltitudeBands>, kSightKinds> byBand;
  for (const ErrorSample& s : samples) {
    // The enum values serve as array indexes here and in the band lookup, so they must run from 0
    // without gaps. Each sample is entered twice, under its kind and under its band.
    const int kind = static_cast<int>(s.kind);
    byKind[kind].push_back(s.errorArcmin);
    byBand[kind][static_cast<int>(BandOfAltitude(s.observedAltitudeDeg))].push_back(s.errorArcmin);
  }
  PersonalErrors errors;
  for (int k = 0; k < kSightKinds; ++k) {
    errors.byKind[k] = SummariseErrors(byKind[k]);
    for (int b = 0; b < kAltitudeBands; ++b)
      errors.byKindAndBand[k][b] = SummariseErrors(byBand[k][b]);
  }
  return errors;
}

std::optional<double> LearnedSigma(const ErrorSummary& summary) {
  if (summary.count < kFewestSightsForSigma) return std::nullopt;
  // A few sights that happen to agree closely could give a sigma near 0, and weights go as 1 /
  // sigma^2, so such lines would outweigh the rest of a fix; the floor prevents that. The
  // deviation is taken about the mean, so a constant error does not widen it.
  return std::max(summary.sdArcmin, kSmallestLearnedSigmaArcmin);
}

std::vector<KindSigma> KindSigmasOf(const PersonalErrors& errors) {
  std::vector<KindSigma> learned;
  for (SightKind kind : kAllSightKinds) {
    const std::optional<double> sigma = LearnedSigma(errors.of(kind));
    // The value passes from arcminutes to nautical miles unchanged, as one minute of altitude
    // shifts a line by one mile.
    if (sigma) learned.push_back({kind, *sigma, errors.of(kind).count});
  }
  return learned;
}

double SigmaOfKind(std::span<const KindSigma> learned, std::optional<SightKind> kind) {
  for (const KindSigma& k : learned) {
    // A sight without a kind matches no entry and gets the default.
    if (kind && k.kind == *kind) return k.sigmaNm;
  }
  return kLineSigmaAtSeaNm;
}

std::optional<double> OfferedCorrection(const ErrorSummary& summary) {
  if (!summary.meanIsSignificant()) return std::nullopt;
  // A tenth of a minute is the least the sextant step shows.
  const double correction = -std::round(summary.meanArcmin * 10) / 10;
  // A mean of 1.26 offers -1.3, opposite in sign to the error. A mean of 0.04 rounds to -0.0,
  // which compares equal to 0, so nothing is offered.
  if (correction == 0) return std::nullopt;
  return correction;
}

}  // namespace sextavo
