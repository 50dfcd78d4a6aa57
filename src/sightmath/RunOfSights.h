#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/CalendarDate.h"
#include "core/SightRecord.h"
#include "sightmath/AltitudeCorrections.h"
#include "sightmath/LineErrorModel.h"
#include "starup/Almanac.h"

namespace sextavo {

// A run of sights: several sextant readings of one body taken a minute or so
// apart, worked as one sight. Over a short run the intercept p = Ho - Hc of
// each reading, worked from one DR at the reading's own time, lies on a
// straight line in time (flat for a ship at rest, sloped by the ship's run
// toward or away from the body); a reading off that line is misread.

// A run holds two readings at least and ten at most, all within half an hour
// of the first.
inline constexpr int kFewestRunReadings = 2;
inline constexpr int kMostRunReadings = 10;
inline constexpr double kLongestRunMinutes = 30;

// The drop rule. With kFewestReadingsToDrop readings or more, the reading
// whose removal lowers the sum of squared residuals the most is dropped when
// its distance from the line of the others exceeds both
// kSmallestDroppedDistanceArcmin and kDroppedPredictionErrors times that
// line's standard error of prediction at its time. The others' spread rests
// on two degrees of freedom with five readings and is often far below the
// true scatter, so the floor does most of the work for good runs; a factor
// of three on so uncertain a spread lets one blunder in seventy through.
// With these figures, of 20,000 simulated runs of five readings a minute
// apart with 0.3' scatter, a good run loses a reading in about 1 % and a 3'
// blunder is dropped in about 99.4 % (the test of the rates holds them to
// at most 2 % and at least 99 %).
inline constexpr int kFewestReadingsToDrop = 4;
inline constexpr double kSmallestDroppedDistanceArcmin = 1.3;
inline constexpr double kDroppedPredictionErrors = 2;

// One reading as the fit sees it.
struct RunPoint {
  double minutes = 0;          // of time, from the first reading
  double interceptArcmin = 0;  // p = Ho - Hc, minutes of arc (positive toward)
};

// The least-squares line p = a + b (t - mean t) of some readings of a run.
// Three readings or more whose times are not all one give a sloped line;
// two readings (or readings all at one time) give their mean, b = 0: two
// readings cannot tell a slope from their scatter.
struct RunLine {
  int readings = 0;
  bool sloped = false;
  double meanMinutes = 0;          // mean t of the readings fitted
  double interceptArcmin = 0;      // a: the line at meanMinutes, the readings' mean p
  double rateArcminPerMinute = 0;  // b
  double sumOfSquaredResidualsArcmin2 = 0;
  double sumOfSquaredTimesMinutes2 = 0;  // of the times from their mean
  // The spread of the readings about the line, sqrt(sum of squares / nu),
  // nu the readings less the unknowns fitted (LineSigma::spreadNm, a minute
  // of arc to the mile of a line of position); 0 without degrees of freedom.
  LineSigma sigma;

  // The line at a time (minutes from the first reading).
  double at(double minutes) const;
  // The standard error of a new reading at that time predicted by the line:
  // spread sqrt(1 + 1/n + (t - mean t)^2 / sum of squared times), the
  // last term for a sloped line only.
  double predictionErrorAt(double minutes) const;
};

// The line of the points given (at least one).
RunLine FitRunLine(std::span<const RunPoint> points);

// The fit of a whole run.
struct RunFit {
  RunLine line;  // of the kept readings
  // Each reading's distance from the line fitted to the other readings,
  // minutes of arc (positive: the reading lies above, toward the body). With
  // a reading dropped, the others are those kept: the dropped reading is
  // measured from the line of the kept ones, and a kept one from the line of
  // the other kept ones.
  std::vector<double> residualsArcmin;
  int dropped = -1;  // index of the dropped reading; -1 when none is dropped
};

// Fits a run of two readings or more by the drop rule above.
RunFit FitRun(std::span<const RunPoint> points);

// Minutes of time from the first reading to another, both given as hours of
// a day (0 to 24) as typed: the one in (-720, 720], so that a reading past
// midnight lies on the day after the first and one before it on the day
// before.
double MinutesFromFirstReading(double firstUtHours, double utHours);

// What is typed of a run besides its readings.
struct RunObservation {
  // The UTC date of the first reading, and its Julian day at 0h.
  CalendarDate date{};
  double midnightJulianDay = 0;
  double drLatitudeDegrees = 0;   // degrees, north positive
  double drLongitudeDegrees = 0;  // degrees, west positive
  // The body and the conditions of every reading; sextantAltitudeDegrees is each
  // reading's own.
  Observation conditions;
};

// One reading as typed.
struct RunReading {
  double utHours = 0;                 // hours of the day, 0 to 24
  double sextantAltitudeDegrees = 0;  // degrees, corrected for index error
};

// An instant of the run: its day and time, and the calendar year the
// almanac takes its planet file by.
struct RunInstant {
  double midnightJulianDay = 0;
  double utHours = 0;  // 0 to 24
  std::int16_t year = 0;
  double julianDay() const { return midnightJulianDay + utHours / 24; }
};

// The instant of the time `minutes` from the first reading (at firstUtHours
// on the run's date).
RunInstant InstantOfRun(const RunObservation& observation, double firstUtHours, double minutes);

// One reading worked at its own time from the DR.
struct WorkedReading {
  RunInstant instant;
  double minutes = 0;                  // from the first reading
  double observedAltitudeDegrees = 0;  // Ho, degrees: the altitude corrections of the sight
  double computedAltitudeDegrees = 0;  // Hc, degrees
  double azimuthDegrees = 0;           // Zn, degrees true
  double interceptArcmin = 0;          // Ho - Hc, minutes of arc
};

// A run worked as one sight.
struct WorkedRun {
  std::vector<WorkedReading> readings;  // in the order typed
  RunFit fit;
  // The sight at the mean time of the kept readings: computed altitude and
  // azimuth from the DR at that instant, and the intercept a of the fit as
  // the register keeps it, nautical miles computed minus observed (positive
  // away).
  RunInstant meanInstant;
  double computedAltitudeDegrees = 0;
  double azimuthDegrees = 0;
  double interceptNm = 0;
};

// Works the readings (two or more, within kLongestRunMinutes of the first)
// of a body that the almanac places: each at its own time (the almanac is
// queried for it), then the fit, then the sight at the mean time of the
// kept readings, for which the almanac is queried last.
WorkedRun WorkRun(const RunObservation& observation, std::span<const RunReading> readings,
                  Almanac& almanac);

// The rate of Ho - Hc that the ship's own run explains, minutes of arc per
// minute of time: running toward the body's azimuth raises its altitude a
// minute of arc to the mile, so speed (knots) cos(course - azimuth) / 60.
double RateOfShipsRun(double speedKnots, double courseDeg, double azimuthDeg);

// The ship's speed from an earlier sight of the series to a sight at
// julianDay with logReading, knots: the log's run over the time between
// them. Nothing when the earlier sight has no time (typed almanac data) or
// the time between them is not positive.
std::optional<double> SpeedSinceSight(const SightRecord& earlier, float logReading,
                                      double julianDay);

}  // namespace sextavo
