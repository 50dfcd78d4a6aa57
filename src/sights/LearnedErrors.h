#pragma once

#include <array>
#include <span>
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

// The sigma of the line of each sight of the series, for the best fix: the
// navigator's own for its kind where the log holds kFewestSightsForSigma
// sights of that kind at known positions, else kLineSigmaAtSeaNm. A
// sight's kind (its limb, for the Sun) is the one the log keeps for it; a
// sight the log does not hold keeps kLineSigmaAtSeaNm.
struct SeriesLineSigmas {
  std::array<double, SightRegister::kSlots> sigmaNm;  // by slot number
  // The kinds whose own sigma some line of the series takes, in the order of
  // the kinds, with that sigma and the sights it was learned from.
  struct Learned {
    SightKind kind;
    double sigmaNm;
    int sights;
  };
  std::vector<Learned> learned;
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
