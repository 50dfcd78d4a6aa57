/*
 * Turns the log's error samples and their summaries into the data of the errors drawing, one point
 * per sample and one entry per kind of sight.
 */
#include "logbook/ErrorsPlotOfLog.h"

#include <string>

namespace sextavo {

static_assert(kErrorsPlotKinds == kSightKinds, "every kind of sight has its mark");

ErrorsPlot ErrorsPlotOf(std::span<const ErrorSample> samples, const PersonalErrors& errors) {
  ErrorsPlot plot;
  for (const ErrorSample& s : samples) {
    plot.points.push_back({static_cast<int>(s.kind), s.observedAltitudeDeg, s.errorArcmin});
  }
  for (SightKind kind : kAllSightKinds) {
    const ErrorSummary& summary = errors.of(kind);
    ErrorsPlotKind& shown = plot.kinds[static_cast<int>(kind)];
    shown.name = std::string(KindHeading(kind));
    shown.count = summary.count;
    // A kind with too few sights still shows its count, but its mean is left unset.
    if (summary.enoughToTell()) shown.meanArcmin = summary.meanArcmin;
  }
  return plot;
}

}  // namespace sextavo
