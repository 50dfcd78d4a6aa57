#pragma once

#include <span>

#include "plotting/ErrorsDrawing.h"
#include "sightmath/PersonalError.h"

namespace sextavo {

// What the errors drawn show of the log: each sample at its Ho in its
// kind's mark, and each kind's count and, where there are sights enough to
// tell it, its mean error.
ErrorsPlot ErrorsPlotOf(std::span<const ErrorSample> samples, const PersonalErrors& errors);

}  // namespace sextavo
