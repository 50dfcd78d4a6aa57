#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "starup/Almanac.h"

namespace sextavo {

// The almanac's report of the last full query (for `year`) on the one row a
// screen's header has for it, whole: after indent where it fits, else
// without. A planet file's report longer than the row (a damaged file's,
// which says what is wrong in detail) is said in short: which file keeps
// Jupiter and Saturn away, and that it cannot be used or read. "" when the
// query found nothing wrong.
std::string HeaderProblemLine(const AlmanacMessages& messages, std::int16_t year,
                              std::string_view indent);

}  // namespace sextavo
