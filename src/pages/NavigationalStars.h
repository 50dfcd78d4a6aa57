#pragma once

#include <array>
#include <string_view>

#include "starup/AlmanacResults.h"

namespace sextavo {

// One of the 57 navigational stars of the printed almanacs: its body number
// in the program's catalogue and the star's name in the almanacs' spelling
// ("Alpheratz", at most 15 letters).
struct NavigationalStar {
  BodyNumber body = 0;
  std::string_view name;
};

inline constexpr int kNavigationalStarCount = 57;

// The 57 stars in order of body number (the catalogue runs in right
// ascension): Alpheratz (1) to Markab (190). Written by
// tools/make_star_table.py from the catalogue's own names.
extern const std::array<NavigationalStar, kNavigationalStarCount> kNavigationalStars;

}  // namespace sextavo
