#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Position.h"
#include "sightlog/LoggedSight.h"
#include "sights/Navigator.h"

namespace sextavo {

// A fix of the fix or best-fix screen as the log keeps it, and what the
// navigator typed there: the known position of the ship at the time of the
// fix (the last sight of the series, whose DR every line is laid off from)
// and the error of each of the fix's sights from it.
struct FixOnScreen {
  FixMethod method = FixMethod::kBestFix;
  std::vector<int> sightNumbers;
  Position position;                  // the fix, degrees, north and west positive
  std::optional<std::int64_t> logId;  // none while the log has none of its sights
  std::optional<Position> known;      // as typed (or as the log keeps it)
  // The error of each sight, in the order of sightNumbers; none for a sight
  // the log does not hold (not stored, or the log not written then).
  std::vector<std::optional<double>> errorsArcmin;
  // Whether the log holds each sight, and its body as the log names it
  // ("SUN LL"; "" for a sight it does not hold).
  std::vector<bool> logged;
  std::vector<std::string> bodies;
  // A line when the log could not be read or written ("" when it could).
  std::string problem;
};

// The fix shown: logged (once, however often it is shown) with the known
// position the log keeps for it, and its sights' errors from that.
FixOnScreen ShowFix(const Navigator& navigator, FixMethod method, std::vector<int> sightNumbers,
                    const Position& position);

// Sets (or with none removes) the known position at the fix: each sight
// of the fix gets the known position carried back to its own time and its
// error from there (Ho less the altitude computed there from the sight's
// own almanac values), in the log and in `fix`.
void SetKnownPosition(const Navigator& navigator, FixOnScreen& fix,
                      const std::optional<Position>& known);

}  // namespace sextavo
