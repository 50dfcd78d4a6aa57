/*
 * Maps the log's methods to their texts, and sight methods back again by searching those same
 * texts, so both directions share one set of spellings.
 */
#include "sightlog/LoggedSight.h"

namespace sextavo {

namespace {

// SightMethodOf finds only what is listed here, so a new method needs an entry as well as its case
// in SightMethodText.
constexpr SightMethod kMethods[] = {SightMethod::kTypedAlmanac, SightMethod::kBuiltInAlmanac,
                                    SightMethod::kNoonLatitude, SightMethod::kNoonLongitude,
                                    SightMethod::kRunOfSights};

}  // namespace

std::string_view SightMethodText(SightMethod method) {
  switch (method) {
    case SightMethod::kTypedAlmanac:
      return "typed almanac";
    case SightMethod::kBuiltInAlmanac:
      return "almanac";
    case SightMethod::kNoonLatitude:
      return "noon latitude";
    case SightMethod::kNoonLongitude:
      return "noon longitude";
    case SightMethod::kRunOfSights:
      return "run of sights";
  }
  // Reached only by a value that is none of the enumerators.
  return "almanac";
}

std::optional<SightMethod> SightMethodOf(std::string_view text) {
  for (SightMethod m : kMethods) {
    if (SightMethodText(m) == text) return m;
  }
  return std::nullopt;
}

std::string_view FixMethodText(FixMethod method) {
  return method == FixMethod::kTwoSights ? "two sights" : "best fix";
}

}  // namespace sextavo
