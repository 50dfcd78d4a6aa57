/*
 * Turns logged sights with known positions into the navigator's own errors and puts them to use.
 * ErrorSamplesOf prepares the samples, which are summarised by kind of sight; from the summaries
 * come a sigma for the lines of the best fix and a correction offered while a sight is being
 * taken. The log is read afresh at each request, so a newly stored known position counts the next
 * time. An unreadable log leads to default sigmas and no offer, without a message.
 */
#include "sights/LearnedErrors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "shell/Console.h"
#include "shell/Picture.h"
#include "sightlog/SightLog.h"
#include "sightmath/Fix.h"
#include "sightmath/RegisterFile.h"
#include "sights/SightLogging.h"

namespace sextavo {

std::vector<ErrorSample> ErrorSamplesOf(std::span<const LoggedSight> sights) {
  std::vector<ErrorSample> samples;
  for (const LoggedSight& s : sights) {
    if (!s.known || !s.observedAltitudeDegrees) continue;
    const std::optional<SightKind> kind =
        KindOfSight(s.record.bodyNumber, s.upperLimb.value_or(false));
    if (!kind) continue;
    // The correction already applied is taken out again, or the sights it improved would hide the
    // error it was meant for: an error of +0.2' after a correction of -0.8' gives a sample of
    // +1.0'.
    samples.push_back(
        {*kind, *s.observedAltitudeDegrees, s.known->errorArcmin - AppliedCorrectionArcmin(s)});
  }
  return samples;
}

PersonalErrors PersonalErrorsInLog(const Navigator& navigator) {
  FileResult<SightLogContents> log = ReadSightLog(SightLogPath(navigator));
  if (!log) return {};
  return SummarisePersonalErrors(ErrorSamplesOf(log.value().sights));
}

std::vector<KindSigma> LearnedKindSigmas(const Navigator& navigator) {
  return KindSigmasOf(PersonalErrorsInLog(navigator));
}

std::string OwnSigmaText(std::span<const KindSigma> learned, bool someAtSea, std::string_view tail,
                         std::size_t width) {
  // Indexed by the value of SightKind, so the order must follow that enumeration.
  static constexpr std::string_view kShort[kSightKinds] = {"Sun LL", "Sun UL", "Moon", "planets",
                                                           "stars"};
  // The 1' is plain text and must be kept in step with kLineSigmaAtSeaNm.
  const std::string atSea = someAtSea ? ", else 1'" : "";
  // The wordy form is tried first, then the short one; the closing form after the loop is returned
  // without a check of its width.
  for (bool words : {true, false}) {
    std::string line = words ? "Sigma: your" : "Sigma:";
    for (std::size_t i = 0; i < learned.size(); ++i) {
      // A tenth of a minute as the screen's pictures round it.
      std::string sigma = FormatPicture("##.#", {learned[i].sigmaNm});
      // The picture pads to a fixed width, so 0.6 comes out with a leading blank that would double
      // the space before it.
      sigma.erase(0, sigma.find_first_not_of(' '));
      line += (i == 0 ? " " : ", ") +
              std::string(words ? KindInSentence(learned[i].kind)
                                : kShort[static_cast<int>(learned[i].kind)]) +
              " " + sigma + "' (" + std::to_string(learned[i].sights) + (words ? " sights)" : ")");
    }
    line += atSea + std::string(tail);
    if (line.size() <= width) return line;
  }
  return "Sigma: your own of " + std::to_string(learned.size()) + " kinds (the sight log)" + atSea +
         std::string(tail);
}

SeriesLineSigmas LearnedLineSigmas(const Navigator& navigator) {
  SeriesLineSigmas sigmas;
  // Filled before the log is read, so slots that are skipped or find no learned sigma below
  // already have their value.
  sigmas.sigmaNm.fill(kLineSigmaAtSeaNm);
  FileResult<SightLogContents> log = ReadSightLog(SightLogPath(navigator));
  const std::vector<LoggedSight> none;
  // The empty list gives the reference something to refer to when the log cannot be read; the
  // sights then find no row and keep the sigma at sea.
  const std::vector<LoggedSight>& logged = log ? log.value().sights : none;
  const std::vector<KindSigma> kinds =
      KindSigmasOf(SummarisePersonalErrors(ErrorSamplesOf(logged)));
  std::array<bool, kSightKinds> used{};
  const SightRegister& series = navigator.sights;
  for (int k = 1; k <= LastSightOfSeries(series); ++k) {
    if (series.slots[k].logReadingNm == 0) continue;
    const SightRecord stored = RecordAsStored(series.slots[k]);
    // The latest row of this slot with this very record.
    const LoggedSight* row = nullptr;
    // Runs from the newest row back and stops at the first match. The numbers are compared
    // exactly, which works because the slot was first brought into its stored form.
    for (auto s = logged.rbegin(); s != logged.rend() && row == nullptr; ++s) {
      const SightRecord& r = s->record;
      if (s->sightNumber == k && r.logReadingNm == stored.logReadingNm &&
          r.drLatitudeDegrees == stored.drLatitudeDegrees &&
          r.drLongitudeDegrees == stored.drLongitudeDegrees && r.julianDay == stored.julianDay &&
          r.bodyNumber == stored.bodyNumber && r.interceptNm == stored.interceptNm &&
          r.azimuthDegrees == stored.azimuthDegrees) {
        row = &*s;
      }
    }
    const std::optional<SightKind> kind =
        row ? KindOfSight(row->record.bodyNumber, row->upperLimb.value_or(false)) : std::nullopt;
    const auto learned =
        kind ? std::find_if(kinds.begin(), kinds.end(),
                            [wanted = *kind](const KindSigma& k) { return k.kind == wanted; })
             : kinds.end();
    // Reached by a sight without a row, by one without a kind, and by one whose kind has no
    // learned sigma yet.
    if (learned == kinds.end()) {
      sigmas.someAtSea = true;
      continue;
    }
    sigmas.sigmaNm[k] = learned->sigmaNm;
    used[static_cast<int>(learned->kind)] = true;
  }
  // Going through the kinds and not the sights keeps their order and names a kind once, even if
  // three star sights use it.
  for (const KindSigma& k : kinds) {
    if (used[static_cast<int>(k.kind)]) sigmas.learned.push_back(k);
  }
  return sigmas;
}

// Body and limb must be set before this is asked. A limb other than u or U, an empty one included,
// counts as not upper.
std::optional<SightKind> CurrentSightKind(const Navigator& navigator) {
  const std::string& limb = navigator.work.limb;
  return KindOfSight(navigator.sights.current().bodyNumber, limb == "u" || limb == "U");
}

void OfferPersonalCorrection(Navigator& navigator) {
  const std::optional<SightKind> kind = CurrentSightKind(navigator);
  if (!kind) return;
  const PersonalErrors errors = PersonalErrorsInLog(navigator);
  const ErrorSummary& summary = errors.of(*kind);
  const std::optional<double> correction = OfferedCorrection(summary);
  if (!correction) return;
  char amount[32];
  std::snprintf(amount, sizeof amount, "%.1f'", std::fabs(*correction));
  char applied[32];
  // The sentence gives the size and a word, the question the signed correction: +0.3 reads as 0.3'
  // low and is offered as +0.3'.
  std::snprintf(applied, sizeof applied, "%+.1f'", *correction);
  Screen& screen = navigator.screen;
  screen.endLine();
  LineAt(screen, 6,
         "Your " + std::string(KindInSentence(*kind)) + " sights read " + amount +
             (*correction < 0 ? " high (" : " low (") + std::to_string(summary.count) +
             " sights).");
  WriteAt(screen, 20, "Apply " + std::string(applied) + " to this sight?       (y/n): ");
  const std::string key = WaitForKey(navigator.platform, {"y", "Y", "n", "N"});
  screen.endLine();
  // The offer is kept even when the answer is no, so that a refused correction can be told from
  // one that was never offered.
  navigator.work.offeredCorrectionArcmin = correction;
  navigator.work.correctionApplied = key == "y" || key == "Y";
}

}  // namespace sextavo
