/*
 * Ties a fix on the screen to the sight log. ShowFix builds the FixOnScreen, logs the fix under
 * the series of its sights and reads back a known position kept for it; SetKnownPosition later
 * changes that position. Both leave the sights to WorkErrors, which looks up each slot in the log
 * and works its error, and writes the errors only for SetKnownPosition. Failures of the log are
 * not thrown on to the screens but end up as text in `problem`.
 */
#include "sights/KnownPositions.h"

#include <cmath>

#include "sightlog/SightLog.h"
#include "sightmath/Fix.h"
#include "sightmath/KnownPositionError.h"
#include "sightmath/RegisterFile.h"
#include "sights/SightLogging.h"

namespace sextavo {

namespace {

// The longitude of a fix as the log keeps it: within -180 to 180.
Position Reduced(const Position& p) {
  // Longitude 190 (west) becomes -170, which is 170 east. The latitude passes unchanged, so
  // ShowFix can still tell a crossing beyond a pole.
  return {p.latitudeDegrees, std::remainder(p.longitudeDegrees, 360.0)};
}

// The error of a logged sight from the known position at the fix, or none
// for a sight without the altitudes it needs (a noon longitude).
std::optional<KnownPositionError> ErrorOf(const Navigator& navigator, const LoggedSight& sight,
                                          int sightNumber, const Position& knownAtFix) {
  if (!sight.observedAltitudeDegrees || !sight.declinationDegrees) return std::nullopt;
  const SightRegister& series = navigator.sights;
  // The known position holds for the last sight of the series, so it is first carried to this
  // sight's slot; the altitude is then compared there and not at the fix.
  const Position known = KnownPositionAtSight(knownAtFix, series.slots[LastSightOfSeries(series)],
                                              series.slots[sightNumber]);
  const SightAltitude altitude{*sight.observedAltitudeDegrees, sight.ghaDegrees,
                               *sight.declinationDegrees};
  return KnownPositionError{known, SightErrorArcmin(altitude, known)};
}

// "SUN LL", "MOON UL", "SIRIUS": the body as the log names it.
std::string BodyLabel(const LoggedSight& sight) {
  std::string name = sight.bodyName;
  // The limb has three states: upper, lower, and none, which leaves the bare name.
  if (sight.upperLimb) name += *sight.upperLimb ? " UL" : " LL";
  return name;
}

// Reads or writes the sights' errors: with write, the log takes them.
void WorkErrors(const Navigator& navigator, SightLog& log, FixOnScreen& fix, bool write) {
  // Cleared first, so that an early return on a failure leaves blanks and not errors worked from a
  // former known position.
  fix.errorsArcmin.assign(fix.sightNumbers.size(), std::nullopt);
  fix.logged.assign(fix.sightNumbers.size(), false);
  fix.bodies.assign(fix.sightNumbers.size(), "");
  for (std::size_t i = 0; i < fix.sightNumbers.size(); ++i) {
    const int number = fix.sightNumbers[i];
    FileResult<std::optional<std::int64_t>> id =
        log.find(number, RecordAsStored(navigator.sights.slots[number]));
    if (!id) {
      fix.problem = id.text();
      return;
    }
    // A sight missing from the log is no failure: it stays marked as not logged and the others go
    // on.
    if (!id.value()) continue;
    FileResult<LoggedSight> sight = log.sight(*id.value());
    if (!sight) {
      fix.problem = sight.text();
      return;
    }
    fix.logged[i] = true;
    fix.bodies[i] = BodyLabel(sight.value());
    std::optional<KnownPositionError> error;
    if (fix.known) error = ErrorOf(navigator, sight.value(), number, *fix.known);
    if (error) fix.errorsArcmin[i] = error->errorArcmin;
    if (!write) continue;
    // An empty `error` is written too: that is how removing the known position reaches the sights.
    FileResult<> set = log.setKnown(*id.value(), error);
    if (!set) {
      fix.problem = set.text();
      return;
    }
  }
}

}  // namespace

FixOnScreen ShowFix(const Navigator& navigator, FixMethod method, std::vector<int> sightNumbers,
                    const Position& position) {
  FixOnScreen fix;
  fix.method = method;
  fix.sightNumbers = std::move(sightNumbers);
  fix.position = Reduced(position);
  fix.errorsArcmin.assign(fix.sightNumbers.size(), std::nullopt);
  fix.logged.assign(fix.sightNumbers.size(), false);
  fix.bodies.assign(fix.sightNumbers.size(), "");
  std::error_code error;
  // The lists already have their full length, so this and the later early returns hand back a fix
  // that can be drawn. With the error code a failed look at the file does not throw and counts as
  // no log.
  if (!std::filesystem::exists(SightLogPath(navigator), error)) return fix;
  // A "fix" beyond a pole (lines thousands of miles off) is no position to
  // keep.
  if (!(std::fabs(fix.position.latitudeDegrees) <= 90) ||
      !std::isfinite(fix.position.longitudeDegrees)) {
    // A latitude that is not a number lands here as well, because its comparison with 90 is false
    // and the test negates it.
    return fix;
  }
  FileResult<SightLog> log = SightLog::Open(SightLogPath(navigator));
  if (!log) {
    fix.problem = log.text();
    return fix;
  }
  fix.problem = log.value().note();
  // The fix belongs to the series of its sights in the log.
  std::optional<std::int64_t> series;
  // The first sight found in the log decides the series: with sights 2 and 5 and only 5 logged,
  // the series is that of 5.
  for (int number : fix.sightNumbers) {
    FileResult<std::optional<std::int64_t>> id =
        log.value().find(number, RecordAsStored(navigator.sights.slots[number]));
    if (!id || !id.value()) continue;
    FileResult<LoggedSight> sight = log.value().sight(*id.value());
    if (sight) series = sight.value().series;
    break;
  }
  if (!series) return fix;
  LoggedFix logged;
  logged.series = *series;
  const SightRecord& last = navigator.sights.slots[LastSightOfSeries(navigator.sights)];
  // Day 0 means a sight without a time of its own, so the logged fix is left without a day.
  if (last.julianDay != 0) logged.julianDay = last.julianDay;
  logged.position = fix.position;
  logged.method = method;
  logged.sightNumbers = fix.sightNumbers;
  FileResult<std::int64_t> id = log.value().addFix(logged);
  if (!id) {
    fix.problem = id.text();
    return fix;
  }
  fix.logId = id.value();
  // The fix may have been logged at an earlier showing and given a known position then, so the
  // fixes are read back to find it under this id.
  FileResult<std::vector<LoggedFix>> fixes = log.value().fixes();
  if (fixes) {
    for (const LoggedFix& f : fixes.value()) {
      if (f.id == id.value()) fix.known = f.knownPosition;
    }
  }
  WorkErrors(navigator, log.value(), fix, false);
  return fix;
}

void SetKnownPosition(const Navigator& navigator, FixOnScreen& fix,
                      const std::optional<Position>& known) {
  fix.known = known;
  // Must come before WorkErrors: the transaction below takes a text in `problem` as a failure, and
  // an old one would stop the writing.
  fix.problem.clear();
  FileResult<SightLog> log = SightLog::Open(SightLogPath(navigator));
  if (!log) {
    fix.problem = log.text();
    fix.errorsArcmin.assign(fix.sightNumbers.size(), std::nullopt);
    fix.logged.assign(fix.sightNumbers.size(), false);
    return;
  }
  // The sights and the fix are written in one transaction, so that they do not end up with
  // different known positions. WorkErrors returns nothing, so its problem text is turned into the
  // failed result here.
  FileResult<> done = log.value().inOneTransaction([&]() -> FileResult<> {
    WorkErrors(navigator, log.value(), fix, true);
    if (!fix.problem.empty()) return Failed(FileFault::kNotWritten, fix.problem);
    // A fix that was never logged has no row to change, but its logged sights still take their
    // errors.
    if (fix.logId) return log.value().setFixKnown(*fix.logId, known);
    return {};
  });
  if (!done) fix.problem = done.text();
}

}  // namespace sextavo
