#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pages/PageDay.h"

namespace sextavo {

// The day's pages as text of at most 80 columns, the same on the screen, on
// paper, in the text file and at the command line. A day is three printed
// pages of at most kPrintedPageLines lines:
//   1. the planets: GHA and declination of Venus, Mars, Jupiter and Saturn
//      for each hour, their magnitudes, v, d and meridian passages;
//   2. Aries, the Sun and the Moon for each hour (the Moon's v, d and HP),
//      then the 57 navigational stars;
//   3. the Sun's and the Moon's day (semidiameters, equation of time, age,
//      illumination, meridian passages) and the table of twilights, sunrise,
//      sunset, moonrise and moonset from 72 N to 60 S, with its marks.
// Angles are degrees and minutes to 0.1' (rounded a half away from zero;
// minutes never 60), declinations with N or S; times hours and minutes of UT,
// to the minute; v, d, HP and SD arcminutes to 0.1'.
using PrintedPage = std::vector<std::string>;

// The most lines of one printed page: a letter-size sheet takes 60 at six
// lines to the inch within the print service's margins; the line ending of
// the form feed before a page gives it an empty first line, and a page that
// fills the sheet makes the form feed after it eject an empty one.
inline constexpr int kPrintedPageLines = 58;

std::vector<PrintedPage> DayPages(const PageDay& day);

// A table of a printed page, by line numbers of the page from 0: the lines
// that head its columns and the last line of the body under them. A screen
// that shows the page from within the body shows those lines above it.
struct PageTable {
  std::size_t firstHeading = 0;
  std::size_t headings = 0;
  std::size_t lastLine = 0;
};

// The day's pages with their tables, page by page: the planets' hourly
// table (the names and the column heads), the hourly table of Aries, the Sun
// and the Moon, the stars, and the table of latitudes (its two lines of
// heads).
struct DayText {
  std::vector<PrintedPage> pages;
  std::vector<std::vector<PageTable>> tables;
};
DayText DayPagesWithTables(const PageDay& day);

// The day's text as the text file and the command line hold it and the
// printer receives it: every line ended by a line feed, and a line holding a
// form feed before every printed page but the first of the first day (so
// between the pages and the days, none at the end). firstDay: the day opens
// the text.
void AppendPagesText(const PageDay& day, bool firstDay, std::string& text);

// The marks of the table for an event that does not happen, as the printed
// almanac has them, and what they mean.
inline constexpr std::string_view kAboveAllDayMark = "[   ]";
inline constexpr std::string_view kBelowAllDayMark = "[###]";
inline constexpr std::string_view kTwilightAllNightMark = "/////";
inline constexpr std::string_view kNotThisDayMark = "--:--";

// The number forms of the pages (exposed for the tests).
// GHA or SHA "ddd mm.m" (8 characters): 359.99 -> "359 59.4".
std::string HourAngleText(double degrees);
// Declination "Ndd mm.m" (8 characters): -7.5 -> "S 7 30.0".
std::string DeclinationText(double degrees);
// A time "hh:mm", or the mark (5 characters).
std::string PageTimeText(const PageTime& time);
// Arcminutes to 0.1' from degrees, at least `width` characters: "16.2".
std::string ArcminutesText(double degrees, int width);

}  // namespace sextavo
