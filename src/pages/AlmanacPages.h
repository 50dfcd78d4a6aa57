#pragma once

#include <string>
#include <string_view>

#include "pages/PageDates.h"
#include "pages/PagesJob.h"
#include "sights/Navigator.h"

namespace sextavo {

// The prompts and lines of the activity.
inline constexpr std::string_view kPagesHeading = "ALMANAC PAGES";
inline const std::string kDaysPrompt =
    "Number of days (1 to " + std::to_string(kMostPageDays) + "): ";
inline constexpr std::string_view kOutputPrompt =
    "(S) screen, (P) printer or (F) files, (X) main menu: ";
inline constexpr std::string_view kYearsRefused =
    "     The almanac pages cover the years 1800 to 2199.";
inline const std::string kDaysRefused =
    "     The number of days is 1 to " + std::to_string(kMostPageDays) + ".";
inline constexpr std::string_view kViewerHelp =
    "PgUp/PgDn: page   <N> next day   <B> day before   <X> main menu";

// Main-menu "A": the daily pages of a nautical almanac. The heading, the
// first date as the sight activities take it (the computer's or typed; a
// date outside 1800 to 2199 is refused and asked again), the number of days
// (line entry of a whole number, 1 to kMostPageDays and ending by 31
// December 2199),
// then the output, polled as single keys: (S) the pages on the screen, paged
// with PgUp/PgDn, N and B changing day, X back to the main menu; (P) the
// printer, the days sent shown on the help row, the star list's failure
// screen on a failed printout; (F) the text and CSV files in the working
// directory, their names shown; (X) the main menu. After the printer or the
// files the output is asked again. Returns false when the navigator chose to
// end the program at the printer's failure screen. Stores nothing in the
// sight register and writes no star cache.
bool RunAlmanacPages(Navigator& navigator);

// The pages of request on the screen from its first day, until "X" or "x";
// the days are computed as they are shown.
void ShowPagesOnScreen(Platform& platform, const PagesRequest& request, PageAlmanac& almanac);

}  // namespace sextavo
