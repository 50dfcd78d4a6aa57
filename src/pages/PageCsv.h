#pragma once

#include <string>
#include <string_view>

#include "pages/PageDay.h"

namespace sextavo {

// The pages' numbers as comma-separated values for a spreadsheet: one row per
// body and hour, the UTC instant, then GHA, declination, SHA, v, d, HP and SD
// where they apply, in decimal degrees (v and d: the change to the next
// hour, north positive for d), and the day's delta T = TT - UT in seconds,
// with every digit a double holds (the shortest
// text that reads back to the same number). Rows of a day: for each hour 0
// to 23 ARIES, VENUS, MARS, JUPITER and SATURN (left out when their planet
// file is missing), SUN and MOON; then the 57 navigational stars at 12h UT,
// the instant of their places. Lines end in a line feed.
inline constexpr std::string_view kPagesCsvHeader =
    "body,number,utc,gha,declination,sha,v,d,hp,sd,delta_t_s\n";

void AppendPagesCsv(const PageDay& day, std::string& csv);

}  // namespace sextavo
