#pragma once

#include <string>
#include <vector>

#include "planner/TwilightPlan.h"

namespace sextavo {

// The texts of the planner's screen and printout, each one row of at most 80
// characters, without trailing blanks.

// "  Evening twilight, local date 12/25/2026" and from column 52 the DR
// ("DR 50 30.0 N    4 00.0 W", degrees and minutes to 0.1).
std::string TwilightLine(const TwilightPlan& plan);

// The moments: a heading of the clocks ("UTC", "LMT", "ZT +3"), then the
// sight time and the window's opening and closing on each clock to the
// minute, marked where they fall on another date than the plan's local
// date ("00:02 +1 day"); or, where the twilight has no time of star
// sights, the one line that says why.
std::vector<std::string> MomentLines(const TwilightPlan& plan);

// The heading of the figures under the sets: "95 % ellipses, 1' lines:"
// ("95 % ellipses, own sigma:" where some candidate's line takes the
// navigator's own sigma), and above their columns "a common error allowed"
// and "independent errors only".
std::string SetFiguresHeading(const TwilightPlan& plan);

// Which sigmas the candidates' lines take where some take the navigator's
// own ("  Sigma: your star 0.6' (14 sights), else 1'."); "" where all are
// 1' lines.
std::string OwnSigmaLine(const TwilightPlan& plan);

// "Best three:" or "Best four:" with the members' body numbers and names in
// the order of azimuth, and under it their figures: the spread of their
// azimuths ("Zn spread 239 deg") and the two 95 % ellipses (semi-axes and
// major axis) under the heading's columns; or the one row that says why
// there is none.
std::vector<std::string> BestSetLines(const TwilightPlan& plan, int size);

// "Own set:" with the navigator's own set and its figures as above; before
// one is chosen, the row that says how ("O"); nothing with fewer than three
// candidates.
std::vector<std::string> OwnSetLines(const TwilightPlan& plan);

// The heading of the list, and the row of one candidate: body number, name,
// magnitude to 0.1 (the Moon: its illuminated percentage), altitude to 0.1
// degree and true azimuth to 1 degree, then the best sets it is in ("3 4").
std::string CandidateHeading();
// A magnitude to 0.1 with its sign, "+2.0", "-1.4", and " 0.0" for one that
// rounds to zero.
std::string MagnitudeText(double magnitude);
std::string CandidateRow(const TwilightPlan& plan, std::size_t index);

// The clock of an instant (Julian date, UT) shifted by offsetHours (0 for
// UTC; for local mean time the longitude in time, -L / 15 with L west
// positive), rounded to the whole minute: "16:05".
std::string ClockText(double julianDay, double offsetHours);

// The clock of an instant as the moments show it: shifted by offsetHours,
// to the whole minute, and the days it lies from the plan's local date on
// that clock, "17:17", "00:02 +1 day".
std::string MomentClockText(const TwilightPlanRequest& request, double julianDay,
                            double offsetHours);

}  // namespace sextavo
