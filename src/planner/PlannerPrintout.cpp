/*
 * Lays the plan out as printed lines, using the same text functions for each part, and sends them
 * as one printout. When no sight time was found, the page ends after the line that says why, since
 * the sets and the list belong to a sight time.
 */
#include "planner/PlannerPrintout.h"

#include <string>

#include "planner/PlannerText.h"

namespace sextavo {

std::vector<PrintedLine> TwilightPlanPrintout(const TwilightPlan& plan) {
  std::vector<PrintedLine> lines;
  const auto add = [&lines](const std::string& text) { lines.push_back({text, false}); };
  add(std::string(29, ' ') + "TWILIGHT STAR PLANNER");
  add("");
  add(TwilightLine(plan));
  for (const std::string& line : MomentLines(plan)) add(line);
  if (plan.moments.course == SightTimeCourse::kFound) {
    if (const std::string own = OwnSigmaLine(plan); !own.empty()) add(own);
    add(SetFiguresHeading(plan));
    for (int size : {3, 4}) {
      for (const std::string& line : BestSetLines(plan, size)) add(line);
    }
    // Without a chosen set OwnSetLines may return a prompt to press a key, which has no place on
    // paper.
    if (plan.ownSet) {
      for (const std::string& line : OwnSetLines(plan)) add(line);
    }
    add("");
    add(CandidateHeading());
    add("");
    for (std::size_t i = 0; i < plan.candidates.size(); ++i) add(CandidateRow(plan, i));
  }
  lines.push_back({"", true});
  return lines;
}

int PrintTwilightPlan(Printer* printer, const TwilightPlan& plan, const PrinterNamed& sending) {
  return SendPrintout(printer, kTwilightPlanJobName, TwilightPlanPrintout(plan), sending);
}

}  // namespace sextavo
