/*
 * Reduces a run of sextant readings of one body to a single intercept and azimuth at their mean
 * time. WorkRun places each reading in minutes from the first, works its observed and computed
 * altitudes, and passes the differences to FitRun, which fits a straight line against time and may
 * drop one outlying reading. The body is then computed afresh for the mean time of the kept
 * readings. The caller's almanac is shared working state: each query overwrites it, and the
 * altitude steps read what the latest query left there.
 */
#include "sightmath/RunOfSights.h"

#include <cmath>
#include <cstddef>

#include "core/Angles.h"
#include "sightmath/ComputedAltitude.h"
#include "starup/SiderealTime.h"

namespace sextavo {

namespace {

constexpr double kMinutesPerDay = 1440;

// The calendar year of the day `offset` days (-1, 0 or 1) from the run's date.
std::int16_t YearOfDay(const RunObservation& o, double offset) {
  // Counting from the run's date carries the year over: a reading past midnight on 31 December
  // gets the next year's number.
  return static_cast<std::int16_t>(YearNumber(DaysAfter(o.date, static_cast<int>(offset))));
}

// The computed altitude and azimuth of the body from the DR, with the
// almanac as the last query left it.
AltitudeAzimuth FromDr(const RunObservation& o, const RunInstant& instant, const Almanac& almanac) {
  const BodyNumber body = o.conditions.body;
  // Sidereal hour angle plus the hour angle of Aries can pass 360 degrees, hence the normalising
  // below.
  const double gha = almanac.results.bodies.shaDegrees[body] +
                     GreenwichHourAngleOfAries(instant.midnightJulianDay, instant.utHours);
  return ComputeAltitudeAzimuth(o.drLatitudeDegrees, o.drLongitudeDegrees, Normalize360(gha),
                                almanac.results.bodies.declinationDegrees[body]);
}

WorkedReading WorkReading(const RunObservation& o, const RunInstant& instant, double minutes,
                          double sextantAltitude, Almanac& almanac) {
  // The query comes first because both ObservedAltitude and FromDr read the almanac at this
  // reading's instant.
  QueryAlmanac(instant.julianDay(), instant.year, QueryScope::kFull, almanac);
  WorkedReading w;
  w.instant = instant;
  w.minutes = minutes;
  Observation reading = o.conditions;
  reading.sextantAltitudeDegrees = sextantAltitude;
  w.observedAltitudeDegrees = ObservedAltitude(reading, almanac);
  const AltitudeAzimuth computed = FromDr(o, instant, almanac);
  w.computedAltitudeDegrees = computed.altitudeDegrees;
  w.azimuthDegrees = computed.azimuthDegrees;
  // In arc minutes, positive when the body stands higher than computed from the DR.
  w.interceptArcmin = (w.observedAltitudeDegrees - w.computedAltitudeDegrees) * 60;
  return w;
}

// The points without the one at `left` (and the one at `alsoLeft`, when
// it is an index of them).
std::vector<RunPoint> AllBut(std::span<const RunPoint> points, std::size_t left,
                             std::size_t alsoLeft = static_cast<std::size_t>(-1)) {
  std::vector<RunPoint> rest;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i != left && i != alsoLeft) rest.push_back(points[i]);
  }
  return rest;
}

}  // namespace

double RunLine::at(double minutes) const {
  return interceptArcmin + rateArcminPerMinute * (minutes - meanMinutes);
}

double RunLine::predictionErrorAt(double minutes) const {
  if (readings == 0) return 0;
  // The 1 is the new reading's own scatter, 1/n the uncertainty of the mean, and the term below
  // that of the slope, growing away from the mean time. For readings at 0, 1, 2 and 3 minutes, the
  // prediction at 4 gives 1 + 0.25 + 6.25/5 = 2.5, so about 1.58 spreads.
  double leverage = 1 + 1.0 / readings;
  if (sloped) {
    const double fromMean = minutes - meanMinutes;
    leverage += fromMean * fromMean / sumOfSquaredTimesMinutes2;
  }
  return sigma.spreadNm * std::sqrt(leverage);
}

RunLine FitRunLine(std::span<const RunPoint> points) {
  RunLine line;
  line.readings = static_cast<int>(points.size());
  if (points.empty()) return line;
  double sumT = 0, sumP = 0;
  for (const RunPoint& p : points) {
    sumT += p.minutes;
    sumP += p.interceptArcmin;
  }
  line.meanMinutes = sumT / line.readings;
  line.interceptArcmin = sumP / line.readings;
  double sxx = 0, sxp = 0;
  for (const RunPoint& p : points) {
    const double dt = p.minutes - line.meanMinutes;
    sxx += dt * dt;
    sxp += dt * (p.interceptArcmin - line.interceptArcmin);
  }
  line.sumOfSquaredTimesMinutes2 = sxx;
  // Two readings would fit a slope exactly and leave no residual to judge by, and readings all at
  // one time would divide by zero; the line is then level at the mean.
  line.sloped = line.readings >= 3 && sxx > 0;
  if (line.sloped) line.rateArcminPerMinute = sxp / sxx;
  double sumOfSquares = 0;
  for (const RunPoint& p : points) {
    const double residual = p.interceptArcmin - line.at(p.minutes);
    sumOfSquares += residual * residual;
  }
  line.sumOfSquaredResidualsArcmin2 = sumOfSquares;
  // A sloped line uses up two degrees of freedom, a level one only one; a single reading leaves
  // none.
  line.sigma = ModelLineSigma(sumOfSquares, line.readings - (line.sloped ? 2 : 1));
  return line;
}

RunFit FitRun(std::span<const RunPoint> points) {
  RunFit fit;
  const std::size_t n = points.size();
  // The line of the others for each reading in turn.
  std::vector<RunLine> others;
  for (std::size_t i = 0; i < n; ++i) others.push_back(FitRunLine(AllBut(points, i)));
  fit.line = FitRunLine(points);
  if (n >= static_cast<std::size_t>(kFewestReadingsToDrop)) {
    std::size_t candidate = 0;
    for (std::size_t i = 1; i < n; ++i) {
      // The candidate is the reading whose removal leaves the others agreeing best; on a tie the
      // earliest stays.
      if (others[i].sumOfSquaredResidualsArcmin2 < others[candidate].sumOfSquaredResidualsArcmin2) {
        candidate = i;
      }
    }
    const RunPoint& c = points[candidate];
    const double distance = std::fabs(c.interceptArcmin - others[candidate].at(c.minutes));
    const double error = others[candidate].predictionErrorAt(c.minutes);
    // Both limits must be passed: when the others agree almost perfectly their prediction error is
    // near zero, and the fixed distance alone keeps a trifling deviation from being dropped.
    if (distance > kSmallestDroppedDistanceArcmin && distance > kDroppedPredictionErrors * error) {
      fit.dropped = static_cast<int>(candidate);
      fit.line = others[candidate];
    }
  }
  // The residuals: with a reading dropped, the kept ones are measured from
  // the line of the other kept ones, so that the dropped reading does not
  // pull their line, and it from the line of all the kept ones.
  for (std::size_t i = 0; i < n; ++i) {
    const RunLine* line = &others[i];
    RunLine withoutBoth;
    if (fit.dropped >= 0 && i != static_cast<std::size_t>(fit.dropped)) {
      withoutBoth = FitRunLine(AllBut(points, i, static_cast<std::size_t>(fit.dropped)));
      line = &withoutBoth;
    }
    fit.residualsArcmin.push_back(n < 2 ? 0.0
                                        : points[i].interceptArcmin - line->at(points[i].minutes));
  }
  return fit;
}

double MinutesFromFirstReading(double firstUtHours, double utHours) {
  // Brings the difference into -720 (excluded) to 720 minutes, so a run may cross midnight: from
  // 23.9 h to 0.1 h is -1428, which becomes 12.
  double minutes = (utHours - firstUtHours) * 60;
  if (minutes > kMinutesPerDay / 2) minutes -= kMinutesPerDay;
  if (minutes <= -kMinutesPerDay / 2) minutes += kMinutesPerDay;
  return minutes;
}

RunInstant InstantOfRun(const RunObservation& o, double firstUtHours, double minutes) {
  const double ofDay = firstUtHours * 60 + minutes;  // minutes from 0h of the run's date
  // Rounding down also serves times before the date's midnight: 0.1 h with -12 minutes is -6,
  // giving offset -1 and 23.9 h.
  const double offset = std::floor(ofDay / kMinutesPerDay);
  RunInstant instant;
  instant.midnightJulianDay = o.midnightJulianDay + offset;
  instant.utHours = (ofDay - offset * kMinutesPerDay) / 60;
  instant.year = YearOfDay(o, offset);
  return instant;
}

WorkedRun WorkRun(const RunObservation& o, std::span<const RunReading> readings, Almanac& almanac) {
  WorkedRun run;
  if (readings.empty()) return run;
  const double first = readings.front().utHours;
  std::vector<RunPoint> points;
  for (const RunReading& r : readings) {
    const double minutes = MinutesFromFirstReading(first, r.utHours);
    run.readings.push_back(WorkReading(o, InstantOfRun(o, first, minutes), minutes,
                                       r.sextantAltitudeDegrees, almanac));
    points.push_back({minutes, run.readings.back().interceptArcmin});
  }
  run.fit = FitRun(points);
  run.meanInstant = InstantOfRun(o, first, run.fit.line.meanMinutes);
  // The loop left the almanac at the last reading, so it is queried again for the mean time, and
  // stays there for the caller.
  QueryAlmanac(run.meanInstant.julianDay(), run.meanInstant.year, QueryScope::kFull, almanac);
  const AltitudeAzimuth atMean = FromDr(o, run.meanInstant, almanac);
  run.computedAltitudeDegrees = atMean.altitudeDegrees;
  run.azimuthDegrees = atMean.azimuthDegrees;
  // The sign turns here: the run's intercept is positive when the observed altitude is less than
  // the computed one.
  run.interceptNm = -run.fit.line.interceptArcmin;
  return run;
}

double RateOfShipsRun(double speedKnots, double courseDeg, double azimuthDeg) {
  // Nautical miles made good towards the azimuth each minute: 12 knots straight along it gives
  // 0.2, at right angles 0, directly away -0.2.
  return speedKnots * std::cos(Radians(courseDeg - azimuthDeg)) / 60;
}

std::optional<double> SpeedSinceSight(const SightRecord& earlier, float logReading,
                                      double julianDay) {
  // A Julian day of 0 marks a sight without a date, from which no elapsed time can be had.
  if (earlier.julianDay == 0) return std::nullopt;
  const double hours = (julianDay - earlier.julianDay) * 24;
  if (!(hours > 0)) return std::nullopt;
  return (static_cast<double>(logReading) - earlier.logReadingNm) / hours;
}

}  // namespace sextavo
