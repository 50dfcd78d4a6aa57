#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sextavo {

// Main-menu choices as they are numbered on the menu. The steps choose their
// prompts and their order by the choice of the activity being run.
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

// What the screens below the program know of the activity being run: the
// plain description from its entry in the program's table of activities.
struct Activity {
  // The main-menu choice 1 to 9 whose steps it takes (a letter activity takes
  // those of the choice it builds on).
  std::int16_t choice = 0;
  // The heading of its sight header, from row 3; none for an activity that
  // shows no sight header.
  std::span<const HeadingLine> heading;
  RegisterStart registerStart = RegisterStart::kEmptyInMemory;
  // Its sights are numbered in the series: the sight header says "This is
  // Sight # n in this series".
  bool numbersSights = false;
};

}  // namespace sextavo
