/*
 * Builds the whole CSV as one string: the header, then a row for each sight, to which the helpers
 * append in place. The first value of a row is written bare and each later one puts its own comma
 * in front, so an absent value still leaves its column. The order of the calls in AppendRow has to
 * match kSightLogCsvHeader; a new column goes into both at the same place.
 */
#include "sightlog/SightLogCsv.h"

#include <charconv>
#include <optional>

#include "sightlog/UtcInstant.h"

namespace sextavo {

namespace {

template <typename Number>
void AppendNumber(std::string& csv, Number value) {
  char text[32];
  // to_chars ignores the locale, so the decimal sign stays a point, and it writes no terminating
  // null: result.ptr marks the end.
  const auto result = std::to_chars(text, text + sizeof text, value);
  csv.append(text, result.ptr);
}

template <typename Number>
void Field(std::string& csv, const std::optional<Number>& value) {
  csv += ',';
  if (value) AppendNumber(csv, *value);
}

// Wraps a plain number in an optional so that the overload above writes the comma in one place.
template <typename Number>
void Field(std::string& csv, Number value) {
  Field(csv, std::optional<Number>(value));
}

// Quoted when it holds a comma, a quote or a line end; quotes doubled.
void TextField(std::string& csv, std::string_view text, bool first = false) {
  if (!first) csv += ',';
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    csv += text;
    return;
  }
  csv += '"';
  for (char c : text) {
    if (c == '"') csv += '"';
    csv += c;
  }
  csv += '"';
}

// Gives one cell of text; the separator contains no comma, so the cell needs no quotes.
std::string ReadingsText(const std::vector<LoggedReading>& readings) {
  std::string text;
  for (const LoggedReading& r : readings) {
    if (!text.empty()) text += "; ";
    text += ClockTimeText(r.utHours);
    if (r.sextantDegrees) {
      text += ' ';
      AppendNumber(text, *r.sextantDegrees);
    }
    if (r.dropped) text += " dropped";
  }
  return text;
}

void AppendRow(const LoggedSight& s, std::string& csv) {
  const SightRecord& r = s.record;
  AppendNumber(csv, s.id);
  Field(csv, s.series);
  Field(csv, s.sightNumber);
  TextField(csv, SightMethodText(s.method));
  // A Julian day of 0 stands for no time here and leaves both utc and julian_day empty.
  const bool timed = r.julianDay != 0;
  TextField(csv, timed ? UtcIsoText(r.julianDay) : "");
  Field(csv, timed ? std::optional<double>(r.julianDay) : std::nullopt);
  Field(csv, int{r.bodyNumber});
  TextField(csv, s.bodyName);
  // Three cases: no limb recorded gives an empty field, true gives upper and false gives lower.
  TextField(csv, s.upperLimb ? (*s.upperLimb ? "upper" : "lower") : "");
  Field(csv, s.sextantDegrees);
  Field(csv, s.heightOfEyeFeet);
  Field(csv, s.airTemperatureCelsius);
  Field(csv, s.airPressureMillibars);
  Field(csv, s.observedAltitudeDegrees);
  Field(csv, s.computedAltitudeDegrees);
  Field(csv, r.azimuthDegrees);
  Field(csv, r.interceptNm);
  Field(csv, s.ghaDegrees);
  Field(csv, s.declinationDegrees);
  Field(csv, r.drLatitudeDegrees);
  Field(csv, r.drLongitudeDegrees);
  Field(csv, r.logReadingNm);
  Field(csv, s.trueCourseDegrees);
  Field(csv, s.speedKnots);
  Field(csv, s.offeredCorrectionArcmin);
  Field(csv, s.correctionApplied ? 1 : 0);
  if (s.known) {
    Field(csv, s.known->position.latitudeDegrees);
    Field(csv, s.known->position.longitudeDegrees);
    Field(csv, s.known->errorArcmin);
  } else {
    // Three commas are three empty fields, which keep the readings under their own heading.
    csv += ",,,";
  }
  TextField(csv, ReadingsText(s.readings));
  csv += '\n';
}

}  // namespace

std::string SightLogCsv(std::span<const LoggedSight> sights) {
  std::string csv(kSightLogCsvHeader);
  // 400 bytes a row is only an estimate to save reallocations; longer rows still fit, as the
  // string grows.
  csv.reserve(csv.size() + sights.size() * 400);
  for (const LoggedSight& s : sights) AppendRow(s, csv);
  return csv;
}

}  // namespace sextavo
