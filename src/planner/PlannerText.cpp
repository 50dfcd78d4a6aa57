/*
 * Turns a TwilightPlan into lines of text at most 80 columns wide. The functions build a line from
 * left to right: Put moves to a fixed column and appends, and Trimmed cuts and strips the finished
 * line. Clock times start from Julian dates, to which an offset in hours is added for local mean
 * or zone time. The set and candidate lines look bodies up by index in plan.candidates, so the
 * sets must have been made from that same list.
 */
#include "planner/PlannerText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/Angles.h"
#include "core/PositionText.h"
#include "core/ShipsTime.h"
#include "shell/Picture.h"
#include "sightmath/JulianDay.h"
#include "sights/LearnedErrors.h"

namespace sextavo {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr int kLabelColumn = 3;
// The moments' clocks: UTC, local mean time and zone time, each at most
// "00:02 +1 day".
constexpr int kUtcColumn = 37;
constexpr int kLmtColumn = 53;
// Twelve characters from column 69 end exactly at column 80, so this column cannot move right
// without cutting a day mark.
constexpr int kZoneColumn = 69;
constexpr int kDrColumn = 52;
constexpr int kMembersColumn = 15;  // the bodies of a set
// The figures of a set: the spread of its azimuths, and its two ellipses
// under the heading's columns, each at most kEllipseWidth characters.
constexpr int kSpreadColumn = 5;
constexpr int kCommonErrorColumn = 29;
constexpr int kIndependentColumn = 56;
constexpr std::size_t kEllipseWidth = 24;

// Pads line with blanks up to column (1-based), then adds text.
void Put(std::string& line, int column, const std::string& text) {
  // Columns must be filled in ascending order: a line already past the column is not cut, and the
  // text follows on directly. For column 3 an empty line is padded to two blanks.
  if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(column - 1, ' ');
  line += text;
}

std::string Trimmed(std::string line) {
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole line
  // is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Whole minutes from midnight (a Julian date ending in .5) to the instant
// on the shifted clock, rounded.
long MinutesFrom(double midnight, double julianDay, double offsetHours) {
  // Six hours after midnight with an offset of -4 hours gives 360 - 240 = 120 minutes. The result
  // is negative when the shifted clock still shows the day before.
  return std::lround((julianDay - midnight) * 1440 + offsetHours * 60);
}

double LocalMidnight(const TwilightPlanRequest& r) { return MidnightJulianDay(r.date); }

std::string EndName(const WindowEnd& end, bool civil) {
  // An end at a passage is where the Sun turns, not where it crosses the limit, so it is named by
  // the turn: highest on the -6 deg side, lowest on the -12 deg side.
  if (end.atPassage) return civil ? "highest" : "lowest";
  return civil ? "-6 deg" : "-12 deg";
}

std::string WhyNoSightTime(const TwilightPlan& plan) {
  const bool morning = plan.request.twilight == Twilight::kMorning;
  switch (plan.moments.course) {
    case SightTimeCourse::kSunAboveAllDay:
      return "No twilight with stars this day: the Sun stays above -9 deg all night.";
    case SightTimeCourse::kSunBelowAllDay:
      return "No twilight with stars this day: the Sun stays below -9 deg all day.";
    case SightTimeCourse::kOtherWayOnly:
      return morning ? "No morning star sights this local date: the Sun does not rise past -9 deg."
                     : "No evening star sights this local date: the Sun does not set past -9 deg.";
    case SightTimeCourse::kFound:
      break;
  }
  return "";
}

std::string Trim(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// "2.3" of the ellipse's semi-axes, nautical miles.
std::string Miles(double nm) { return Trim(FormatPicture("####.#", {nm})); }

// A bearing to the whole degree in three digits, "003"; 180 (a rounded
// 179.6) stays 180 and 0 stays 000.
std::string Bearing(double degrees) {
  char text[8];
  std::snprintf(text, sizeof text, "%03ld", std::lround(degrees));
  return text;
}

// The hours local mean time of the DR meridian is ahead of UTC.
double LocalMeanTimeOffset(const TwilightPlanRequest& r) { return -r.longitudeDegrees / 15; }

}  // namespace

std::string ClockText(double julianDay, double offsetHours) {
  // Julian days begin at noon, so a midnight ends in .5; this is the last UTC midnight at or
  // before the instant.
  const double midnight = std::floor(julianDay - 0.5) + 0.5;
  long minutes = MinutesFrom(midnight, julianDay, offsetHours) % 1440;
  // The remainder keeps the sign of the minutes: 02:00 UTC at -4 hours gives -120, which becomes
  // 1320, or 22:00. A time rounded up to 1440 has already wrapped to 00:00.
  if (minutes < 0) minutes += 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
  return text;
}

std::string MomentClockText(const TwilightPlanRequest& r, double julianDay, double offsetHours) {
  // Minutes count from 00:00 of the plan's local date on each clock, so the day mark is relative
  // to that date. At 60 W, 03:30 UTC of the next day is 1650 minutes, marked a day on, while local
  // mean time is 1650 - 240 = 1410, or 23:30 of the date itself.
  const ClockReading reading = ClockAt((julianDay - LocalMidnight(r)) * 1440 + offsetHours * 60);
  std::string text = ClockReadingText(reading);
  if (reading.days != 0) {
    text += ' ';
    text += DayMarkText(reading.days);
  }
  return text;
}

std::string TwilightLine(const TwilightPlan& plan) {
  const TwilightPlanRequest& r = plan.request;
  std::string line;
  Put(line, kLabelColumn,
      std::string(r.twilight == Twilight::kMorning ? "Morning" : "Evening") +
          " twilight, local date " + DatePicture(r.date));
  Put(line, kDrColumn,
      "DR " + SidedAngleText(r.latitudeDegrees, 2, 'N', 'S') + "  " +
          SidedAngleText(r.longitudeDegrees, 3, 'W', 'E'));
  return Trimmed(line);
}

std::vector<std::string> MomentLines(const TwilightPlan& plan) {
  const TwilightMoments& m = plan.moments;
  // Without a sight time the moments are not shown; the reason stands alone in their place.
  if (m.course != SightTimeCourse::kFound) {
    std::string line;
    Put(line, kLabelColumn, WhyNoSightTime(plan));
    return {Trimmed(line)};
  }
  const TwilightPlanRequest& r = plan.request;
  // The clocks: UTC, local mean time of the DR meridian, the ship's zone time.
  const double offsets[] = {0, LocalMeanTimeOffset(r), -static_cast<double>(r.zoneDescription)};
  const int columns[] = {kUtcColumn, kLmtColumn, kZoneColumn};
  const auto row = [&](const std::string& label, double julianDay) {
    std::string line;
    Put(line, kLabelColumn, label);
    for (int k = 0; k < 3; ++k) Put(line, columns[k], MomentClockText(r, julianDay, offsets[k]));
    return Trimmed(line);
  };
  std::string heading;
  Put(heading, kUtcColumn, "UTC");
  Put(heading, kLmtColumn, "LMT");
  Put(heading, kZoneColumn, "ZT " + ZoneDescriptionText(r.zoneDescription));

  const bool morning = r.twilight == Twilight::kMorning;
  const std::string sightLabel =
      m.atLowest ? "Sight time (Sun lowest " +
                       Trim(FormatPicture("+##.#", {m.lowestAltitudeDegrees})) + " deg):"
                 : std::string("Sight time (Sun at -9 deg):");
  // In the morning the Sun climbs, so the window opens at the -12 deg end and closes at the -6 deg
  // end; in the evening it is the other way round. The flag passed to EndName is therefore negated
  // for the opening.
  return {
      Trimmed(heading), row(sightLabel, m.sightJulianDay),
      row("Window opens (Sun " + EndName(m.windowStart, !morning) + "):", m.windowStart.julianDay),
      row("Window closes (Sun " + EndName(m.windowEnd, morning) + "):", m.windowEnd.julianDay)};
}

namespace {

// The learned kinds the candidates' lines take, in the order of the kinds,
// and whether some take 1'.
std::vector<KindSigma> CandidatesOwnSigmas(const TwilightPlan& plan, bool& someAtSea) {
  std::array<bool, kSightKinds> taken{};
  someAtSea = false;
  for (const Candidate& c : plan.candidates) {
    const std::optional<SightKind> kind = KindOfSight(c.body, false);
    const auto& own = plan.ownSigmas;
    // A body counts as learned only if it has a kind and ownSigmas holds an entry for that kind;
    // otherwise it sets someAtSea.
    const bool learned = kind && std::any_of(own.begin(), own.end(),
                                             [&](const KindSigma& k) { return k.kind == *kind; });
    if (learned) {
      taken[static_cast<int>(*kind)] = true;
    } else {
      someAtSea = true;
    }
  }
  std::vector<KindSigma> used;
  // Going through ownSigmas, not the candidates, lists a kind once however many bodies share it,
  // and leaves out learned kinds that no candidate uses.
  for (const KindSigma& k : plan.ownSigmas) {
    if (taken[static_cast<int>(k.kind)]) used.push_back(k);
  }
  return used;
}

}  // namespace

std::string OwnSigmaLine(const TwilightPlan& plan) {
  bool someAtSea = false;
  const std::vector<KindSigma> used = CandidatesOwnSigmas(plan, someAtSea);
  // The empty string tells the caller to leave the line out.
  if (used.empty()) return "";
  std::string line;
  Put(line, kLabelColumn, OwnSigmaText(used, someAtSea, ".", kLineWidth - kLabelColumn));
  return Trimmed(line);
}

std::string SetFiguresHeading(const TwilightPlan& plan) {
  bool someAtSea = false;
  const bool own = !CandidatesOwnSigmas(plan, someAtSea).empty();
  std::string line;
  // One learned kind among the candidates is enough for "own sigma"; OwnSigmaLine is told whether
  // others take 1'. The longer label ends at column 27, just clear of the next heading at column
  // 29.
  Put(line, kLabelColumn, own ? "95 % ellipses, own sigma:" : "95 % ellipses, 1' lines:");
  Put(line, kCommonErrorColumn, "a common error allowed");
  Put(line, kIndependentColumn, "independent errors only");
  return line;
}

namespace {

// "2.4 x 2.0 nm, axis 148": the semi-axes and the major axis's bearing; the
// bearing alone gives way where the axes take more room (bodies nearly in
// line), and "no fix" stands for lines that fix no point.
std::string EllipseText(const ErrorEllipse& e) {
  // This test must come first, since an infinite axis would also pass the next one.
  if (!std::isfinite(e.semiMajorNm)) return "no fix";
  // From 9999.95 on, one decimal would round to 10000.0, which has more digits than the picture in
  // Miles holds.
  if (e.semiMajorNm >= 9999.95) return "over 9999 nm";
  const std::string axes = Miles(e.semiMajorNm) + " x " + Miles(e.semiMinorNm) + " nm";
  const std::string withAxis = axes + ", axis " + Bearing(e.majorAxisBearingDeg);
  // Axes of 12.4 and 10.0 with a bearing take exactly 24 characters and fit; 123.4 and 10.0 would
  // take 25, so the bearing is dropped.
  return withAxis.size() <= kEllipseWidth ? withAxis : axes;
}

// The label, the members by number and name, and the figures under them.
std::vector<std::string> SetLines(const TwilightPlan& plan, const std::string& label,
                                  const BodySet& set) {
  std::string line;
  Put(line, kLabelColumn, label);
  std::string members;
  for (std::size_t i : set.members) {
    const Candidate& c = plan.candidates[i];
    if (!members.empty()) members += "  ";
    members += std::to_string(c.body) + " " + ShortName(c.name);
  }
  Put(line, kMembersColumn, members);
  std::string figures;
  Put(figures, kSpreadColumn,
      "Zn spread " + std::to_string(std::lround(set.figures.azimuthSpreadDeg)) + " deg");
  Put(figures, kCommonErrorColumn, EllipseText(set.figures.commonError));
  Put(figures, kIndependentColumn, EllipseText(set.figures.independent));
  return {Trimmed(line), Trimmed(figures)};
}

}  // namespace

std::vector<std::string> BestSetLines(const TwilightPlan& plan, int size) {
  // Any size other than 3 is taken as four.
  const std::optional<BodySet>& set = size == 3 ? plan.bestThree : plan.bestFour;
  const std::string label = size == 3 ? "Best three:" : "Best four:";
  if (set) return SetLines(plan, label, *set);
  std::string line;
  Put(line, kLabelColumn, label);
  const char* count = size == 3 ? "three" : "four";
  // FindBestSet returns nothing both for too few candidates and for a determinant of 0 in all
  // sets; the count tells the two apart.
  if (plan.candidates.size() < static_cast<std::size_t>(size)) {
    // The sentence spells out the altitude limits that SelectCandidates applies, so it has to
    // change along with those constants.
    Put(line, kMembersColumn,
        std::string("fewer than ") + count + " bodies stand from 15 to 70 deg at the sight time.");
  } else {
    Put(line, kMembersColumn, "the lines of these bodies all run parallel: no fix.");
  }
  return {Trimmed(line)};
}

std::vector<std::string> OwnSetLines(const TwilightPlan& plan) {
  if (plan.ownSet) return SetLines(plan, "Own set:", *plan.ownSet);
  // With fewer than three candidates no set could be typed, so there is no prompt either.
  if (plan.candidates.size() < 3) return {};
  std::string line;
  Put(line, kLabelColumn, "Own set:");
  Put(line, kMembersColumn, "press <O> to type three or four body numbers of the list.");
  return {Trimmed(line)};
}

std::string CandidateHeading() {
  std::string line;
  // These columns belong with those in CandidateRow: the three-digit number starts at column 4 so
  // that it ends under "BN", and the marks fall at columns 59 and 61 under "Best".
  Put(line, 5, "BN");
  Put(line, 9, "Body");
  Put(line, 31, "Mag.");
  Put(line, 38, "Altitude");
  Put(line, 48, "Azimuth");
  Put(line, 58, "Best");
  return line;
}

// Magnitudes below 0.05 in size would round to 0.0; the leading blank there takes the place of the
// sign, so the decimals stay aligned.
std::string MagnitudeText(double magnitude) {
  // What shows as 0.0 has no side: neither "+0.0" nor "-0.0".
  if (std::fabs(magnitude) < 0.05) return " 0.0";
  return FormatPicture("+#.#", {magnitude});
}

std::string CandidateRow(const TwilightPlan& plan, std::size_t index) {
  const Candidate& c = plan.candidates[index];
  std::string line;
  Put(line, 4, FormatPicture("###", {c.body}));
  Put(line, 9, c.name);
  Put(line, 31,
      c.isMoon ? FormatPicture("###%", {c.moonIlluminatedPercent}) : MagnitudeText(c.magnitude));
  Put(line, 40, FormatPicture("##.#", {c.altitudeDegrees}));
  Put(line, 51, FormatPicture("###", {c.azimuthDegrees}));
  std::string marks;
  for (int size : {3, 4}) {
    const std::optional<BodySet>& set = size == 3 ? plan.bestThree : plan.bestFour;
    bool member = false;
    if (set) {
      // The set members and index both count along plan.candidates, so comparing them directly
      // finds the body.
      for (std::size_t i : set->members) member = member || i == index;
    }
    // A blank holds the place of a missing mark, so a body in the best four only still has its 4
    // at column 61; Trimmed removes the blanks left at the end.
    marks += member ? std::to_string(size) : " ";
    if (size == 3) marks += " ";
  }
  Put(line, 59, marks);
  return Trimmed(line);
}

}  // namespace sextavo
