#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/CalendarDate.h"
#include "starup/AlmanacResults.h"

namespace sextavo {

// One day of the almanac pages as numbers, made once by ComputePageDay and
// written alike by the screen, the printer, the text and CSV files and the
// command line (PageText.h, PageCsv.h). Every number comes from the
// program's own almanac; angles are degrees, times hours of UT of the day
// (local mean time at the Greenwich meridian), unrounded: the writers round.

// A body's numbers at one whole hour of UT.
struct HourPlace {
  double ghaDegrees = 0;          // Greenwich hour angle, degrees [0, 360): SHA + GHA Aries
  double declinationDegrees = 0;  // degrees, north positive
  double shaDegrees = 0;          // sidereal hour angle, degrees (0, 360]
  // The change to the next hour, arcminutes: v is the GHA's excess over
  // 15 degrees (a planet) or 14 deg 19.0' (the Moon; 0 for the Sun), d that
  // of the declination, north positive.
  double vArcmin = 0;
  double dArcmin = 0;
  double horizontalParallaxDegrees = 0;  // degrees (the Moon; 0 for the others)
  double semidiameterDegrees = 0;        // degrees (the Sun and the Moon; 0 for the others)
};

// The hour's row of the hourly tables.
struct PageHour {
  double ghaAriesDegrees = 0;          // degrees [0, 360)
  std::array<HourPlace, 4> planets{};  // Venus, Mars, Jupiter, Saturn
  HourPlace sun, moon;
};

// What a time of the pages shows: the time, or why there is none.
enum class PageMark {
  kTime,              // the event happens at `hours`
  kAboveAllDay,       // the body stays above the horizon all day (the Sun, also in its twilights)
  kBelowAllDay,       // the body stays below the event's altitude all day
  kTwilightAllNight,  // the Sun goes down but never as far as the twilight's altitude
  kNotThisDay,  // the body crosses the altitude, but this event falls on the day before or after
};

struct PageTime {
  PageMark mark = PageMark::kNotThisDay;
  double hours = 0;  // UT of the day, 0 to 24 (kTime only)
};

// The four planets of the pages, in their order, and their names as the
// pages and their CSV write them.
inline constexpr std::array<BodyNumber, 4> kPagePlanets = {kVenus, kMars, kJupiter, kSaturn};
inline constexpr std::array<std::string_view, 4> kPagePlanetNames = {"VENUS", "MARS", "JUPITER",
                                                                     "SATURN"};

// A planet's numbers for the day.
struct PagePlanet {
  bool placed = false;       // false for Jupiter and Saturn without a planet file: no numbers
  double vArcmin = 0;        // the day's mean of the hourly v, arcminutes
  double dArcmin = 0;        // the day's mean of the hourly d, arcminutes
  double magnitude = 0;      // visual magnitude at 12h UT
  PageTime meridianPassage;  // the first upper passage at Greenwich in the day
};

// A navigational star: body number, its name in the almanacs' spelling
// (NavigationalStars.h), SHA and declination from the day's star update at
// 12h UT.
struct PageStar {
  BodyNumber body = 0;
  std::string name;
  double shaDegrees = 0;
  double declinationDegrees = 0;
};

// The events at one latitude, in the order of the table: morning nautical
// and civil twilight, sunrise, sunset, evening civil and nautical twilight,
// moonrise, moonset.
inline constexpr int kLatitudeEvents = 8;
struct LatitudeEvents {
  double latitudeDegrees = 0;  // degrees, north positive
  std::array<PageTime, kLatitudeEvents> times{};
};

// The latitudes of the table: 72 N to 60 S, the printed almanac's set.
inline constexpr std::array<double, 31> kPageLatitudes = {
    72, 70, 68, 66,  64,  62,  60,  58,  56,  54,  52,  50,  45,  40,  35, 30,
    20, 10, 0,  -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60};

struct PageDay {
  CalendarDate date{};  // the UT date of the pages, 1800 to 2199
  // TT - UT, seconds, that the day's places are computed with (DeltaT.h),
  // at 12h UT: within a thousandth of a second all day.
  double deltaTSeconds = 0;
  std::array<PageHour, 24> hours{};

  // The planet file's report for the day's year: "" when Jupiter and Saturn
  // have their places, else the almanac's line that says why not.
  std::string planetMessage;
  std::array<PagePlanet, 4> planets{};
  PageTime ariesMeridianPassage;

  double sunSemidiameterDegrees = 0;  // degrees, at 12h UT
  double sunDArcmin = 0;              // the day's mean of the hourly d, arcminutes
  double equationOfTime0hMinutes = 0,
         equationOfTime12hMinutes = 0;  // minutes of time, apparent less mean
  PageTime sunMeridianPassage;

  double moonSemidiameterDegrees = 0;  // degrees, at 12h UT
  double moonAgeDays = 0;              // days since the last new Moon, at 12h UT
  double moonIlluminatedPercent = 0;   // whole percent, at 12h UT
  PageTime moonUpperPassage, moonLowerPassage;

  std::vector<PageStar> stars;            // the 57 navigational stars by body number
  std::vector<LatitudeEvents> latitudes;  // kPageLatitudes in order
};

}  // namespace sextavo
