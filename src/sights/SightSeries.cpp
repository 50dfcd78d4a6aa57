#include "sights/SightSeries.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/Angles.h"
#include "core/NumberText.h"
#include "core/ShipsTime.h"
#include "core/SightRecord.h"
#include "sailings/DeadReckoning.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "shell/PackedEntry.h"
#include "sightmath/JulianDay.h"

namespace sextavo {

namespace {

constexpr const char* kNoDefault = "     This entry has no default value!";

// The typed date. A month or a day the calendar does not have gets a message
// and the date prompt again; the date taken is shown with its four-digit year.
void TypedDate(Navigator& n, DateScale scale) {
  n.screen.endLine();
  const char* prompt = scale == DateScale::kUtc ? "UTC date             (mm,dd,yy): "
                                                : "Local date           (mm,dd,yy): ";
  for (;;) {
    n.screen.tab(20);
    auto typed = InputNumbers(n.platform, prompt,
                              {NumberKind::kWhole, NumberKind::kWhole, NumberKind::kWhole});
    const CalendarDate date =
        DateOfNumbers(FourDigitYear(static_cast<std::int16_t>(typed[2])),
                      static_cast<std::int16_t>(typed[0]), static_cast<std::int16_t>(typed[1]));
    if (date.ok()) {
      n.work.date = date;
      LineAt(n.screen, 20, "The date used is " + DatePicture(date));
      return;
    }
    LineAt(n.screen, 1, "     There is no such date.");
  }
}

// The time as typed: the number that starts the text, in packed hours
// (words of ASCII after it, such as "UTC", are passed over); false when the
// text does not start with a number, holds another one or any character
// outside ASCII (a full-width digit, a degree sign). overflow: the number is
// too large for the packed form.
bool TimeText(std::string_view text, double& typed, bool& overflow) {
  overflow = false;
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
  std::size_t end = std::min(text.size(), text.find(' '));
  std::string_view rest = text.substr(end);
  NumberTextResult read = ParseNumberText(text.substr(0, end), typed);
  if (read != NumberTextResult::kNumber) {
    overflow = read == NumberTextResult::kOutOfRange;
    return false;
  }
  const bool words = std::all_of(rest.begin(), rest.end(), [](char c) {
    return c >= ' ' && c <= '~' && (c < '0' || c > '9');
  });
  if (!words) return false;
  overflow = !FitsPackedEntry(typed);
  return !overflow;
}

// The UTC time: a time of day in packed hours; anything else is answered
// with "Redo from start" and the prompt again.
void TimeEntry(Navigator& n) {
  for (;;) {
    std::string text = ReadLine(n.platform, "                   UTC Time              (hh.mmss): ");
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    bool overflow = false;
    if (std::optional<double> hours = TypedTimeOfDay(text, overflow)) {
      n.work.utHours = *hours;
      return;
    }
    RedoFromStart(n.platform, overflow);
  }
}

float LogReading(Navigator& n) {
  for (;;) {
    n.screen.tab(20);
    auto reading = static_cast<float>(
        InputNumber(n.platform, "Log reading....................: ", NumberKind::kSingle));
    if (reading == 0) {
      LineAt(n.screen, 1, kNoDefault);
    } else if (std::fabs(reading) >= kLogReadingLimitNm) {
      LineAt(n.screen, 1, "     No log reads 1000000 nm or more!");
    } else {
      return reading;
    }
  }
}

// One DR line: the whole degrees through their picture, then the minutes.
void DrLine(Screen& screen, const char* degreesPicture, double angle) {
  screen.tab(20);
  WriteSplitAngle(screen, degreesPicture, " Deg  ##.# min", angle);
  screen.endLine();
}

// The current sight's DR: the previous sight's carried by the run (nautical
// miles) on the true course typed now.
void CarryDrForward(Navigator& n, double run) {
  const SightRecord& previous = n.sights.previous();
  Position reached;
  for (;;) {
    n.screen.tab(20);
    double course = InputNumber(n.platform, "True Course (use 360 for north): ");
    if (course == 0) {
      LineAt(n.screen, 1, kNoDefault);
    } else if (DeadReckoningStep(previous.drLatitudeDegrees, previous.drLongitudeDegrees, run,
                                 course, reached)) {
      n.work.trueCourseDegrees = course;
      break;
    } else {
      LineAt(n.screen, 1, kTrackOverPoleMessage);
    }
  }
  SightRecord& sight = n.sights.current();
  sight.drLatitudeDegrees = reached.latitudeDegrees;
  n.screen.endLine();
  DrLine(n.screen, "The new DR Lat is           +##", reached.latitudeDegrees);
  sight.drLongitudeDegrees = reached.longitudeDegrees;
  DrLine(n.screen, "The new DR Long is         +###", reached.longitudeDegrees);
}

// Whether the last query of the date and time step was a full one, whose
// reports are the almanac's messages (the others leave them as they were).
bool FullQuery(const Navigator& n) { return n.eventPass != 1 && n.sunAndMoonOnly != 1; }

}  // namespace

void AlmanacReports(Navigator& n) {
  if (!FullQuery(n)) return;
  const AlmanacMessages& messages = n.almanac.messages;
  if (!messages.planetFile) WrappedLines(n.screen, "     ", messages.planetFile.text());
  if (!messages.starCache) WrappedLines(n.screen, "     ", messages.starCache.text());
}

std::optional<double> TypedTimeOfDay(std::string_view text, bool& overflow) {
  double typed = 0;
  if (TimeText(text, typed, overflow) && IsPackedTimeOfDay(typed)) return DmsToDegrees(typed);
  return std::nullopt;
}

void SightHeader(Navigator& n) {
  // Every sight starts with no correction of the navigator's own error.
  n.work.offeredCorrectionArcmin.reset();
  n.work.correctionApplied = false;
  Screen& screen = n.screen;
  screen.clear();
  EndLines(screen, 2);
  for (const HeadingLine& line : n.activity->heading) LineAt(screen, line.column, line.text);
  screen.endLine();
  LineAt(screen, 8, "Note: Enter negative Latitudes for South Latitudes");
  LineAt(screen, 14, "Enter negative Longitudes for East Longitudes");
  LineAt(screen, 14, "Observe the special input format for times & angles");
  LineAt(screen, 14, "If Default Values are correct, press RETURN to continue");
  if (n.activity->registerStart == RegisterStart::kSeries) {
    screen.endLine();
    WriteAt(screen, 15, "     This is Sight # ");
    screen.write(PlainWhole(n.sights.sightNumber));
    screen.write(" in this series");
    screen.endLine();
    screen.endLine();
  }
}

void DateStep(Navigator& n, DateScale scale) {
  Screen& screen = n.screen;
  screen.endLine();
  const CalendarDate today = n.platform.calendar.today();
  LineAt(screen, 20, "The present date is " + DatePicture(today));
  LineAt(screen, 20, "Is this the date to use?  (y/n): ");
  if (WaitForKey(n.platform, {"y", "n"}) == "y") {
    n.work.date = today;
  } else {
    TypedDate(n, scale);
  }
}

void DateTimeStep(Navigator& n) {
  DateStep(n, DateScale::kUtc);
  TimeEntry(n);
  AlmanacStep(n);
}

void AlmanacStep(Navigator& n) {
  Screen& screen = n.screen;
  EndLines(screen, 2);
  LineAt(screen, 20, "Updating Earth & Star Coordinates.");
  LineAt(screen, 30, "Please wait!");
  n.work.midnightJulianDay = MidnightJulianDay(n.work.date);
  n.work.julianDay = n.work.midnightJulianDay + n.work.utHours / 24;
  // A sight of the series is timed in its slot.
  if (n.activity->registerStart == RegisterStart::kSeries) {
    n.sights.current().julianDay = n.work.julianDay;
  }
  auto year = static_cast<std::int16_t>(YearNumber(n.work.date));
  AlmanacQuery(n.work.julianDay, year, n.eventPass, n.sunAndMoonOnly, n.almanacPrepared, n.almanac);
  screen.endLine();
  AlmanacReports(n);
}

void DrEntryStep(Navigator& n) {
  n.screen.tab(20);
  n.work.drLatitudeDegrees =
      InputDms(n.platform, "DR latitude        (+/-dd.mmss): ", kLargestLatitudeDegrees);
  n.screen.tab(20);
  n.work.drLongitudeDegrees =
      InputDms(n.platform, "DR longitude       (+/-dd.mmss): ", kLargestLongitudeDegrees);
  n.sights.current().drLongitudeDegrees = n.work.drLongitudeDegrees;
  n.sights.current().drLatitudeDegrees = n.work.drLatitudeDegrees;
}

std::optional<int> TypedZoneDescription(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  double zone = 0;
  if (ParseNumberText(text, zone) != NumberTextResult::kNumber || zone != std::floor(zone) ||
      std::fabs(zone) > kLargestZoneDescription) {
    return std::nullopt;
  }
  return static_cast<int>(zone);
}

void ZoneStep(Navigator& n) {
  const int dr = NauticalZoneDescription(n.work.drLongitudeDegrees);
  // The offer of the DR's zone closes at the column of the DR prompts'.
  std::string prompt = "Zone description";
  const std::string offer = "(Enter: " + ZoneDescriptionText(dr) + ")";
  prompt.resize(31 - offer.size(), ' ');
  prompt += offer + ": ";
  for (;;) {
    n.screen.tab(20);
    const std::string text = ReadLine(n.platform, prompt);
    if (text.find_first_not_of(' ') == std::string::npos) {
      n.work.zoneDescription = dr;
      return;
    }
    if (const std::optional<int> typed = TypedZoneDescription(text)) {
      n.work.zoneDescription = *typed;
      return;
    }
    LineAt(n.screen, 1, "     A zone is a whole number of hours from -12 to +12, west positive.");
  }
}

void LogStep(Navigator& n) {
  Screen& screen = n.screen;
  SightRecord& sight = n.sights.current();
  for (;;) {
    EndLines(screen, 2);
    sight.logReadingNm = LogReading(n);
    if (n.sights.sightNumber == 1) {
      DrEntryStep(n);
      return;
    }
    double run = static_cast<double>(sight.logReadingNm) - n.sights.previous().logReadingNm;
    if (run >= 0) {
      CarryDrForward(n, run);
      return;
    }
    LineAt(screen, 25, "   The log can't go backwards!");
  }
}

}  // namespace sextavo
