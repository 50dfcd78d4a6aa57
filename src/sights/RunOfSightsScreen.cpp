#include "sights/RunOfSightsScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "core/NumberText.h"
#include "plotting/RunDrawing.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightlog/UtcInstant.h"
#include "sightmath/RunOfSights.h"
#include "sights/LearnedErrors.h"
#include "sights/RegisterOperations.h"
#include "sights/SightLogging.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"
#include "sights/SunMoonStarReduction.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

// The row of a reading: "Reading n" from column 1, its time and its sextant
// reading behind it.
constexpr int kTimeColumn = 13;
constexpr int kSextantColumn = 44;
constexpr const char* kTimePrompt = "UTC Time (hh.mmss): ";
constexpr const char* kSextantPrompt = "Sextant (dd.mmss): ";
// The last column the sextant prompt starts in: room behind it for a reading.
constexpr int kLastSextantColumn = 52;

// The rows of the result screen.
constexpr int kNameRow = 1;
constexpr int kHeadingRow = 2;
constexpr int kFirstReadingRow = 4;
constexpr int kSpreadRow = kFirstReadingRow + kMostRunReadings + 1;
constexpr int kMeanTimeRow = kSpreadRow + 1;

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The sextant reading of a row, from column on: with the guards of the
// sextant step, each refusal a line of its own and the prompt again at that
// column.
double RowSextantReading(Navigator& n, int column) {
  for (;;) {
    n.screen.tab(column);
    const double degrees = InputDms(n.platform, kSextantPrompt);
    const std::string problem = SextantReadingProblem(degrees);
    if (problem.empty()) return degrees;
    LineAt(n.screen, 1, problem);
  }
}

// The readings of the run, a row each.
std::vector<RunReading> ReadingsStep(Navigator& n) {
  Screen& screen = n.screen;
  screen.endLine();
  LineAt(screen, 6, "Up to 10 readings of the body, within 30 minutes of the first.");
  LineAt(screen, 6, "An empty UTC Time after the second reading ends the run.");
  screen.endLine();
  std::vector<RunReading> readings;
  while (readings.size() < static_cast<std::size_t>(kMostRunReadings)) {
    WriteAt(screen, 1, "Reading " + std::to_string(readings.size() + 1));
    screen.tab(kTimeColumn);
    const std::string text = ReadLine(n.platform, kTimePrompt);
    if (IsBlank(text)) {
      if (readings.size() >= static_cast<std::size_t>(kFewestRunReadings)) break;
      LineAt(screen, 1, "     A run needs two readings at least.");
      continue;
    }
    bool overflow = false;
    const std::optional<double> hours = TypedTimeOfDay(text, overflow);
    if (!hours) {
      RedoFromStart(n.platform, overflow);
      continue;
    }
    // Judged in whole seconds, as the times are typed.
    if (!readings.empty() &&
        std::round(std::fabs(MinutesFromFirstReading(readings.front().utHours, *hours)) * 60) >
            kLongestRunMinutes * 60) {
      LineAt(screen, 1, "     This reading is more than 30 minutes from the first one.");
      continue;
    }
    // Back to the row of the time, which the entry has left (the screen may
    // have scrolled under it), behind what was typed; a time typed so long
    // that the reading would not fit behind it leaves it on the row below.
    const int typedEnd =
        kTimeColumn + static_cast<int>(std::string(kTimePrompt).size() + text.size());
    if (typedEnd + 2 <= kLastSextantColumn) {
      screen.locate(screen.row() - 1, std::max(kSextantColumn, typedEnd + 2));
    }
    readings.push_back({*hours, RowSextantReading(n, std::max(kSextantColumn, screen.column()))});
  }
  return readings;
}

// The conditions of the first reading are those of the sight as activity 5
// has them: its time for the almanac, its reading for a computer entry.
void TakeFirstReading(Navigator& n, const RunReading& first) {
  n.work.utHours = first.utHours;
  n.work.sextantAltitudeDegrees = first.sextantAltitudeDegrees;
}

RunObservation ObservationOf(const Navigator& n) {
  const SightRecord& sight = n.sights.current();
  RunObservation o;
  o.date = n.work.date;
  o.midnightJulianDay = n.work.midnightJulianDay;
  o.drLatitudeDegrees = sight.drLatitudeDegrees;
  o.drLongitudeDegrees = sight.drLongitudeDegrees;
  o.conditions.airTemperatureCelsius = n.work.airTemperatureCelsius;
  o.conditions.airPressureMillibars = n.work.airPressureMillibars;
  o.conditions.heightOfEyeFeet = n.work.heightOfEyeFeet;
  o.conditions.upperLimb = n.work.limb == "u" || n.work.limb == "U";
  o.conditions.body = sight.bodyNumber;
  return o;
}

// What the ship's course and speed since the previous sight explain of the
// rate of Ho - Hc; nothing when they are not known.
std::optional<double> ExplainedRate(const Navigator& n, const WorkedRun& run) {
  if (n.sights.sightNumber <= 1) return std::nullopt;
  const SightRecord& sight = n.sights.current();
  const std::optional<double> speed =
      SpeedSinceSight(n.sights.slots[n.sights.previousSightNumber], sight.logReadingNm,
                      run.meanInstant.julianDay());
  if (!speed) return std::nullopt;
  return RateOfShipsRun(*speed, n.work.trueCourseDegrees, run.azimuthDegrees);
}

void PutAngle(Screen& screen, int row, int column, double degrees) {
  screen.locate(row, column);
  WriteSplitAnglePicture(screen, "### ##.#", degrees);
}

// A signed value as a picture shows it to `decimals` places, with no "-" in
// front of a value that shows as 0.
double Shown(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale + 0.0;
}

// A rate of Ho - Hc, arcminutes a minute, in a field of 6: " +0.07",
// "  0.00" for one that rounds to zero (no sign), "******" for one of 100 or
// more.
std::string RateField(double arcminPerMinute) {
  const std::string text = SignedRoundedText(arcminPerMinute, 2);
  if (text.size() > 6) return "******";
  return std::string(6 - text.size(), ' ') + text;
}

void PutMinutes(Screen& screen, int row, int column, double arcmin) {
  screen.locate(row, column);
  WritePicture(screen, "+####.#", {Shown(arcmin, 1)});
}

void DrawHeadings(Screen& screen) {
  TextAt(screen, kHeadingRow, 2, "Nr");
  TextAt(screen, kHeadingRow, 6, "UTC Time");
  TextAt(screen, kHeadingRow, 16, "Sextant");
  TextAt(screen, kHeadingRow, 30, "Ho");
  TextAt(screen, kHeadingRow, 41, "Hc");
  TextAt(screen, kHeadingRow, 49, "Ho-Hc");
  TextAt(screen, kHeadingRow, 56, "Residual");
  for (int column : {15, 26, 37}) {
    TextAt(screen, kHeadingRow + 1, column, "deg");
    TextAt(screen, kHeadingRow + 1, column + 5, "min");
  }
  TextAt(screen, kHeadingRow + 1, 51, "min");
  TextAt(screen, kHeadingRow + 1, 60, "min");
}

void DrawReadings(Screen& screen, std::span<const RunReading> typed, const WorkedRun& run) {
  for (std::size_t i = 0; i < run.readings.size(); ++i) {
    const WorkedReading& w = run.readings[i];
    const int row = kFirstReadingRow + static_cast<int>(i);
    screen.locate(row, 2);
    WritePicture(screen, "##", {static_cast<int>(i + 1)});
    TextAt(screen, row, 6, ClockTimeText(w.instant.utHours));
    PutAngle(screen, row, 15, typed[i].sextantAltitudeDegrees);
    PutAngle(screen, row, 26, w.observedAltitudeDegrees);
    PutAngle(screen, row, 37, w.computedAltitudeDegrees);
    PutMinutes(screen, row, 47, w.interceptArcmin);
    PutMinutes(screen, row, 57, run.fit.residualsArcmin[i]);
    if (run.fit.dropped == static_cast<int>(i)) TextAt(screen, row, 66, "dropped");
  }
}

// The whole result screen up to the store question, whose row the cursor
// is left on.
void DrawRunScreen(Navigator& n, std::span<const RunReading> typed, const WorkedRun& run,
                   const std::optional<double>& explained) {
  Screen& screen = n.screen;
  screen.clear();
  TextAt(screen, kNameRow, 32, n.almanac.results.bodies.name[n.sights.current().bodyNumber]);
  DrawHeadings(screen);
  DrawReadings(screen, typed, run);
  screen.locate(kSpreadRow, 3);
  WritePicture(screen, "Sigma ##.#'", {run.fit.line.sigma.spreadNm});
  screen.write("  Rate " + RateField(run.fit.line.rateArcminPerMinute) +
               "'/min  Course and speed explain " + RateField(explained.value_or(0.0)) + "'/min");
  if (!explained) screen.write(" (unknown)");
  const int kept = run.fit.line.readings;
  screen.locate(kMeanTimeRow, 3);
  screen.write("Mean time of the " + std::to_string(kept) + " readings" +
               (run.fit.dropped >= 0 ? " kept" : "") + "  " +
               ClockTimeText(run.meanInstant.utHours) + " UTC");
  screen.endLine();
  ResultLines(n);
  LineAt(screen, 20, "Press <V> to see the run drawn.");
}

RunPlot PlotOf(const Navigator& n, const WorkedRun& run) {
  RunPlot plot;
  for (std::size_t i = 0; i < run.readings.size(); ++i) {
    plot.readings.push_back({run.readings[i].minutes, run.readings[i].interceptArcmin,
                             run.fit.dropped == static_cast<int>(i)});
  }
  plot.meanMinutes = run.fit.line.meanMinutes;
  plot.interceptArcmin = run.fit.line.interceptArcmin;
  plot.rateArcminPerMinute = run.fit.line.rateArcminPerMinute;
  plot.sigmaArcmin = run.fit.line.sigma.spreadNm;
  plot.body = n.almanac.results.bodies.name[n.sights.current().bodyNumber];
  if (!run.readings.empty()) plot.firstTime = ClockTimeText(run.readings.front().instant.utHours);
  return plot;
}

// The run as the log keeps it: its readings as typed, with the one
// dropped, and its altitudes and almanac values at the mean time of the
// readings kept (the almanac was asked for that instant last).
LoggedSight RunEntry(const Navigator& n, std::span<const RunReading> typed, const WorkedRun& run,
                     double lowestReading) {
  LoggedSight entry = CurrentSightEntry(n, SightMethod::kRunOfSights);
  entry.sextantDegrees.reset();
  entry.airTemperatureCelsius.reset();
  entry.airPressureMillibars.reset();
  if (lowestReading <= 15) {
    entry.airTemperatureCelsius = n.work.airTemperatureCelsius;
    entry.airPressureMillibars = n.work.airPressureMillibars;
  }
  entry.computedAltitudeDegrees = run.computedAltitudeDegrees;
  entry.observedAltitudeDegrees = run.computedAltitudeDegrees - run.interceptNm / 60;
  const BodyNumber body = n.sights.current().bodyNumber;
  entry.ghaDegrees = Normalize360(
      n.almanac.results.bodies.shaDegrees[body] +
      GreenwichHourAngleOfAries(run.meanInstant.midnightJulianDay, run.meanInstant.utHours));
  entry.declinationDegrees = n.almanac.results.bodies.declinationDegrees[body];
  for (std::size_t i = 0; i < typed.size(); ++i) {
    entry.readings.push_back({typed[i].utHours, typed[i].sextantAltitudeDegrees,
                              run.fit.dropped == static_cast<int>(i)});
  }
  return entry;
}

// The readings with the correction of the navigator's own error, when it
// was taken.
std::vector<RunReading> CorrectedReadings(const Navigator& n, std::vector<RunReading> readings) {
  for (RunReading& r : readings) r.sextantAltitudeDegrees += n.work.appliedCorrectionArcmin() / 60;
  return readings;
}

}  // namespace

void RunRunOfSights(Navigator& n, const ComputerEntry& computerEntry) {
  SightHeader(n);
  DateStep(n, DateScale::kUtc);
  // Nothing has been asked of the almanac yet: its messages are still those
  // of an activity before, and are not told here.
  n.screen.clear();
  LogStep(n);
  const std::vector<RunReading> readings = ReadingsStep(n);
  TakeFirstReading(n, readings.front());
  n.screen.clear();
  AlmanacStep(n);
  n.screen.endLine();
  double lowest = readings.front().sextantAltitudeDegrees;
  for (const RunReading& r : readings) lowest = std::min(lowest, r.sextantAltitudeDegrees);
  ConditionsStep(n, lowest);
  if (!BodyStep(n, computerEntry)) return;
  OfferPersonalCorrection(n);

  const WorkedRun run = WorkRun(ObservationOf(n), CorrectedReadings(n, readings), n.almanac);
  SightRecord& sight = n.sights.current();
  sight.julianDay = run.meanInstant.julianDay();
  sight.interceptNm = static_cast<float>(run.interceptNm);
  sight.azimuthDegrees = static_cast<float>(run.azimuthDegrees);
  n.screen.clear();
  if (!CheckSightReduced(n)) return;
  const std::optional<double> explained = ExplainedRate(n, run);
  DrawRunScreen(n, readings, run, explained);
  StoreQuestionAndTable(n, RunEntry(n, readings, run, lowest), [&] {
    ShowRunDrawing(n.platform, PlotOf(n, run));
    DrawRunScreen(n, readings, run, explained);
  });
}

}  // namespace sextavo
