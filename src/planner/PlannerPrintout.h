#pragma once

#include <functional>
#include <string>
#include <vector>

#include "planner/TwilightPlan.h"
#include "platform/Printer.h"
#include "startools/Printout.h"

namespace sextavo {

// How the print service lists the plan.
inline constexpr PrintJobName kTwilightPlanJobName = {"Sextavo twilight star plan", "twilight.txt"};

// The printed plan, line by line: the title, the twilight and the DR, the
// sight time and the window, the best three and four with their figures
// under their heading (and the own set, once chosen), the heading and every
// row of the list, then a form feed.
std::vector<PrintedLine> TwilightPlanPrintout(const TwilightPlan& plan);

// Sends it to the printer as one printout: 0, or the failure code of the
// first operation that failed (SendPrintout, which tells sending the
// printer's name once the printout is open).
int PrintTwilightPlan(Printer* printer, const TwilightPlan& plan, const PrinterNamed& sending = {});

}  // namespace sextavo
