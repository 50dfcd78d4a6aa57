#pragma once

#include <optional>
#include <string_view>

#include "sights/Navigator.h"

namespace sextavo {

// Clears the screen and writes the heading of the activity being run, the
// entry notes and, for an activity of the series, the sight-number line.
void SightHeader(Navigator& navigator);

// What a typed date is a date of.
enum class DateScale {
  kUtc,        // the UTC date of the sight
  kLocalAtDr,  // the local date at the DR (the twilight planner's evening or morning)
};

// The date alone, into work.date: the computer's (its UTC
// date) when the navigator takes it, or typed, a date the calendar does not
// have asked again and the one taken shown ("The date used is").
void DateStep(Navigator& navigator, DateScale scale);

// The date (DateStep, UTC), the UTC time, the Julian day and the almanac
// query for that instant: DateStep, the time, AlmanacStep (which also shows
// what a full query found wrong with the almanac's files, each message
// whole). The noon sights, whose time is set beforehand in work.utHours,
// take DateStep and AlmanacStep alone.
void DateTimeStep(Navigator& navigator);

// "Updating Earth & Star Coordinates.", the Julian day of the date and
// work.utHours (kept in the current slot for an activity of the series), the
// almanac query for that instant and the lines of its reports.
void AlmanacStep(Navigator& navigator);

// A UTC time as typed at a time prompt, hours: the packed hh.mmss number that
// starts the text (words of ASCII after it, such as "UTC", are passed over).
// Nothing when the text holds no time of day, another number or a character
// outside ASCII; overflow: its number is too large for the packed form.
std::optional<double> TypedTimeOfDay(std::string_view text, bool& overflow);

// The two DR prompts; the position goes into the current slot.
void DrEntryStep(Navigator& navigator);

// The zone of the ship's time, after the DR prompts, into
// work.zoneDescription: Enter takes the nautical zone of the DR longitude
// (offered in the prompt, "(Enter: +3)"), or a whole number of hours from
// -12 to +12 is typed, west of Greenwich positive as the nautical almanac
// signs it.
void ZoneStep(Navigator& navigator);

// Reads a zone description as typed: "+3", "-10", "0", blanks around it.
// Nothing for a text that is no such zone.
std::optional<int> TypedZoneDescription(std::string_view text);

// The almanac's reports of the last query, when it was a full one (the
// others leave the messages as they were): what it found wrong with the
// planet file and the star cache, each message whole, from the cursor on.
void AlmanacReports(Navigator& navigator);

// The log reading, then the DR typed (first sight) or carried forward from
// the previous sight by the run and the true course (later sights), from
// the cursor on.
void LogStep(Navigator& navigator);

}  // namespace sextavo
