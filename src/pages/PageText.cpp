/*
 * Lays out one computed PageDay as three printed pages of text and records where the tables in
 * them lie. DayPagesWithTables calls one builder for each page; a builder sets every row by fixed
 * columns with Line, formats the numbers with the helpers that round to the last place shown, and
 * notes a table's headings and last line as it goes. DayPages keeps only the pages, and
 * AppendPagesText joins them into one text with form feeds. All numbers arrive unrounded in the
 * PageDay; nothing here computes an almanac value.
 */
#include "pages/PageText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Angles.h"
#include "pages/PageDates.h"
#include "shell/Console.h"

namespace sextavo {

namespace {

// The hourly tables stand in blocks of eight hours (two watches), a blank
// line between: three blocks keep the Sun's and the Moon's page, with the
// stars below, within a printed page.
constexpr int kHoursInABlock = 8;

// Columns of the planets' page: each planet's group starts here.
constexpr int kPlanetGroupColumn = 5;
// The groups start at columns 5, 24, 43 and 62, and the last declination ends at column 78, within
// the 80 of a page. The widest entry of a group, the meridian passage, takes 16 characters and so
// leaves a gap before the next.
constexpr int kPlanetGroupWidth = 19;

// Columns of the star list's two halves.
constexpr int kStarHalfOffset = 41;
// Two halves of 29 give 58 places for the 57 stars. The page of the stars has 58 lines with them,
// exactly kPrintedPageLines: one more row or blank line there would overflow the sheet.
constexpr int kStarRows = 29;

// Columns of the eight times of the table of latitudes.
constexpr std::array<int, kLatitudeEvents> kEventColumns = {7, 15, 23, 31, 39, 47, 56, 65};

// A line built at columns (from 1); text already past a column goes on
// right after it.
class Line {
 public:
  // Calls must go from left to right, since text is only ever appended. Nothing is cut or
  // overwritten: an entry too long for its place pushes the following text to the right, without a
  // space between.
  Line& at(int column, std::string_view text) {
    if (static_cast<int>(text_.size()) < column - 1) text_.resize(column - 1, ' ');
    text_ += text;
    return *this;
  }
  std::string text() const { return text_; }

 private:
  std::string text_;
};

// The digits of value (not negative), at least width of them, padded in
// front with pad ('0' or ' '): Digits(5, 2, '0') is "05", Digits(5, 3, ' ')
// "  5".
std::string Digits(long long value, int width, char pad) {
  char text[32];
  std::snprintf(text, sizeof text, pad == '0' ? "%0*lld" : "%*lld", width, value);
  return text;
}

// value in tenths, a half away from zero, at least width characters, a
// minus sign for a negative value (a plus sign too with plus).
std::string TenthsText(double value, int width, bool plus = false) {
  // Rounding comes before the split into whole and tenths, so that a carry reaches the whole part:
  // 9.96 gives 100 tenths and "10.0". The sign is taken from the rounded number too, so -0.04 is
  // "0.0" and not "-0.0".
  const long long tenths = std::llround(value * 10);
  const long long magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = Digits(magnitude / 10, 1, '0') + "." + Digits(magnitude % 10, 1, '0');
  if (tenths < 0) {
    text = "-" + text;
  } else if (plus) {
    text = "+" + text;
  }
  // The test also keeps the unsigned subtraction from wrapping when the text is already wider than
  // width.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Title(const PageDay& day, std::string_view what) {
  std::string left = LongDateText(day.date);
  // The title's right-hand part ends at column 78; if both parts are too long for that, two spaces
  // still separate them.
  const int gap = 78 - static_cast<int>(left.size() + what.size());
  return left + std::string(gap > 2 ? gap : 2, ' ') + std::string(what);
}

// The planet file's report in lines of at most 79 characters.
void AddMessage(const std::string& message, PrintedPage& page) {
  for (std::string_view line : WrappedText(message, 79)) page.emplace_back(line);
}

std::string HourText(int hour) { return Digits(hour, 2, '0'); }

// The table whose heads are the page's last `headings` lines; its last
// line is set when its body is written.
PageTable TableHeadedBy(const PrintedPage& page, std::size_t headings) {
  // Call it right after the last heading is pushed: it counts back from the end of the page. Until
  // the builder sets lastLine, the table ends at its own headings.
  return {page.size() - headings, headings, page.size() - 1};
}

PrintedPage PlanetsPage(const PageDay& day, std::vector<PageTable>& tables) {
  // The first page of the day names the delta T of its places.
  PrintedPage page{Title(day, "PLANETS"), "Delta T " + TenthsText(day.deltaTSeconds, 5) + " s"};
  Line names, heads;
  heads.at(1, "UT");
  for (int g = 0; g < 4; ++g) {
    const int column = kPlanetGroupColumn + kPlanetGroupWidth * g;
    const PagePlanet& planet = day.planets[g];
    names.at(column, kPagePlanetNames[g]);
    // A planet without places keeps its name over an empty column; only its magnitude, which has
    // no value then, is left out.
    if (planet.placed) names.at(column + 13, TenthsText(planet.magnitude, 4, true));
    heads.at(column + 3, "GHA").at(column + 12, "Dec");
  }
  page.push_back(names.text());
  page.push_back(heads.text());
  PageTable hours = TableHeadedBy(page, 2);
  for (int h = 0; h < 24; ++h) {
    // Blank lines fall before hours 08 and 16, none before the first block.
    if (h > 0 && h % kHoursInABlock == 0) page.push_back("");
    Line row;
    row.at(1, HourText(h));
    for (int g = 0; g < 4; ++g) {
      // Skipping leaves the column blank without moving the planets after it, because each group
      // has its own fixed column.
      if (!day.planets[g].placed) continue;
      const int column = kPlanetGroupColumn + kPlanetGroupWidth * g;
      const HourPlace& p = day.hours[h].planets[g];
      row.at(column, HourAngleText(p.ghaDegrees))
          .at(column + 9, DeclinationText(p.declinationDegrees));
    }
    page.push_back(row.text());
  }
  Line vd, passes;
  for (int g = 0; g < 4; ++g) {
    const PagePlanet& planet = day.planets[g];
    if (!planet.placed) continue;
    const int column = kPlanetGroupColumn + kPlanetGroupWidth * g;
    // v keeps its sign, but d is shown by its size alone: whether the declination grows or falls
    // is seen from the hourly rows.
    vd.at(column, std::string("v")
                      .append(TenthsText(planet.vArcmin, 5))
                      .append("  d")
                      .append(TenthsText(std::fabs(planet.dArcmin), 5)));
    passes.at(column, "Mer. Pass. " + PageTimeText(planet.meridianPassage));
  }
  page.push_back(vd.text());
  page.push_back(passes.text());
  // Set before the planet file's message is added, so the table takes in the v, d and passage
  // lines but not the message.
  hours.lastLine = page.size() - 1;
  tables.push_back(hours);
  if (!day.planetMessage.empty()) {
    page.push_back("");
    AddMessage(day.planetMessage, page);
  }
  return page;
}

std::string StarEntry(const PageStar& star) {
  Line entry;
  // At most 15 characters of the name, columns 5 to 19, so that a long one cannot push the SHA
  // from column 21. The whole entry is 37 characters wide and fits the 41 of a half.
  entry.at(1, Digits(star.body, 3, ' ')).at(5, star.name.substr(0, 15));
  entry.at(21, HourAngleText(star.shaDegrees)).at(30, DeclinationText(star.declinationDegrees));
  return entry.text();
}

PrintedPage SunMoonStarsPage(const PageDay& day, std::vector<PageTable>& tables) {
  PrintedPage page{Title(day, "ARIES, SUN, MOON AND STARS")};
  Line heads;
  heads.at(1, "UT").at(4, "ARIES GHA").at(16, "SUN GHA").at(27, "Dec");
  heads.at(34, "MOON GHA").at(46, "v").at(51, "Dec").at(60, "d").at(64, "HP");
  page.push_back(heads.text());
  PageTable hours = TableHeadedBy(page, 1);
  for (int h = 0; h < 24; ++h) {
    if (h > 0 && h % kHoursInABlock == 0) page.push_back("");
    const PageHour& hour = day.hours[h];
    Line row;
    row.at(1, HourText(h)).at(5, HourAngleText(hour.ghaAriesDegrees));
    row.at(15, HourAngleText(hour.sun.ghaDegrees))
        .at(24, DeclinationText(hour.sun.declinationDegrees));
    row.at(34, HourAngleText(hour.moon.ghaDegrees)).at(43, TenthsText(hour.moon.vArcmin, 4));
    row.at(48, DeclinationText(hour.moon.declinationDegrees))
        .at(57, TenthsText(std::fabs(hour.moon.dArcmin), 4));
    row.at(62, ArcminutesText(hour.moon.horizontalParallaxDegrees, 4));
    page.push_back(row.text());
  }
  hours.lastLine = page.size() - 1;
  tables.push_back(hours);
  Line starHeads;
  for (int half = 0; half < 2; ++half) {
    const int offset = kStarHalfOffset * half;
    starHeads.at(offset + 2, "BN").at(offset + 5, "Star").at(offset + 24, "SHA");
    starHeads.at(offset + 33, "Dec");
  }
  page.push_back(starHeads.text());
  PageTable stars = TableHeadedBy(page, 1);
  for (int i = 0; i < kStarRows; ++i) {
    Line row;
    for (int half = 0; half < 2; ++half) {
      // The stars run down the left half, then down the right: row 0 holds stars 0 and 29. The
      // last place, 57, is past the end of 57 stars and stays empty.
      const std::size_t k = static_cast<std::size_t>(i + kStarRows * half);
      if (k < day.stars.size()) row.at(1 + kStarHalfOffset * half, StarEntry(day.stars[k]));
    }
    page.push_back(row.text());
  }
  stars.lastLine = page.size() - 1;
  tables.push_back(stars);
  return page;
}

std::string EquationOfTimeText(double minutes) {
  // Rounded to whole seconds before the split, so the seconds never show 60: -3.4567 minutes is
  // -207 seconds, " -3m27s". A value that rounds to zero takes the plus sign.
  const long long seconds = std::llround(minutes * 60);
  const long long magnitude = seconds < 0 ? -seconds : seconds;
  std::string text(1, seconds < 0 ? '-' : '+');
  text.append(Digits(magnitude / 60, 1, '0')).append("m");
  text.append(Digits(magnitude % 60, 2, '0')).append("s");
  if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
  return text;
}

std::string LatitudeText(double latitude) {
  // The sign goes into the letter, so -20 is "S20"; the equator has neither letter.
  const long long whole = std::llround(std::fabs(latitude));
  if (whole == 0) return "  0";
  return std::string(1, latitude > 0 ? 'N' : 'S').append(Digits(whole, 2, ' '));
}

PrintedPage SunMoonDayPage(const PageDay& day, std::vector<PageTable>& tables) {
  PrintedPage page{Title(day, "SUN AND MOON: TWILIGHT, RISING, SETTING"), ""};
  Line sun;
  sun.at(1, "SUN").at(7, "SD " + ArcminutesText(day.sunSemidiameterDegrees, 4));
  sun.at(16, std::string("d").append(TenthsText(std::fabs(day.sunDArcmin), 4)));
  sun.at(23, "Eqn. of Time 00h " + EquationOfTimeText(day.equationOfTime0hMinutes) + " 12h " +
                 EquationOfTimeText(day.equationOfTime12hMinutes));
  sun.at(62, "Mer. Pass. " + PageTimeText(day.sunMeridianPassage));
  page.push_back(sun.text());
  Line moon;
  moon.at(1, "MOON").at(7, "SD " + ArcminutesText(day.moonSemidiameterDegrees, 4));
  moon.at(16, "Age" + TenthsText(day.moonAgeDays, 5) + " d");
  moon.at(28, Digits(std::llround(day.moonIlluminatedPercent), 3, ' ') + "% illuminated");
  moon.at(46, "Mer. Pass. Upper " + PageTimeText(day.moonUpperPassage) + " Lower " +
                  PageTimeText(day.moonLowerPassage));
  page.push_back(moon.text());
  page.push_back(
      Line().at(1, "ARIES").at(62, "Mer. Pass. " + PageTimeText(day.ariesMeridianPassage)).text());
  page.push_back("");
  page.push_back(Line().at(9, "Twilight").at(41, "Twilight").text());
  Line heads;
  heads.at(1, "Lat").at(7, "Naut.").at(15, "Civil").at(22, "Sunrise").at(31, "Sunset");
  heads.at(39, "Civil").at(47, "Naut.").at(55, "Moonrise").at(65, "Moonset");
  page.push_back(heads.text());
  // Counts two heading lines, the "Twilight" line and the column heads, so nothing may be pushed
  // between them.
  PageTable latitudes = TableHeadedBy(page, 2);
  for (std::size_t k = 0; k < day.latitudes.size(); ++k) {
    // Rows stand in groups of five. With 31 latitudes that is six blank lines, and the page comes
    // to 50 lines.
    if (k > 0 && k % 5 == 0) page.push_back("");
    const LatitudeEvents& events = day.latitudes[k];
    Line row;
    row.at(1, LatitudeText(events.latitudeDegrees));
    for (int e = 0; e < kLatitudeEvents; ++e)
      row.at(kEventColumns[e], PageTimeText(events.times[e]));
    page.push_back(row.text());
  }
  latitudes.lastLine = page.size() - 1;
  tables.push_back(latitudes);
  page.push_back("");
  page.push_back(std::string(kAboveAllDayMark) + " above the horizon all day          " +
                 std::string(kTwilightAllNightMark) + " twilight all night");
  page.push_back(std::string(kBelowAllDayMark) +
                 " below all day: the horizon, or in a twilight's column its depth");
  page.push_back(std::string(kNotThisDayMark) +
                 " not on this day: it falls on the day before or after");
  page.push_back("Times: UT, the local mean time at Greenwich. The Moon's vary with longitude.");
  return page;
}

}  // namespace

std::string HourAngleText(double degrees) {
  // A degree is 600 tenths of a minute. The remainder is taken after rounding as well, since an
  // angle just under the full circle can round up to it: 359.9995 gives 216000 tenths, shown as "
  // 0 00.0" and not as 360 degrees.
  const long long tenths = std::llround(Normalize360(degrees) * 600) % (360 * 600);
  return Digits(tenths / 600, 3, ' ') + " " + Digits(tenths % 600 / 10, 2, '0') + "." +
         Digits(tenths % 10, 1, '0');
}

std::string DeclinationText(double degrees) {
  const long long tenths = std::llround(std::fabs(degrees) * 600);
  // The hemisphere is chosen after rounding: -0.00005 degrees gives 0 tenths and is written "N 0
  // 00.0", so zero has one form.
  const char* hemisphere = degrees < 0 && tenths > 0 ? "S" : "N";
  return std::string(hemisphere)
      .append(Digits(tenths / 600, 2, ' '))
      .append(" ")
      .append(Digits(tenths % 600 / 10, 2, '0'))
      .append(".")
      .append(Digits(tenths % 10, 1, '0'));
}

std::string PageTimeText(const PageTime& time) {
  switch (time.mark) {
    case PageMark::kTime: {
      // Whole minutes are rounded before the split, so 5.9999 hours is "06:00" and not "05:60". An
      // event in the last half minute of the day comes out as "24:00", which keeps it on this day.
      const long long minutes = std::llround(time.hours * 60);
      return Digits(minutes / 60, 2, '0') + ":" + Digits(minutes % 60, 2, '0');
    }
    case PageMark::kAboveAllDay:
      return std::string(kAboveAllDayMark);
    case PageMark::kBelowAllDay:
      return std::string(kBelowAllDayMark);
    case PageMark::kTwilightAllNight:
      return std::string(kTwilightAllNightMark);
    case PageMark::kNotThisDay:
      break;
  }
  return std::string(kNotThisDayMark);
}

std::string ArcminutesText(double degrees, int width) { return TenthsText(degrees * 60, width); }

DayText DayPagesWithTables(const PageDay& day) {
  DayText text;
  // Sized before the builders run, as each takes a reference to its own element; tables[i] belongs
  // to pages[i].
  text.tables.resize(3);
  text.pages = {PlanetsPage(day, text.tables[0]), SunMoonStarsPage(day, text.tables[1]),
                SunMoonDayPage(day, text.tables[2])};
  return text;
}

std::vector<PrintedPage> DayPages(const PageDay& day) { return DayPagesWithTables(day).pages; }

// Adds to what text already holds, so a caller can gather many days or clear it after each. Two
// days in one text make six pages with five form feeds between them.
void AppendPagesText(const PageDay& day, bool firstDay, std::string& text) {
  bool first = firstDay;
  for (const PrintedPage& page : DayPages(day)) {
    if (!first) text += "\f\n";
    first = false;
    for (const std::string& line : page) {
      text += line;
      text += '\n';
    }
  }
}

}  // namespace sextavo
