#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sextavo {

// Main-menu choices as they are numbered on the menu.
namespace activity {
inline constexpr std::int16_t kGreatCircleSailing = 1;
inline constexpr std::int16_t kRhumblineSailing = 2;
inline constexpr std::int16_t kDeadReckoning = 3;
inline constexpr std::int16_t kExternalAlmanac = 4;
inline constexpr std::int16_t kSunMoonStar = 5;
inline constexpr std::int16_t kNoonSights = 6;
inline constexpr std::int16_t kStarIdentification = 7;
inline constexpr std::int16_t kStarList = 8;
inline constexpr std::int16_t kSunEvents = 9;
}  // namespace activity

// One line of an activity's heading in the sight header: its text from its
// column; an empty text is an empty line.
struct HeadingLine {
  int column = 1;
  std::string_view text;
};

// How the register is made ready before an activity starts.
enum class RegisterStart {
  // "Is this a new Series?": a new series (the register and its file
  // emptied) or the stored series continued; a full register shows its table
  // instead of the activity.
  kSeries,
  // The register in memory is emptied; the file keeps the stored series.
  kEmptyInMemory,
};

// What the sextant step asks.
enum class SextantReading {
  // No reading: the activity corrects no altitude.
  kNone,
  // The reading of the sight and the conditions of the observation.
  kOfTheSight,
  // A noon sight's reading at transit, with its conditions and, for the Sun,
  // the limb by key.
  kAtTransit,
};

// What the screens below the program know of the activity being run: the
// plain description from its entry in the program's table of activities.
// The steps read these fields, never the choice.
struct Activity {
  // The main-menu choice 1 to 9 (ActivityChoice) it stands for; a letter
  // activity has that of the choice it builds on. Only the sailings, which
  // share one screen, tell themselves apart by it.
  std::int16_t choice = 0;
  // The heading of its sight header, from row 3; none for an activity that
  // shows no sight header.
  std::span<const HeadingLine> heading{};
  // kSeries: its sights are of the series. The sight header numbers them
  // ("This is Sight # n in this series"), and each is worked from the DR and
  // the body of its slot of the register and timed in it.
  RegisterStart registerStart = RegisterStart::kEmptyInMemory;
  SextantReading sextantReading = SextantReading::kNone;
  // GHA Aries, SHA and declination are typed from a printed almanac, not
  // taken from the program's.
  bool typedAlmanac = false;
  // Its almanac queries are of the Sun and the Moon only (SunAndMoonOnly,
  // set as it begins).
  bool sunAndMoonOnly = false;
};

}  // namespace sextavo
