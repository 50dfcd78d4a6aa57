#include "sights/CompassCheckScreen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/Angles.h"
#include "core/NumberText.h"
#include "core/PositionText.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "shell/Picture.h"
#include "sightlog/SightLog.h"
#include "sightlog/UtcInstant.h"
#include "sightmath/CompassCheck.h"
#include "sightmath/ComputedAltitude.h"
#include "sights/SightLogging.h"
#include "sights/SightSeries.h"
#include "sights/SightSteps.h"
#include "sights/SunMoonStarReduction.h"

namespace sextavo {

namespace {

// The largest variation a chart gives, degrees (near a magnetic pole it
// reaches any bearing).
constexpr double kLargestVariation = 180;
// Below this altitude the body cannot be seen: the check is told so.
constexpr double kBelowTheHorizonDegrees = -1;

constexpr int kValueColumn = 10;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What the entry of a check holds between the bearings of a watch.
struct CheckEntry {
  BodyNumber body = kSun;
  double compassBearing = 0;        // degrees, as read
  std::optional<double> variation;  // degrees east positive; none for a gyro compass
};

// What the check gives.
struct CheckResult {
  AltitudeAzimuth place;     // the body's altitude (no corrections) and true azimuth
  bool nearHorizon = false;  // the Sun within 1 degree of the visible horizon
  std::optional<Amplitude> amplitude;
  double error = 0;                 // east positive
  std::optional<double> deviation;  // east positive, with a variation
};

// The body: Enter for the Sun, or any body the almanac of the moment places.
BodyNumber BodyEntry(Navigator& n) {
  for (;;) {
    n.screen.tab(20);
    const std::string text = ReadLine(n.platform, "Body number (Enter: Sun 200)...: ");
    const std::string_view typed = Trimmed(text);
    if (typed.empty()) return kSun;
    double number = 0;
    if (ParseNumberText(typed, number) != NumberTextResult::kNumber ||
        number != std::floor(number) || std::fabs(number) > 32767) {
      RedoFromStart(n.platform, false);
      continue;
    }
    const std::string problem = BodyNumberProblem(n, static_cast<int>(number));
    if (problem.empty()) return static_cast<BodyNumber>(number);
    WrappedLines(n.screen, "     ", Trimmed(problem));
  }
}

// The compass bearing as read, degrees: 0 to 360, 360 taken as north.
double BearingEntry(Navigator& n) {
  for (;;) {
    n.screen.tab(20);
    const std::string text = ReadLine(n.platform, "Compass bearing     (ddd.d deg): ");
    const std::string_view typed = Trimmed(text);
    double bearing = 0;
    if (typed.empty()) {
      LineAt(n.screen, 1, "     This entry has no default value!");
    } else if (ParseNumberText(typed, bearing) != NumberTextResult::kNumber) {
      RedoFromStart(n.platform, false);
    } else if (bearing < 0 || bearing > 360) {
      LineAt(n.screen, 1, "     A bearing runs from 0 to 360 degrees.");
    } else {
      return bearing == 360 ? 0 : bearing;
    }
  }
}

// The variation of the chart, east positive; none for a gyro compass.
std::optional<double> VariationEntry(Navigator& n) {
  for (;;) {
    n.screen.tab(20);
    const TypedVariation typed =
        ReadVariationText(ReadLine(n.platform, "Variation E/W (Enter: gyro)....: "));
    if (typed.kind == TypedVariation::Kind::kNone) return std::nullopt;
    if (typed.kind == TypedVariation::Kind::kVariation) return typed.eastDegrees;
    LineAt(n.screen, 1, typed.problem);
  }
}

CheckResult WorkCheck(Navigator& n, const CheckEntry& entry) {
  GhaAriesStep(n);
  const AlmanacResults& r = n.almanac.results;
  const double gha = Normalize360(r.bodies.shaDegrees[entry.body] + n.work.ghaAriesDegrees);
  CheckResult result;
  result.place = ComputeAltitudeAzimuth(n.work.drLatitudeDegrees, n.work.drLongitudeDegrees, gha,
                                        r.bodies.declinationDegrees[entry.body]);
  result.nearHorizon = entry.body == kSun && NearTheVisibleHorizon(result.place.altitudeDegrees);
  if (result.nearHorizon) {
    // East of the meridian the Sun is rising.
    result.amplitude = SunAmplitude(n.work.drLatitudeDegrees, r.bodies.declinationDegrees[kSun],
                                    result.place.azimuthDegrees < 180);
  }
  result.error = CompassErrorDegrees(result.place.azimuthDegrees, entry.compassBearing);
  if (entry.variation) result.deviation = DeviationDegrees(result.error, *entry.variation);
  return result;
}

// A bearing to 0.1 degree in three figures, "051.4"; one that rounds to 360
// is north, "000.0".
std::string BearingText(double degrees) {
  double tenths = std::round(degrees * 10);
  if (tenths >= 3600) tenths -= 3600;
  char text[16];
  std::snprintf(text, sizeof text, "%05.1f", tenths / 10);
  return text;
}

// "E 38.9 N at the visible rising, 050.8 Deg".
std::string AmplitudeText(const Amplitude& a) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %.1f %s at the visible %s, %s Deg", a.rising ? "E" : "W",
                std::fabs(a.amplitudeDegrees), a.amplitudeDegrees < 0 ? "S" : "N",
                a.rising ? "rising" : "setting", BearingText(a.bearingDegrees).c_str());
  return text;
}

// A named value under the bearings, its degrees in five places and its
// side behind them: "  3.0 W", " 51.4 E", "  0.0".
std::string NamedField(double eastDegrees) {
  const std::string text = EastWestText(eastDegrees);
  const std::size_t side = text.find(' ');
  const std::size_t digits = side == std::string::npos ? text.size() : side;
  return std::string(digits < 5 ? 5 - digits : 0, ' ') + text;
}

// The check as the sight log keeps it.
LoggedCompassCheck LoggedCheckOf(const Navigator& n, const CheckEntry& entry,
                                 const CheckResult& result) {
  LoggedCompassCheck check;
  check.julianDay = n.work.julianDay;
  check.bodyNumber = entry.body;
  check.bodyName = n.almanac.results.bodies.name[entry.body];
  check.dr = {n.work.drLatitudeDegrees, n.work.drLongitudeDegrees};
  check.altitudeDegrees = result.place.altitudeDegrees;
  check.trueAzimuthDegrees = result.place.azimuthDegrees;
  if (result.amplitude) check.amplitudeBearingDegrees = result.amplitude->bearingDegrees;
  check.compassBearingDegrees = entry.compassBearing;
  check.compassErrorDegrees = result.error;
  check.variationDegrees = entry.variation;
  check.deviationDegrees = result.deviation;
  return check;
}

// Keeps the check in the sight log; the line the navigator is to be told:
// "" when it was logged, the log's note when a damaged log was moved
// aside, or why it could not be logged.
std::string LogCheck(const Navigator& n, const CheckEntry& entry, const CheckResult& result) {
  const FileResult<LoggedAs> logged =
      LogCompassCheck(SightLogPath(n), LoggedCheckOf(n, entry, result));
  if (logged) return logged.value().note;
  return logged.text() + " The check is not kept.";
}

void WriteCheck(Navigator& n, const CheckEntry& entry, const CheckResult& result,
                const std::string& logNote) {
  Screen& screen = n.screen;
  const SightWork& w = n.work;
  screen.clear();
  for (const HeadingLine& line : n.activity->heading) {
    screen.locate(3, line.column);
    screen.write(line.text);
  }
  TextAt(screen, 5, kValueColumn, "UTC Date: " + DatePicture(w.date));
  TextAt(screen, 5, 50, "DR Latitude:  " + SidedAngleText(w.drLatitudeDegrees, 2, 'N', 'S'));
  TextAt(screen, 6, kValueColumn, "UTC Time: " + ClockTimeText(w.utHours));
  TextAt(screen, 6, 50, "DR Longitude: " + SidedAngleText(w.drLongitudeDegrees, 3, 'W', 'E'));
  TextAt(screen, 8, kValueColumn, "Body:     " + n.almanac.results.bodies.name[entry.body]);
  screen.locate(9, kValueColumn);
  WritePicture(screen, "Altitude: +##.# Deg (not corrected for semidiam., refraction, etc.)",
               {result.place.altitudeDegrees});
  TextAt(screen, 11, kValueColumn,
         "True azimuth........:  " + BearingText(result.place.azimuthDegrees) + " Deg");
  if (result.nearHorizon) {
    TextAt(screen, 12, kValueColumn,
           "Amplitude...........:  " +
               (result.amplitude ? AmplitudeText(*result.amplitude)
                                 : std::string("none: the Sun stays off the visible horizon")));
  }
  TextAt(screen, 13, kValueColumn,
         "Compass bearing.....:  " + BearingText(entry.compassBearing) + " Deg");
  TextAt(screen, 14, kValueColumn, "Compass error.......:  " + NamedField(result.error));
  if (entry.variation) {
    TextAt(screen, 15, kValueColumn, "Variation...........:  " + NamedField(*entry.variation));
    TextAt(screen, 16, kValueColumn, "Deviation...........:  " + NamedField(*result.deviation));
  } else {
    TextAt(screen, 15, kValueColumn, "Variation...........:  none (gyro compass)");
  }
  TextAt(screen, 18, kValueColumn,
         "Error = true - compass bearing, deviation = error - variation; each is");
  TextAt(screen, 19, kValueColumn,
         "named E when the compass reads less than true, W when it reads more.");
  if (result.place.altitudeDegrees < kBelowTheHorizonDegrees) {
    TextAt(screen, 20, kValueColumn, "CAUTION! The body is below the horizon.");
  }
  // What became of the check in the sight log, where it was not kept as
  // it should be: rows 21 and 22.
  if (!logNote.empty()) {
    screen.locate(21, 1);
    WrappedLines(screen, "  ", logNote);
  }
  TextAt(screen, 23, 7, "Press RETURN for another bearing, <X> for the main menu");
}

}  // namespace

TypedVariation ReadVariationText(std::string_view text) {
  TypedVariation typed;
  std::string_view rest = Trimmed(text);
  if (rest.empty()) return typed;
  typed.kind = TypedVariation::Kind::kRefused;
  char side = 0;
  const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(rest.back())));
  if (last == 'E' || last == 'W') {
    side = last;
    rest = Trimmed(rest.substr(0, rest.size() - 1));
  }
  double degrees = 0;
  if (rest.empty() || rest.front() == '-' || rest.front() == '+' ||
      ParseNumberText(rest, degrees) != NumberTextResult::kNumber) {
    typed.problem = "     Type the variation as degrees and E or W: 2.5 W";
    return typed;
  }
  if (degrees > kLargestVariation) {
    typed.problem = "     A variation is at most 180 degrees, E or W.";
    return typed;
  }
  if (side == 0 && degrees != 0) {
    typed.problem = "     Say E or W: 2.5 W";
    return typed;
  }
  typed.kind = TypedVariation::Kind::kVariation;
  typed.eastDegrees = side == 'W' ? -degrees : degrees;
  return typed;
}

std::string EastWestText(double eastDegrees) {
  const std::string tenths = SignedRoundedText(eastDegrees, 1);
  if (tenths.front() != '+' && tenths.front() != '-') return tenths;
  return tenths.substr(1) + (tenths.front() == '+' ? " E" : " W");
}

void RunCompassCheck(Navigator& n) {
  SightHeader(n);
  DateTimeStep(n);
  DrEntryStep(n);
  CheckEntry entry;
  entry.body = BodyEntry(n);
  entry.compassBearing = BearingEntry(n);
  entry.variation = VariationEntry(n);
  for (;;) {
    const CheckResult result = WorkCheck(n, entry);
    WriteCheck(n, entry, result, LogCheck(n, entry, result));
    if (WaitForKey(n.platform, {keys::kEnter, "x", "X"}) != keys::kEnter) return;
    // The next bearing of the watch: a new time, the same DR, body and
    // variation, told above the bearing prompt.
    SightHeader(n);
    DateTimeStep(n);
    LineAt(n.screen, 20,
           "DR " + PositionText({n.work.drLatitudeDegrees, n.work.drLongitudeDegrees}) + "   " +
               n.almanac.results.bodies.name[entry.body] + "   variation " +
               (entry.variation ? EastWestText(*entry.variation) : std::string("none")));
    entry.compassBearing = BearingEntry(n);
  }
}

}  // namespace sextavo
