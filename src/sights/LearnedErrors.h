#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sightlog/LoggedSight.h"
#include "sightmath/PersonalError.h"
#include "sights/Navigator.h"

namespace sextavo {

// The errors of the logged sights that have a known position, as the
// summaries take them: each of a kind (typed almanac data has none) at its
// Ho, the error less the correction applied to its reading (the error of
// the reading as it was taken).
std::vector<ErrorSample> ErrorSamplesOf(std::span<const LoggedSight> sights);

// The navigator's own errors from the log of the working directory. A log
// that is missing or cannot be read tells nothing (the sight screens say
// nothing of it: storing a sight reports the log's state).
PersonalErrors PersonalErrorsInLog(const Navigator& navigator);

// The kind of the current sight (its body and limb), or none.
std::optional<SightKind> CurrentSightKind(const Navigator& navigator);

// The kinds whose sigma the log has learned (LearnedSigma), in the order of
// the kinds; none when the log cannot be read.
std::vector<KindSigma> LearnedKindSigmas(const Navigator& navigator);

// Which sigma lines take, in the longest form within `width` characters:
// "Sigma: your star 0.6' (14 sights), else 1'" (each kind in words, ", else
// 1'" when some line keeps the sigma of sights at sea), then "Sigma: Sun LL
// 0.3' (24), stars 0.6' (14), else 1'", then "Sigma: your own of 3 kinds (the
// sight log), else 1'"; tail follows each.
std::string OwnSigmaText(std::span<const KindSigma> learned, bool someAtSea, std::string_view tail,
                         std::size_t width);

// The sigma of the line of each sight of the series, for the best fix: the
// navigator's own for its kind where the log holds kFewestSightsForSigma
// sights of that kind at known positions, else kLineSigmaAtSeaNm. A
// sight's kind (its limb, for the Sun) is the one the log keeps for it; a
// sight the log does not hold keeps kLineSigmaAtSeaNm.
struct SeriesLineSigmas {
  std::array<double, SightRegister::kSlots> sigmaNm;  // by slot number
  // The kinds whose own sigma some line of the series takes, in the order of
  // the kinds, with that sigma and the sights it was learned from.
  std::vector<KindSigma> learned;
  bool someAtSea = false;  // some line of the series keeps kLineSigmaAtSeaNm
};
SeriesLineSigmas LearnedLineSigmas(const Navigator& navigator);

// At the sextant step of a sight of a kind whose mean error is
// significant: "Your Sun lower-limb sights read 0.8' high (24 sights)."
// and "Apply -0.8' to this sight?" answered with y or n (either case). The
// offer and the answer go into the working values (the altitude
// corrections apply it to the reading; the log records both). A sight
// with no such kind gets no question.
void OfferPersonalCorrection(Navigator& navigator);

}  // namespace sextavo
