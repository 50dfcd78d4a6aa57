#pragma once

#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activities as they are numbered on the menu.
namespace activity {
inline constexpr std::int16_t kExternalAlmanac = 4;
inline constexpr std::int16_t kSunMoonStar = 5;
inline constexpr std::int16_t kNoonSights = 6;
inline constexpr std::int16_t kStarIdentification = 7;
inline constexpr std::int16_t kStarList = 8;
inline constexpr std::int16_t kSunEvents = 9;
}  // namespace activity

// Clears the screen and writes the activity's heading, the entry notes and
// (activities 4 to 6) the sight-number line.
void SightHeader(Navigator& navigator);

// The date (the computer's, or typed), the UTC time (not for noon sights,
// whose time is set beforehand in work.utHours), the Julian day and the
// almanac query for that instant.
void DateTimeStep(Navigator& navigator);

// The two DR prompts; the position goes into the current slot.
void DrEntryStep(Navigator& navigator);

// The log reading, then the DR typed (first sight) or carried forward from
// the previous sight by the run and the true course (later sights).
// clearScreen: activities 5 and 6 start it on a cleared screen.
void LogStep(Navigator& navigator, bool clearScreen);

}  // namespace sextavo
