/*
 * Draws the two text pages of the sight log: the list of sights, one page at a time, and the table
 * of personal errors by kind and altitude band. Fields are placed by fixed row and column, so a
 * wider picture or text can run into its neighbour. Neither page clears the screen or waits for a
 * key; that is left to the caller, which also supplies the number of sights at known positions.
 * The page count and the slice of sights drawn both rest on kSightsPerPage and so agree.
 */
#include "logbook/SightLogPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/Console.h"
#include "sightlog/UtcInstant.h"
#include "starup/AlmanacResults.h"

namespace sextavo {

namespace {

// Columns of the list.
constexpr int kDateColumn = 3;
constexpr int kTimeColumn = 14;
constexpr int kBodyColumn = 24;
constexpr int kHoColumn = 41;
constexpr int kInterceptColumn = 50;
constexpr int kAzimuthColumn = 60;
constexpr int kErrorColumn = 67;
constexpr int kMethodColumn = 74;
constexpr int kFirstSightRow = 6;
// With a limb mark of 3 characters a name takes at most 16, columns 24 to 39, which leaves column
// 40 blank before Ho.
constexpr std::size_t kBodyWidth = 13;

// Columns of the own error.
constexpr int kBandColumn = 17;
constexpr int kCountColumn = 26;
constexpr int kMeanColumn = 34;
constexpr int kMeanIntervalColumn = 41;
constexpr int kSdColumn = 57;
constexpr int kSdIntervalColumn = 63;
constexpr int kFirstKindRow = 5;

void PutPicture(Screen& screen, int row, int column, std::string_view picture, double value) {
  screen.locate(row, column);
  WritePicture(screen, picture, {value});
}

std::string BodyText(const LoggedSight& s) {
  std::string name = s.bodyName.substr(0, kBodyWidth);
  // Trimmed after the cut, so blanks left at the cut go too. For a name of blanks only the search
  // gives npos, and npos + 1 wraps to 0, which empties the string.
  name.erase(name.find_last_not_of(' ') + 1);
  // An unset limb adds nothing, unlike a set false, which shows as LL.
  if (s.upperLimb) name += *s.upperLimb ? " UL" : " LL";
  return name;
}

std::string_view MethodTag(SightMethod method) {
  switch (method) {
    case SightMethod::kRunOfSights:
      return "run";
    case SightMethod::kNoonLatitude:
    case SightMethod::kNoonLongitude:
      return "noon";
    case SightMethod::kTypedAlmanac:
      return "typed";
    case SightMethod::kBuiltInAlmanac:
      return "";
  }
  // Reached only by a value that no case names. As the switch has no default, compilers can warn
  // when a new method is left out.
  return "";
}

void DrawSightRow(Screen& screen, int row, const LoggedSight& s) {
  // A Julian day of 0 marks a sight without a time, so no date is made from it.
  if (s.record.julianDay != 0) {
    TextAt(screen, row, kDateColumn, UtcDateText(s.record.julianDay));
    TextAt(screen, row, kTimeColumn, UtcTimeText(s.record.julianDay));
  } else {
    TextAt(screen, row, kDateColumn, "no time");
  }
  TextAt(screen, row, kBodyColumn, BodyText(s));
  if (s.observedAltitudeDegrees) {
    screen.locate(row, kHoColumn);
    WriteSplitAnglePicture(screen, "### ##.#", *s.observedAltitudeDegrees);
  }
  // The size and the direction are shown apart: -3.2 becomes 3.2 with a "t" behind it, +3.2 gets
  // an "a", and 0 gets no letter. The number fills columns 50 to 55 and the letter stands in 57.
  PutPicture(screen, row, kInterceptColumn, "####.#", std::fabs(s.record.interceptNm));
  if (s.record.interceptNm != 0)
    TextAt(screen, row, kInterceptColumn + 7, s.record.interceptNm > 0 ? "a" : "t");
  PutPicture(screen, row, kAzimuthColumn, "###.#", s.record.azimuthDegrees);
  if (s.known) PutPicture(screen, row, kErrorColumn, "+##.#", s.known->errorArcmin);
  TextAt(screen, row, kMethodColumn, MethodTag(s.method));
}

std::string Count(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// An empty row ends after its count, and one with too few sights gets words in place of figures,
// so the mean, SD and intervals are printed only when enoughToTell() holds.
void DrawSummaryRow(Screen& screen, int row, std::string_view band, const ErrorSummary& s) {
  TextAt(screen, row, kBandColumn, band);
  PutPicture(screen, row, kCountColumn, "######", s.count);
  if (s.count == 0) return;
  if (!s.enoughToTell()) {
    TextAt(screen, row, kMeanColumn, "too few to tell");
    return;
  }
  PutPicture(screen, row, kMeanColumn, "+##.#", s.meanArcmin);
  screen.locate(row, kMeanIntervalColumn);
  WritePicture(screen, "+##.# to +##.#", {s.mean.low, s.mean.high});
  PutPicture(screen, row, kSdColumn, "##.#", s.sdArcmin);
  screen.locate(row, kSdIntervalColumn);
  WritePicture(screen, "##.# to ##.#", {s.sd.low, s.sd.high});
}

}  // namespace

int SightListPages(std::size_t sights) {
  // Rounds up: with p sights to a page, p sights give (2p - 1) / p = 1 page and p + 1 give 2p / p
  // = 2. An empty log still has one page, which carries the message that it holds no sights.
  return std::max(1, static_cast<int>((sights + kSightsPerPage - 1) / kSightsPerPage));
}

void DrawSightListPage(Screen& screen, std::span<const LoggedSight> newestFirst, int page,
                       int withKnownPosition) {
  TextAt(screen, 1, 36, "SIGHT LOG");
  if (newestFirst.empty()) {
    TextAt(screen, 3, 3,
           "The log holds no sights yet: each sight stored in a series comes into it.");
    return;
  }
  TextAt(screen, 2, 3,
         Count(newestFirst.size(), "sight", "sights") + ", " +
             Count(static_cast<std::size_t>(withKnownPosition), "at a known position",
                   "at known positions") +
             "; newest first.");
  TextAt(screen, 4, kDateColumn, "Date (UTC)");
  TextAt(screen, 4, kTimeColumn, "Time");
  TextAt(screen, 4, kBodyColumn, "Body");
  TextAt(screen, 4, kHoColumn + 3, "Ho");
  TextAt(screen, 4, kInterceptColumn + 2, "Int");
  TextAt(screen, 4, kAzimuthColumn + 1, "Az");
  TextAt(screen, 4, kErrorColumn, "Error");
  TextAt(screen, 5, kHoColumn, "deg  min");
  TextAt(screen, 5, kInterceptColumn + 3, "nm");
  TextAt(screen, 5, kAzimuthColumn + 1, "deg");
  TextAt(screen, 5, kErrorColumn + 2, "min");
  // The page counts from 0. One past the end starts beyond the last sight, so the loop draws no
  // rows.
  const std::size_t first = static_cast<std::size_t>(page) * kSightsPerPage;
  for (std::size_t i = first; i < newestFirst.size() && i < first + kSightsPerPage; ++i) {
    DrawSightRow(screen, kFirstSightRow + static_cast<int>(i - first), newestFirst[i]);
  }
}

void DrawPersonalErrors(Screen& screen, const PersonalErrors& errors, int withKnownPosition) {
  TextAt(screen, 1, 27, "YOUR OWN ERROR OF A SIGHT");
  TextAt(screen, 2, 1,
         "Minutes of arc, + where a sight reads high; from " +
             Count(static_cast<std::size_t>(withKnownPosition), "sight", "sights") +
             " at known positions.");
  TextAt(screen, 3, 1, "95 % intervals: Student's t for the mean, chi-square for the SD.");
  TextAt(screen, 4, 1, "Kind");
  TextAt(screen, 4, kBandColumn, "Altitude");
  TextAt(screen, 4, kCountColumn, "Sights");
  TextAt(screen, 4, kMeanColumn, "Mean");
  TextAt(screen, 4, kMeanIntervalColumn, "95 % interval");
  TextAt(screen, 4, kSdColumn, "SD");
  TextAt(screen, 4, kSdIntervalColumn, "95 % interval");
  // Each kind takes four rows, "all" and three bands, with its heading on the first: the first
  // kind starts on row 5, the second on row 9. Five kinds would reach row 24, just above the
  // prompt RunSightLog puts on row 25.
  int row = kFirstKindRow;
  for (SightKind kind : kAllSightKinds) {
    TextAt(screen, row, 1, KindHeading(kind));
    DrawSummaryRow(screen, row++, "all", errors.of(kind));
    for (AltitudeBand band : {AltitudeBand::kLow, AltitudeBand::kMiddle, AltitudeBand::kHigh}) {
      DrawSummaryRow(screen, row++, BandHeading(band), errors.of(kind, band));
    }
  }
}

}  // namespace sextavo
